#include "models/product_card_info.h"

#include "core/numeric.h"
#include "models/cart_stepper.h"
#include "models/countdown_parts.h"
#include "core/variant_text.h"

namespace {

// "0" is the shop's "none"; an empty or missing value means the same.
QString unlessNone(const QString &text)
{
    return text == QLatin1String("0") ? QString() : text;
}

} // namespace

QString cardText(const Json &entry, std::string_view key)
{
    // As QML printed the number it had made of it.
    const Json &value = json::at(entry, key);
    return value.is_number_float() ? variantText(value.get<double>()) : json::text(value);
}

bool buyableFromCard(const Json &product)
{
    // "Call for price" and the like come in the price's place.
    if (!isNumeric(cardText(product, "sell_price"))) {
        return false;
    }
    return json::text(product, "stock_s") != QLatin1String("outofstock") && json::at(product, "is_in_stock") != Json(false);
}

ProductCardInfo ProductCardInfo::read(const Json &p)
{
    ProductCardInfo card;
    card.productId = cardText(p, "id");
    card.title = cardText(p, "title");
    card.image = json::text(p, "img");
    card.sellPrice = cardText(p, "sell_price");
    card.priceHasCurrency = isNumeric(card.sellPrice);
    if (const QString discount = unlessNone(cardText(p, "discount")); !discount.isEmpty()) {
        card.discountBadge = discount + QLatin1Char('%');
    }
    card.oldPrice = unlessNone(cardText(p, "dis_price"));
    card.stockState = json::text(p, "stock_s");
    card.inStock = json::truthy(json::at(p, "is_in_stock"));
    // Only a real true: anything else was shown as a simple product.
    card.variable = json::at(p, "variable") == Json(true);
    card.quickAdd = !card.variable && buyableFromCard(p);
    card.offerSeconds = int(::offerSeconds(json::at(p, "date")).value_or(-1));
    card.stockLimit = CartStepper::stockLimit(json::at(p, "stock"));
    return card;
}

QVector<ProductCardInfo> readProductCards(const Json &list)
{
    QVector<ProductCardInfo> out;
    if (!list.is_array()) {
        return out;
    }
    out.reserve(qsizetype(list.size()));
    for (const Json &p : list) {
        if (p.is_object()) {
            out.append(ProductCardInfo::read(p));
        }
    }
    return out;
}
