#pragma once

#include "screens/profile/order_view.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class CheckoutController;

// The confirmation of an order that needs no online payment.
class ThankYouModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CheckoutController *checkout READ checkout WRITE setCheckout NOTIFY checkoutChanged REQUIRED)
    Q_PROPERTY(QString thanks READ thanks NOTIFY checkoutChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY checkoutChanged)
    // The screen's `order` argument as the shop sent it, which may be nothing at all; read once
    // into `order`.
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY orderChanged)
    Q_PROPERTY(Order order READ order NOTIFY orderChanged)

public:
    explicit ThankYouModel(QObject *parent = nullptr);

    [[nodiscard]] CheckoutController *checkout() const { return m_checkout; }
    void setCheckout(CheckoutController *checkout);

    [[nodiscard]] QString thanks() const;
    [[nodiscard]] QString buttonText() const;
    [[nodiscard]] QVariant source() const { return m_source; }
    void setSource(const QVariant &order);
    [[nodiscard]] const Order &order() const { return m_order; }
    // The order list.
    Q_INVOKABLE static void goToOrders();

Q_SIGNALS:
    void checkoutChanged();
    void orderChanged();

private:
    // The shop's own words for the page, the app's when it sent none.
    [[nodiscard]] QString checkoutWord(const QString &key, const QString &fallback) const;

    CheckoutController *m_checkout = nullptr;
    QVariant m_source;
    Order m_order;
};
