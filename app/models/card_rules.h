#pragma once

#include "core/json.h"

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What the product and post cards decide from the maps the server sends: which picture,
// which price parts, which stock labels, where an offer's countdown starts.
class CardRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Card { Row, Tile, ListCard };
    Q_ENUM(Card)

    using QObject::QObject;

    // Shorter addresses are the server's way of saying "no picture".
    static constexpr int kProductImageMin = 9;
    static constexpr int kPostImageMin = 11;
    static constexpr int kPostDescMin = 6;

    // A web address of at least minLength characters; anything else shows the placeholder.
    Q_INVOKABLE [[nodiscard]] static bool hasImage(const QVariant &address, int minLength = kProductImageMin);
    // The address when it is a web address, else empty: for pictures shown without a card.
    Q_INVOKABLE [[nodiscard]] static QString webPicture(const QVariant &address);
    Q_INVOKABLE [[nodiscard]] static bool showPostDesc(const QVariant &desc);
    // A post's reading time line only with a number of minutes in it.
    Q_INVOKABLE [[nodiscard]] static bool showReadingTime(const QVariant &minutes);

    // "25%", or the empty text when there is no discount.
    Q_INVOKABLE [[nodiscard]] static QString discountBadge(const QVariant &discount);
    // The price before the discount; empty when there is none.
    Q_INVOKABLE [[nodiscard]] static QString oldPrice(const QVariant &disPrice);
    Q_INVOKABLE [[nodiscard]] static bool priceHasCurrency(const QVariant &sellPrice);

    // A list's "view all" link: only for a real category ("0" means none).
    Q_INVOKABLE [[nodiscard]] static bool hasCategoryLink(const QVariant &catId);

    // Word keys of the stock labels the given card shows, in display order.
    Q_INVOKABLE [[nodiscard]] static QStringList stockLabels(const QVariantMap &product, Card card);
    [[nodiscard]] static QStringList stockLabels(const Json &product, const Json &settings, Card card);

    // Seconds an offer has left from `date` (days, hours, minutes, seconds); -1 without one.
    Q_INVOKABLE [[nodiscard]] static qint64 countdownSeconds(const QVariant &date);
    [[nodiscard]] static qint64 countdownSeconds(const Json &date);

    // Whether a card offers its quick "+": a product with a price that is in stock; either
    // stock field saying "out" is enough to withhold it.
    Q_INVOKABLE [[nodiscard]] static bool canQuickAdd(const QVariantMap &product);
    [[nodiscard]] static bool canQuickAdd(const Json &product);

    // The quick-add control arrives with the cart; until then cards keep its place empty.
    Q_INVOKABLE [[nodiscard]] static QUrl quickAddUrl();
};
