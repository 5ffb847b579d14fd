/*
 * Registers each app-wide controller with the Locator through registerLazy, one call per
 * controller type.
 */
#include "controllers/bindings.h"

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/categories_controller.h"
#include "controllers/checkout_controller.h"
#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "controllers/ticket_controller.h"
#include "core/locator.h"

void ZentaroBindings::dependencies()
{
    Locator::registerLazy<HomeController>();
    Locator::registerLazy<CategoriesController>();
    // Cart and Checkout controllers take an AuthController reference in their constructors;
    // AuthController is registered before both.
    Locator::registerLazy<AuthController>();
    Locator::registerLazy<CartController>();
    Locator::registerLazy<MyAccountController>();
    Locator::registerLazy<CheckoutController>();
    Locator::registerLazy<TicketController>();
}
