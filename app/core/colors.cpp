/*
 * Turns server colour text into colours, with a parser that reports failure and a wrapper that
 * substitutes a fallback.
 */
#include "core/colors.h"

std::optional<QColor> parseColorText(const QString &text)
{
    QString hex = text.toUpper().remove(QLatin1Char('#'));
    // Six digits get an opaque alpha: "#a1b2c3" becomes "FFA1B2C3", which is read as 0xFFA1B2C3.
    if (hex.size() == 6) {
        hex.prepend(QStringLiteral("FF"));
    }
    if (hex.isEmpty() || hex.size() > 8) {
        return std::nullopt;
    }
    bool ok = false;
    const uint argb = hex.toUInt(&ok, 16);
    if (!ok) {
        return std::nullopt;
    }
    return QColor::fromRgba(argb == 0 ? 0xFF000000u : argb);
}

QColor colorOr(const QString &text, QColor fallback)
{
    return parseColorText(text).value_or(fallback);
}
