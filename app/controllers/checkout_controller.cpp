#include "controllers/checkout_controller.h"

#include "core/locator.h"
#include "core/qml_singleton.h"

CheckoutController *CheckoutController::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(Locator::get<CheckoutController>());
}

void CheckoutController::setCanPartialPayment(bool v)
{
    if (m_canPartialPayment != v) {
        m_canPartialPayment = v;
        Q_EMIT canPartialPaymentChanged();
    }
}

void CheckoutController::setPartialMessage(const QString &v)
{
    if (m_partialMessage != v) {
        m_partialMessage = v;
        Q_EMIT partialMessageChanged();
    }
}

void CheckoutController::setTotal(const QString &v)
{
    if (m_total != v) {
        m_total = v;
        Q_EMIT totalChanged();
    }
}

void CheckoutController::clearUserState()
{
    fields = Json::array();
    states = Json::array();
    cities = Json::object();
    checkoutWords = Json::object();
    wallet = QStringLiteral("0");
    gateways = Json::array();
    options = Json::array();
    selectedShipping.clear();
    info = Json::object();
    selectedState.clear();
    selectedCity = Json::object();
    coupon.clear();
    shippingCost = QStringLiteral("0");
    setCanPartialPayment(false);
    setPartialMessage(QString());
    setTotal(QStringLiteral("0"));
}
