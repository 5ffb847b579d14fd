#include "models/cart_stepper.h"

#include <cmath>

namespace stepper {

std::optional<int> stockLimit(const Json &stock)
{
    if (stock.is_number()) {
        const double d = stock.get<double>();
        return std::isfinite(d) ? std::optional<int>(int(std::floor(d))) : std::nullopt;
    }
    if (stock.is_string()) {
        bool ok = false;
        const double d = json::text(stock).trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? std::optional<int>(int(std::floor(d))) : std::nullopt;
    }
    return std::nullopt;
}

QString plus(Rules rules, const State &s)
{
    if (rules.honourSoldIndividually && s.soldIndividually) {
        return QStringLiteral("absent");
    }
    const auto limit = stockLimit(s.stock);
    if (!limit || s.number < *limit) {
        return QStringLiteral("increase");
    }
    return rules.explainRefusal ? QStringLiteral("refuse") : QStringLiteral("disabled");
}

QString middle(Rules rules, const State &s)
{
    if (s.isUpdating) {
        return QStringLiteral("spinner");
    }
    const bool typing = s.inputCart && !(rules.honourSoldIndividually && s.soldIndividually);
    return typing ? QStringLiteral("field") : QStringLiteral("number");
}

QString minus(const State &s)
{
    return s.number < 2 ? QStringLiteral("delete") : QStringLiteral("minus");
}

std::optional<int> parseQuantity(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 6) {
        return std::nullopt;
    }
    int value = 0;
    for (const QChar c : trimmed) {
        // digitValue() knows the Persian (U+06F0…) and Arabic-Indic (U+0660…) digits too.
        const int d = c.digitValue();
        if (d < 0) {
            return std::nullopt;
        }
        value = value * 10 + d;
    }
    return value;
}

QString cartPart(bool showCartControls, int number, bool showCart)
{
    if (showCartControls) {
        return QStringLiteral("controls");
    }
    if (number >= 1) {
        return QStringLiteral("inCart");
    }
    return showCart ? QStringLiteral("add") : QStringLiteral("none");
}

} // namespace stepper
