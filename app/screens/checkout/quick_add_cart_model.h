/*
 * Declares the QML element behind a product card's quick-add button. The home, auth and cart
 * controllers are required properties held as raw pointers through their setters. They sit next to
 * the product to add and the shown and busy flags that drive the button. busy is set when a send
 * starts and cleared once the answer is handled or the send stops early. While it is set, further
 * taps are ignored.
 */
#pragma once

#include "models/product_card_info.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class HomeController;
class AuthController;
class CartController;

// The small add-to-cart button a product card carries: one more of the card's product.
class QuickAddCartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(AuthController *auth READ auth WRITE setAuth NOTIFY authChanged REQUIRED)
    Q_PROPERTY(CartController *cart READ cart WRITE setCart NOTIFY cartChanged REQUIRED)
    Q_PROPERTY(ProductCardInfo product READ product WRITE setProduct NOTIFY productChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit QuickAddCartModel(QObject *parent = nullptr);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] AuthController *auth() const { return m_auth; }
    void setAuth(AuthController *auth);

    [[nodiscard]] CartController *cart() const { return m_cart; }
    void setCart(CartController *cart);

    // The card's product; only its id and stock limit are read when adding.
    [[nodiscard]] const ProductCardInfo &product() const { return m_product; }
    void setProduct(const ProductCardInfo &product);
    // Only where the shop offers quick adds and lets this shopper buy.
    [[nodiscard]] bool shown() const;
    [[nodiscard]] bool busy() const { return m_busy; }

    Q_INVOKABLE void add();

Q_SIGNALS:
    void homeChanged();
    void authChanged();
    void cartChanged();
    void productChanged();
    void shownChanged();
    void busyChanged();

private:
    QCoro::Task<> send();
    void setBusy(bool v);

    ProductCardInfo m_product;
    // Set for the whole send, so taps cannot overlap and send the same absolute quantity twice.
    bool m_busy = false;
    // Null until QML sets it; add then reports the missing dependency and does nothing.
    CartController *m_cart = nullptr;
    AuthController *m_auth = nullptr;
    HomeController *m_home = nullptr;
};
