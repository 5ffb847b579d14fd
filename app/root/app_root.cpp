/*
 * Owns the app's controllers and screen models and makes them reachable from QML through a pointer
 * stored on the engine. Members are built in the order the header declares them, not the order
 * written below, so each one must be declared after everything it is handed.
 */
#include "root/app_root.h"

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/categories_controller.h"
#include "controllers/checkout_controller.h"
#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "controllers/ticket_controller.h"
#include "core/log.h"
#include "screens/checkout/order_placement.h"
#include "screens/home/incoming_links.h"
#include "screens/home/side_menu.h"
#include "screens/profile/account_summary.h"
#include "screens/splash/shop_start.h"

#include <QQmlEngine>

namespace {
// The property name attach writes and of reads; both must use this same key.
constexpr auto kRootProperty = "_orvantaRoot";
}

AppRoot::AppRoot()
    : m_auth(std::make_unique<AuthController>())
    , m_home(std::make_unique<HomeController>(*m_auth))
    , m_cart(std::make_unique<CartController>(*m_auth))
    , m_categories(std::make_unique<CategoriesController>())
    , m_account(std::make_unique<MyAccountController>(*m_auth))
    , m_checkout(std::make_unique<CheckoutController>(*m_auth))
    , m_tickets(std::make_unique<TicketController>())
    , m_summary(std::make_unique<AccountSummary>(*m_account, *m_auth))
    , m_shopStart(std::make_unique<ShopStart>(*m_home, *m_auth, *m_cart))
    , m_orders(std::make_unique<OrderPlacement>(*m_checkout, *m_cart, *m_account, *m_summary))
    , m_links(std::make_unique<IncomingLinks>())
    , m_sideMenu(std::make_unique<SideMenu>())
{
}

AppRoot::~AppRoot() = default;

// Stores a raw, non-owning pointer, so the root must outlive every use of the engine. attach must
// run before any singleton calls of.
void AppRoot::attach(QQmlEngine &engine)
{
    engine.setProperty(kRootProperty, QVariant::fromValue(static_cast<void *>(this)));
}

// With a null engine or no root attached, this logs a warning and returns nullptr, so callers must
// check the result.
AppRoot *AppRoot::of(QJSEngine *engine)
{
    auto *root = engine ? static_cast<AppRoot *>(engine->property(kRootProperty).value<void *>()) : nullptr;
    if (!root) {
        qCWarning(lcStartup) << "no AppRoot attached to this engine: the app's singletons are missing";
    }
    return root;
}
