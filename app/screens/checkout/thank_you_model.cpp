#include "screens/checkout/thank_you_model.h"

#include "controllers/checkout_controller.h"
#include "core/navigator.h"
#include "screens/common/dependency.h"

ThankYouModel::ThankYouModel(QObject *parent)
    : QObject(parent)
    , m_order(Order::read(Json()))
{
}

void ThankYouModel::setSource(const QVariant &order)
{
    m_source = order;
    m_order = Order::read(json::fromVariant(order));
    Q_EMIT orderChanged();
}

void ThankYouModel::setCheckout(CheckoutController *checkout)
{
    if (replaceDependency(m_checkout, checkout)) {
        Q_EMIT checkoutChanged();
    }
}

QString ThankYouModel::checkoutWord(const QString &key, const QString &fallback) const
{
    return m_checkout ? m_checkout->checkoutWord(key, fallback) : fallback;
}

QString ThankYouModel::thanks() const
{
    return checkoutWord(QStringLiteral("order_thankyou"), QStringLiteral("متشکریم. سفارش شما با موفقیت دریافت شد."));
}

QString ThankYouModel::buttonText() const
{
    return checkoutWord(QStringLiteral("go_to_orders"), QStringLiteral("برو به سفارشات من"));
}

void ThankYouModel::goToOrders()
{
    // The order list sits right under this screen after an order.
    auto *nav = Navigator::instance();
    if (nav->fromTop(1) == Screen::Orders) {
        nav->back();
    } else {
        nav->push(Screen::Orders);
    }
}
