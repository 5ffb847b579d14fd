#include "screens/checkout/checkout_screen_model.h"

#include "controllers/checkout_controller.h"
#include "core/helpers.h"
#include "screens/checkout/order_placement.h"
#include "screens/common/dependency.h"
#include "screens/common/show_failure.h"

#include <QPointer>

namespace {
void connectFailure()
{
    errorSnack(word(QStringLiteral("alert_error_connect")));
}
} // namespace

CheckoutScreenModel::CheckoutScreenModel(QObject *parent)
    : QObject(parent)
{
}

void CheckoutScreenModel::setCheckout(CheckoutController *checkout)
{
    const auto wire = [this, checkout] {
        connect(checkout, &CheckoutController::totalChanged, this, &CheckoutScreenModel::totalTextChanged);
    };
    if (!rewire(this, m_checkout, checkout, wire)) {
        return;
    }
    // The screen starts from the checkout as it stands: its total, coupon, wallet share and
    // ways to pay.
    m_gateways.reset(checkout ? readGateways(checkout->gateways(), checkout->wallet()) : std::vector<Gateway>());
    if (checkout) {
        setCouponOnFlag(!checkout->coupon().isEmpty());
        setCouponText(checkout->coupon());
        setPartialOnFlag(checkout->partialApplied());
    }
    Q_EMIT checkoutChanged();
    Q_EMIT totalTextChanged();
    Q_EMIT canSendChanged();
}

void CheckoutScreenModel::setOrders(OrderPlacement *orders)
{
    // The order is the app's, not this screen's: another checkout screen may have sent one.
    const auto wire = [this, orders] {
        connect(orders, &OrderPlacement::stageChanged, this, [this] {
            Q_EMIT isSendingChanged();
            Q_EMIT canSendChanged();
        });
        // Nothing more goes out from a checkout whose order is in.
        connect(orders, &OrderPlacement::orderPlaced, this, [this] {
            m_placed = true;
            Q_EMIT canSendChanged();
        });
    };
    if (!rewire(this, m_orders, orders, wire)) {
        return;
    }
    Q_EMIT ordersChanged();
    Q_EMIT isSendingChanged();
    Q_EMIT canSendChanged();
}

bool CheckoutScreenModel::unwired() const
{
    return unset(this, m_checkout, "checkout") || unset(this, m_orders, "orders");
}

void CheckoutScreenModel::setBusy(bool v)
{
    if (m_isBusy != v) {
        m_isBusy = v;
        Q_EMIT isBusyChanged();
        Q_EMIT canSendChanged();
    }
}

QString CheckoutScreenModel::totalText() const
{
    return m_checkout ? m_checkout->total() : QString();
}

void CheckoutScreenModel::setCouponOnFlag(bool v)
{
    if (m_couponOn != v) {
        m_couponOn = v;
        Q_EMIT couponOnChanged();
    }
}

void CheckoutScreenModel::setPartialOnFlag(bool v)
{
    if (m_partialOn != v) {
        m_partialOn = v;
        Q_EMIT partialOnChanged();
    }
}

void CheckoutScreenModel::setCouponText(const QString &text)
{
    if (m_couponText != text) {
        m_couponText = text;
        Q_EMIT couponTextChanged();
    }
}

void CheckoutScreenModel::selectGateWay(const QString &key)
{
    if (m_gatewayKey != key) {
        m_gatewayKey = key;
        Q_EMIT gatewayKeyChanged();
        Q_EMIT canSendChanged();
    }
}

void CheckoutScreenModel::applyCoupon(const QString &code)
{
    // One total-changing request at a time, and none once the order is on its way.
    // An empty code would only ask the shop to refuse it.
    const QString trimmed = code.trimmed();
    if (unwired() || m_isBusy || isSending() || trimmed.isEmpty()) {
        return;
    }
    sendCoupon(Coupon::Apply, trimmed);
}

void CheckoutScreenModel::setCouponOn(bool on)
{
    if (unwired() || m_isBusy || isSending() || on == m_couponOn) {
        // The view's switch follows couponOn back.
        Q_EMIT couponOnChanged();
        return;
    }
    setCouponOnFlag(on);
    if (!on && !m_checkout->coupon().isEmpty()) {
        const QString was = m_checkout->coupon();
        m_checkout->setCouponCode({});
        setCouponText({});
        sendCoupon(Coupon::Remove, was);
    }
}

void CheckoutScreenModel::setPartialOn(bool on)
{
    if (unwired() || m_isBusy || isSending() || on == m_partialOn) {
        Q_EMIT partialOnChanged();
        return;
    }
    setPartialOnFlag(on);
    sendPartial(on);
}

QCoro::Task<> CheckoutScreenModel::sendCoupon(Coupon what, QString code)
{
    QPointer self(this);
    setBusy(true);
    // One co_await per statement: GCC mishandles co_await inside a conditional expression.
    Result r;
    if (what == Coupon::Apply) {
        r = co_await m_checkout->setCoupon(code);
    } else {
        r = co_await m_checkout->removeCoupon();
    }
    if (!self) {
        co_return;
    }
    setBusy(false);
    if (!r) {
        if (what == Coupon::Remove) {
            // The coupon may still be applied on the shop: the switch goes back on.
            m_checkout->setCouponCode(code);
            setCouponText(code);
            setCouponOnFlag(true);
        }
        showFailure(r);
        co_return;
    }
    if (r->ok()) {
        m_checkout->setTotal(json::text(r->data(), "total"));
        m_checkout->setCouponCode(what == Coupon::Apply ? code : QString());
        co_return;
    }
    if (what == Coupon::Apply) {
        m_checkout->setTotal(json::text(r->json(), "total"));
    } else {
        m_checkout->setCouponCode(code);
        setCouponText(code);
        setCouponOnFlag(true);
    }
    errorSnack(r->failureText());
}

QCoro::Task<> CheckoutScreenModel::sendPartial(bool on)
{
    QPointer self(this);
    setBusy(true);
    Result r;
    if (on) {
        r = co_await m_checkout->applyPartialPayment();
    } else {
        r = co_await m_checkout->removePartialPayment();
    }
    if (!self) {
        co_return;
    }
    setBusy(false);
    if (!r || !r->ok()) {
        // The share is as it was on the shop: so is the switch.
        setPartialOnFlag(!on);
        if (r) {
            connectFailure();
        } else {
            showFailure(r);
        }
        co_return;
    }
    m_checkout->setPartialApplied(on);
    m_checkout->setTotal(json::text(r->data(), "total"));
    if (on) {
        m_checkout->setPartialMessage(json::text(r->data(), "message"));
    }
}

void CheckoutScreenModel::send()
{
    // One press, one order, and one order at a time in the whole app.
    if (canSend()) {
        m_orders->place(m_gatewayKey);
    }
}

bool CheckoutScreenModel::isSending() const
{
    return m_orders && m_orders->busy();
}
