#include "models/card_rules.h"

#include "core/numeric.h"
#include "models/countdown_parts.h"
#include "core/shop_data.h"
#include "core/web_picture.h"
#include "models/variant_text.h"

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
    return !isNone(variantText(minutes).trimmed());
}

QString CardRules::discountBadge(const QVariant &discount)
{
    const QString text = variantText(discount);
    return isNone(text) ? QString() : text + QLatin1Char('%');
}

QString CardRules::oldPrice(const QVariant &disPrice)
{
    const QString text = variantText(disPrice);
    return isNone(text) ? QString() : text;
}

bool CardRules::priceHasCurrency(const QVariant &sellPrice)
{
    return isNumeric(variantText(sellPrice));
}

bool CardRules::hasCategoryLink(const QVariant &catId)
{
    return !isNone(variantText(catId).trimmed());
}

bool CardRules::canQuickAdd(const QVariantMap &product)
{
    return canQuickAdd(json::fromVariant(product));
}

bool CardRules::canQuickAdd(const Json &product)
{
    // "Call for price" and the like come in the price's place.
    if (!isNumeric(json::text(product, "sell_price"))) {
        return false;
    }
    return json::text(product, "stock_s") != QLatin1String("outofstock") && json::at(product, "is_in_stock") != Json(false);
}

QStringList CardRules::stockLabels(const QVariantMap &product, Card card)
{
    return stockLabels(json::fromVariant(product), ShopData::instance().settings(), card);
}

QStringList CardRules::stockLabels(const Json &product, const Json &settings, Card card)
{
    const bool labelOn = json::truthy(json::at(settings, "display_in_stock_label"));
    const QString state = json::text(product, "stock_s");
    const bool inStock = json::truthy(json::at(product, "is_in_stock"));
    const bool out = state == QLatin1String("outofstock");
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
        if (labelOn && state == QLatin1String("instock")) {
            labels << QStringLiteral("in_stock");
        }
        if (out) {
            labels << QStringLiteral("o_stock");
        }
        break;
    }
    return labels;
}

qint64 CardRules::countdownSeconds(const QVariant &date)
{
    return countdownSeconds(json::fromVariant(date));
}

qint64 CardRules::countdownSeconds(const Json &date)
{
    return offerSeconds(date).value_or(-1);
}

QUrl CardRules::quickAddUrl()
{
    static const bool present = QFile::exists(QStringLiteral(":/Orvanta/qml/components/cards/QuickAddCart.qml"));
    return present ? QUrl(QStringLiteral("qrc:/Orvanta/qml/components/cards/QuickAddCart.qml")) : QUrl();
}
