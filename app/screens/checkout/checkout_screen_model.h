#pragma once

#include "core/json.h"
#include "screens/checkout/checkout_rows.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class CheckoutController;
class OrderPlacement;

// The last checkout step: coupon, bill, wallet share, gateway, and sending the order.
class CheckoutScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CheckoutController *checkout READ checkout WRITE setCheckout NOTIFY checkoutChanged REQUIRED)
    Q_PROPERTY(OrderPlacement *orders READ orders WRITE setOrders NOTIFY ordersChanged REQUIRED)
    Q_PROPERTY(QString gatewayKey READ gatewayKey WRITE selectGateWay NOTIFY gatewayKeyChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(bool canSend READ canSend NOTIFY canSendChanged)
    // The checkout's total: the checkout holds it and every answer that changes it goes there.
    Q_PROPERTY(QString totalText READ totalText NOTIFY totalTextChanged)
    Q_PROPERTY(bool couponOn READ couponOn NOTIFY couponOnChanged)
    Q_PROPERTY(QString couponText READ couponText WRITE setCouponText NOTIFY couponTextChanged)
    Q_PROPERTY(bool partialOn READ partialOn NOTIFY partialOnChanged)
    // The ways to pay, in the shop's order.
    Q_PROPERTY(ValueRows *gateways READ gateways CONSTANT)

public:
    explicit CheckoutScreenModel(QObject *parent = nullptr);

    [[nodiscard]] CheckoutController *checkout() const { return m_checkout; }
    void setCheckout(CheckoutController *checkout);

    [[nodiscard]] OrderPlacement *orders() const { return m_orders; }
    void setOrders(OrderPlacement *orders);

    [[nodiscard]] QString gatewayKey() const { return m_gatewayKey; }
    [[nodiscard]] bool isSending() const;
    [[nodiscard]] bool isBusy() const { return m_isBusy; }
    // The order goes out only at a total that is on screen: not while a coupon or wallet
    // request may still change it.
    [[nodiscard]] bool canSend() const
    {
        return m_checkout && m_orders && !m_gatewayKey.isEmpty() && !isSending() && !m_isBusy && !m_placed;
    }
    [[nodiscard]] QString totalText() const;
    [[nodiscard]] bool couponOn() const { return m_couponOn; }
    [[nodiscard]] QString couponText() const { return m_couponText; }
    void setCouponText(const QString &text);
    [[nodiscard]] bool partialOn() const { return m_partialOn; }
    [[nodiscard]] RowsOf<Gateway> *gateways() { return &m_gateways; }

    Q_INVOKABLE void selectGateWay(const QString &key);
    Q_INVOKABLE void applyCoupon(const QString &code);
    Q_INVOKABLE void setCouponOn(bool on);
    Q_INVOKABLE void setPartialOn(bool on);
    Q_INVOKABLE void send();

Q_SIGNALS:
    void checkoutChanged();
    void ordersChanged();
    void gatewayKeyChanged();
    void isSendingChanged();
    void isBusyChanged();
    void canSendChanged();
    void totalTextChanged();
    void couponOnChanged();
    void couponTextChanged();
    void partialOnChanged();

private:
    enum class Coupon { Apply, Remove };
    QCoro::Task<> sendCoupon(Coupon what, QString code);
    QCoro::Task<> sendPartial(bool on);
    void setBusy(bool v);
    void setCouponOnFlag(bool v);
    void setPartialOnFlag(bool v);

    QString m_gatewayKey;
    bool m_isBusy = false;
    bool m_placed = false;
    bool m_couponOn = false;
    QString m_couponText;
    bool m_partialOn = false;
    RowsOf<Gateway> m_gateways;
    OrderPlacement *m_orders = nullptr;
    CheckoutController *m_checkout = nullptr;
    // Says which one is missing when the checkout or the order is not set.
    [[nodiscard]] bool unwired() const;
};
