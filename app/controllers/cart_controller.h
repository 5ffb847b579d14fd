#pragma once

#include "core/json.h"
#include "services/envelope.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// App-wide cart state; the cart itself lives on the server.
class CartController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString total READ total WRITE setTotal NOTIFY totalChanged)
    Q_PROPERTY(int itemCount READ itemCount WRITE setItemCount NOTIFY itemCountChanged)
    Q_PROPERTY(QVariantMap cart READ cartVariant NOTIFY cartChanged)

public:
    // No default constructor: QML would make its own instance rather than ask create().
    explicit CartController(QObject *parent) : QObject(parent) {}
    static CartController *create(QQmlEngine *, QJSEngine *);

    // The cart from the server; asks the connectivity test first and sends nothing when it
    // fails (the result is then a TransportError::Offline, not an envelope).
    QCoro::Task<Result> getCartData();

    [[nodiscard]] QString total() const { return m_total; }
    void setTotal(const QString &v);
    [[nodiscard]] int itemCount() const { return m_itemCount; }
    void setItemCount(int v);
    [[nodiscard]] const Json &cart() const { return m_cart; }
    void setCart(Json v);
    // Sign-out: the signed-out shopper starts with an empty cart.
    void clearUserState();

Q_SIGNALS:
    void totalChanged();
    void itemCountChanged();
    void cartChanged();

private:
    [[nodiscard]] QVariantMap cartVariant() const { return json::toVariant(m_cart).toMap(); }

    QString m_total = QStringLiteral("0");
    int m_itemCount = 0;
    Json m_cart = Json::object();
};
