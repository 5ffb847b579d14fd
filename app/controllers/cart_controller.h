#pragma once

#include "core/json.h"
#include "services/envelope.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class AuthController;

// App-wide cart state; the cart itself lives on the server. `itemCount` is the one cart
// counter, shown on the bottom bar's cart badge; the start-up answer seeds it.
class CartController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString total READ total NOTIFY totalChanged)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemCountChanged)

public:
    explicit CartController(AuthController &auth, QObject *parent = nullptr);

    // The cart from the server; asks the connectivity test first and sends nothing when it
    // fails (the result is then a TransportError::Offline, not an envelope).
    QCoro::Task<Result> getCartData();

    [[nodiscard]] QString total() const { return m_total; }
    void setTotal(const QString &v);
    [[nodiscard]] int itemCount() const { return m_itemCount; }
    void setItemCount(int v);
    [[nodiscard]] const Json &cart() const { return m_cart; }
    void setCart(Json v);
    // Whether `cart` was filled from the server in this run (or emptied by a known event).
    [[nodiscard]] bool cartKnown() const { return m_cartKnown; }

    // A "/get_cart" answer's data: total, count and cart.
    void applyLoad(const Json &data);
    // A successful "/cart/update" answer's data, from whichever screen sent it. Quick adds send
    // absolute quantities read from `cart`, so it must follow every change.
    void applyUpdate(const Json &data);
    // Loads the cart when it was never loaded in this run; false when that failed.
    QCoro::Task<bool> ensureLoaded();
    // An order was placed: the server emptied the cart.
    void orderPlaced();
    // Sign-in and sign-out: the cart belonged to the previous shopper (or device).
    Q_INVOKABLE void clearUserState();

Q_SIGNALS:
    void totalChanged();
    void itemCountChanged();
    void cartChanged();

private:

    QString m_total = QStringLiteral("0");
    int m_itemCount = 0;
    Json m_cart = Json::object();
    bool m_cartKnown = false;
};
