/*
 * Card decisions that the QML cards call as static helpers. Each picture, text and reading-time
 * test first turns the QVariant into text through variantText. The stock labels read the shop's
 * display_in_stock_label setting from ShopData unless a settings object is passed in.
 */
#include "models/card_rules.h"

#include "core/shop_data.h"
#include "core/web_picture.h"
#include "core/variant_text.h"

#include <QFile>

namespace {

// "0" is the server's "none"; an empty or missing value means the same.
bool isNone(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("0");
}

} // namespace

bool CardRules::hasImage(const QVariant &address, int minLength)
{
    const QString text = variantText(address);
    return text.size() >= minLength && !::webPicture(text).isEmpty();
}

QString CardRules::webPicture(const QVariant &address)
{
    return ::webPicture(variantText(address));
}

bool CardRules::showPostDesc(const QVariant &desc)
{
    return variantText(desc).size() >= kPostDescMin;
}

bool CardRules::showReadingTime(const QVariant &minutes)
{
    // Trimmed first, so " 0 " hides the line just as "0" does.
    return !isNone(variantText(minutes).trimmed());
}

QStringList CardRules::stockLabels(const ProductCardInfo &product, Card card)
{
    return stockLabels(product, ShopData::instance().settings(), card);
}

QStringList CardRules::stockLabels(const ProductCardInfo &product, const Json &settings, Card card)
{
    // Without this setting no card shows in_stock, while o_stock never depends on it.
    const bool labelOn = json::truthy(json::at(settings, "display_in_stock_label"));
    const bool inStock = product.inStock;
    const bool out = product.stockState == QLatin1String("outofstock");
    QStringList labels;
    switch (card) {
    case Row: // one label: in stock wins
        if (labelOn && inStock) {
            labels << QStringLiteral("in_stock");
        } else if (out) {
            labels << QStringLiteral("o_stock");
        }
        break;
    case Tile: // the two are independent
        if (labelOn && inStock) {
            labels << QStringLiteral("in_stock");
        }
        if (out) {
            labels << QStringLiteral("o_stock");
        }
        break;
    case ListCard: // reads the stock state, not the flag
        if (labelOn && product.stockState == QLatin1String("instock")) {
            labels << QStringLiteral("in_stock");
        }
        if (out) {
            labels << QStringLiteral("o_stock");
        }
        break;
    }
    return labels;
}

QUrl CardRules::quickAddUrl()
{
    // Looked up once, on the first call; later calls reuse the answer.
    static const bool present = QFile::exists(QStringLiteral(":/Orvanta/qml/components/cards/QuickAddCart.qml"));
    return present ? QUrl(QStringLiteral("qrc:/Orvanta/qml/components/cards/QuickAddCart.qml")) : QUrl();
}
