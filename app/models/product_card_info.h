#pragma once

#include "core/json.h"

#include <QObject>
#include <QString>
#include <QVector>
#include <QtQml/qqmlregistration.h>

#include <optional>

// A product as the cards of lists, grids and strips show it, read once from the shop's entry.
// Missing or malformed fields read as empty text, false or no offer, as the cards showed them.
class ProductCardInfo
{
    Q_GADGET
    QML_VALUE_TYPE(productCardInfo)
    // What a tap opens. (`id` is not a name a QML property may take.)
    Q_PROPERTY(QString productId MEMBER productId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString image MEMBER image)
    // As the shop sent it: a number with thousands commas, or a word such as "Call us".
    Q_PROPERTY(QString sellPrice MEMBER sellPrice)
    Q_PROPERTY(bool priceHasCurrency MEMBER priceHasCurrency)
    // "25%", or empty without a discount.
    Q_PROPERTY(QString discountBadge MEMBER discountBadge)
    // The price before the discount; empty without one.
    Q_PROPERTY(QString oldPrice MEMBER oldPrice)
    // Whether the card offers its quick "+": a product without variations (those are chosen on
    // its page) with a price, in stock.
    Q_PROPERTY(bool quickAdd MEMBER quickAdd)
    // Seconds the offer has left when the card was read; -1 without an offer.
    Q_PROPERTY(int offerSeconds MEMBER offerSeconds)

public:
    [[nodiscard]] static ProductCardInfo read(const Json &product);

    QString productId;
    QString title;
    QString image;
    QString sellPrice;
    bool priceHasCurrency = false;
    QString discountBadge;
    QString oldPrice;
    bool quickAdd = false;
    int offerSeconds = -1;

    // What the stock labels and the quick add decide from; not drawn as they are.
    QString stockState;
    bool inStock = false;
    bool variable = false;
    std::optional<int> stockLimit;

    bool operator==(const ProductCardInfo &) const = default;
};

// The cards of a list in the shop's order; entries that are no object are left out.
[[nodiscard]] QVector<ProductCardInfo> readProductCards(const Json &list);

// A field of a card or list as the cards print it: text as it is, a whole number the shop sent
// as 16.0 as "16", null and containers as the empty text.
[[nodiscard]] QString cardText(const Json &entry, std::string_view key);

// Whether a product with a price, in stock, may go into the cart from its card: either stock
// field saying "out" is enough to withhold it.
[[nodiscard]] bool buyableFromCard(const Json &product);
