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
