/*
 * Builds the shop text style sheet as one string: a paragraph rule picked by kind, then fixed
 * table, header and cell rules, with a cell line height filled in only for descriptions.
 */
#include "models/shop_text_css.h"

QString shopTextCss(ShopText kind, bool rightToLeft)
{
    // Empty for right-to-left, so the %1 slots below add no alignment at all.
    const QString justify = rightToLeft ? QString() : QStringLiteral("text-align: justify; ");
    // Line heights are proportional to the font's own line, already roomy for Persian.
    const QString text = kind == ShopText::Description
        ? QStringLiteral("p, div { %1font-weight: 300; line-height: 240%; }").arg(justify)
        : QStringLiteral("p { %1line-height: 130%; margin-top: 0px; margin-bottom: 8px; }").arg(justify);
    const QString cellLines = kind == ShopText::Description ? QStringLiteral(" line-height: 150%;") : QString();
    return text
        + QStringLiteral("table { background-color: #f2f3f5; }"
                         "th, td { border: 1px solid #c9ccd1; padding: 4px;%1 }"
                         "th { background-color: #dcdee2; }"
                         "td { text-align: center; }")
              .arg(cellLines);
}
