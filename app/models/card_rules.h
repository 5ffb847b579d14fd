#pragma once

#include "core/json.h"
#include "models/product_card_info.h"

#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What the product and post cards decide from what the server sends: which picture, which
// stock labels.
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

    // Word keys of the stock labels the given card shows, in display order.
    Q_INVOKABLE [[nodiscard]] static QStringList stockLabels(const ProductCardInfo &product, Card card);
    [[nodiscard]] static QStringList stockLabels(const ProductCardInfo &product, const Json &settings, Card card);

    // The quick-add control arrives with the cart; until then cards keep its place empty.
    Q_INVOKABLE [[nodiscard]] static QUrl quickAddUrl();
};
