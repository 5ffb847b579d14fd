#include "screens/checkout/thank_you_model.h"

#include "controllers/checkout_controller.h"
#include "controllers/home_controller.h"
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
    Locator::get<HomeController>()->setTabIndex(3);
    Navigator::instance()->push(QStringLiteral("HomeScreen"));
}
