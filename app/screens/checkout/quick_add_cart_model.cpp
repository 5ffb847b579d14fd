/*
 * Backs a product card's quick-add button. shown combines the home controller's add_cart_quick
 * flag with its showAddToCart. add needs both the auth and cart controllers, sends a signed-out
 * shopper to the sign-in screen, and ignores taps while a send is running. send makes sure the
 * cart is loaded, reads the product's current in_cart count, and refuses at the stock limit.
 * Otherwise it sends count + 1 as the new absolute quantity and applies the server's answer to the
 * cart.
 */
#include "screens/checkout/quick_add_cart_model.h"

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "screens/common/ask.h"
#include "services/cart_service.h"
#include "screens/common/show_failure.h"
#include "screens/common/dependency.h"

#include <QPointer>

QuickAddCartModel::QuickAddCartModel(QObject *parent)
    : QObject(parent)
{
}

void QuickAddCartModel::setHome(HomeController *home)
{
    // Both home signals feed shownChanged because shown reads both the app data and showAddToCart.
    const auto wire = [this, home] {
        connect(home, &HomeController::showAddToCartChanged, this, &QuickAddCartModel::shownChanged);
        connect(home, &HomeController::appChanged, this, &QuickAddCartModel::shownChanged);
    };
    if (!rewire(this, m_home, home, wire)) {
        return;
    }
    Q_EMIT homeChanged();
    Q_EMIT shownChanged();
}

void QuickAddCartModel::setProduct(const ProductCardInfo &product)
{
    if (m_product != product) {
        m_product = product;
        Q_EMIT productChanged();
    }
}

bool QuickAddCartModel::shown() const
{
    // The flag must be exactly JSON true; a missing flag or a string hides the button.
    return m_home && json::at(m_home->app(), "add_cart_quick") == Json(true) && m_home->showAddToCart();
}

void QuickAddCartModel::setBusy(bool v)
{
    if (m_busy != v) {
        m_busy = v;
        Q_EMIT busyChanged();
    }
}

void QuickAddCartModel::add()
{
    // Both controllers are required; unset reports the one that is missing and add stops.
    if (unset(this, m_auth, "auth") || unset(this, m_cart, "cart")) {
        return;
    }
    if (!m_auth->isLogin()) {
        Navigator::instance()->push(Screen::Auth);
        return;
    }
    // A second tap while the first is on its way would send the same absolute quantity twice.
    if (m_busy) {
        return;
    }
    send();
}

QCoro::Task<> QuickAddCartModel::send()
{
    QPointer self(this);
    setBusy(true);
    // The id and limit are copied before the first await, so a card that changes product meanwhile
    // does not change which product is updated.
    const QString id = m_product.productId;
    const std::optional<int> limit = m_product.stockLimit;
    // Guards against the cart controller being destroyed while the coroutine waits.
    QPointer<CartController> cart = m_cart;

    // The count comes from the cart record; one never loaded in this run would read as empty
    // and set a product already in the server's cart back to one.
    const bool known = co_await cart->ensureLoaded();
    if (!self || !cart) {
        co_return;
    }
    if (!known) {
        transportFailureSnack();
        setBusy(false);
        co_return;
    }
    // in_cart is read as trimmed text; a missing or non-numeric value gives 0, so the first add
    // sends 1. For example, with in_cart "2" and a limit of 3 it sends 3; with "3" it refuses.
    const int count = json::text(json::at(cart->cart(), id.toStdString()), "in_cart").trimmed().toInt();
    if (limit && count >= *limit) {
        errorSnack(word(QStringLiteral("alert_error_more")));
        setBusy(false);
        co_return;
    }
    // The quantity is absolute, not an increment, which is why a second tap must not run alongside
    // this one.
    const auto call = [id, count] { return CartService::update(api::userCode(), id, count + 1); };
    const auto r = co_await ask(this, call);
    if (!r) {
        co_return;
    }
    setBusy(false);
    // When showFailure has reported a failure, the cart is left as it was.
    if (showFailure(*r)) {
        co_return;
    }
    // The cart may have been destroyed during the request.
    if (cart) {
        cart->applyUpdate((*r)->data());
    }
    successSnack(word(QStringLiteral("add_product")));
}

void QuickAddCartModel::setCart(CartController *cart)
{
    if (replaceDependency(m_cart, cart)) {
        Q_EMIT cartChanged();
    }
}

void QuickAddCartModel::setAuth(AuthController *auth)
{
    if (replaceDependency(m_auth, auth)) {
        Q_EMIT authChanged();
    }
}
