#include "screens/checkout/thank_you_model.h"

#include "controllers/checkout_controller.h"
#include "core/locator.h"
#include "core/navigator.h"

QString ThankYouModel::thanks()
{
    return Locator::get<CheckoutController>()->checkoutWord(QStringLiteral("order_thankyou"),
                                                            QStringLiteral("متشکریم. سفارش شما با موفقیت دریافت شد."));
}

QString ThankYouModel::buttonText()
{
    return Locator::get<CheckoutController>()->checkoutWord(QStringLiteral("go_to_orders"),
                                                            QStringLiteral("برو به سفارشات من"));
}

void ThankYouModel::goToOrders()
{
    // The order list sits right under this screen after an order.
    auto *nav = Navigator::instance();
    const QStringList screens = nav->screens();
    if (screens.size() >= 2 && screens.at(screens.size() - 2) == QLatin1String("Orders")) {
        nav->back();
    } else {
        nav->push(QStringLiteral("Orders"));
    }
}
