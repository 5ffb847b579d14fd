#include "screens/checkout/cart_screen_model.h"

#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "models/cart_stepper.h"
#include "screens/checkout/checkout_links.h"
#include "screens/common/ask.h"
#include "services/cart_service.h"
#include "screens/common/dependency.h"
#include "screens/common/show_failure.h"

#include <QPointer>

CartScreenModel::CartScreenModel(QObject *parent)
    : QObject(parent)
{
    connect(Navigator::instance(), &Navigator::popped, this, &CartScreenModel::onPopped);
}

void CartScreenModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        m_inputCart = home && json::at(home->settings(), "input_cart") == Json(true);
        Q_EMIT homeChanged();
    }
}

void CartScreenModel::setCart(CartController *cart)
{
    // The cart changed elsewhere (a quick add from the suggestions, an order placed): the
    // screen shows it at once. Changes of its own are drawn by their own answers.
    const auto wire = [this, cart] {
        connect(cart, &CartController::cartChanged, this, [this, cart] {
            if (m_busy || (m_view != Empty && m_view != Items)) {
                return;
            }
            m_lines.reset(cart->cart(), m_inputCart);
            setCartTotal(cart->total());
            showLines();
        });
    };
    if (!rewire(this, m_cart, cart, wire)) {
        return;
    }
    Q_EMIT cartChanged();
}

bool CartScreenModel::cartTotalNumeric() const
{
    return isNumeric(m_cartTotal);
}

QString CartScreenModel::emptyImage() const
{
    const QString own = m_home ? m_home->mediaEntry(QStringLiteral("cart_image")) : QString();
    return own.isEmpty() ? QStringLiteral("qrc:/Orvanta/assets/img/emp_cart.png") : own;
}

void CartScreenModel::setBusy(bool v)
{
    if (m_busy != v) {
        m_busy = v;
        Q_EMIT busyChanged();
    }
}

void CartScreenModel::setView(View v)
{
    if (m_view != v) {
        m_view = v;
        Q_EMIT viewChanged();
    }
}

void CartScreenModel::setCartTotal(const QString &v)
{
    if (m_cartTotal != v) {
        m_cartTotal = v;
        Q_EMIT cartTotalChanged();
    }
}

void CartScreenModel::showLines()
{
    setView(m_lines.isEmpty() ? Empty : Items);
}

void CartScreenModel::load()
{
    if (unset(this, m_cart, "cart")) {
        return;
    }
    setBusy(true);
    // A reload keeps what is shown; only a screen that never had its cart shows the placeholder.
    if (m_view == Failed) {
        setView(Loading);
    }
    fetch();
}

QCoro::Task<> CartScreenModel::fetch()
{
    QPointer self(this);
    const Result r = co_await m_cart->getCartData();
    if (!self) {
        co_return;
    }
    if (!r || !r->ok()) {
        showFailure(r);
        // The words under the retry say what the snackbar said: a broken answer is the shop's
        // fault, not the connection's.
        const bool broken = !r && r.error().kind == TransportError::BadBody;
        m_failureText = r ? r->failureText() : word(broken ? QStringLiteral("site_error") : QStringLiteral("internet_req"));
        if (m_view == Loading) {
            m_view = Failed;
            Q_EMIT viewChanged();
        }
        setBusy(false);
        co_return;
    }
    CartController *cart = m_cart;
    cart->applyLoad(r->data());
    const Json &prod = json::at(r->data(), "prod_products");
    // The shop's title and category, never its subtitle.
    m_suggestions.reset(cardText(prod, "title"), cardText(prod, "cat_id"), json::at(prod, "products"));
    m_suggestionsShown = prod.is_object() && !prod.empty();
    Q_EMIT suggestionsChanged();
    m_lines.reset(json::at(r->data(), "cart"), m_inputCart);
    setCartTotal(cart->total());
    setBusy(false);
    showLines();
}

void CartScreenModel::increase(int row)
{
    // Two absolute quantities racing would lose one: one change at a time.
    if (m_busy || row < 0 || row >= m_lines.count()) {
        return;
    }
    switch (m_lines.plus(row)) {
    case CartLines::PlusAbsent:
        return;
    case CartLines::PlusRefuse:
        errorSnack(word(QStringLiteral("alert_error_more")));
        return;
    case CartLines::PlusIncrease:
        send(row, QString::number(m_lines.inCart(row) + 1), Change::Plus);
        return;
    }
}

void CartScreenModel::decrease(int row)
{
    if (m_busy || row < 0 || row >= m_lines.count()) {
        return;
    }
    send(row, QString::number(std::max(0, m_lines.inCart(row) - 1)), Change::Step);
}

void CartScreenModel::remove(int row)
{
    if (m_busy || row < 0 || row >= m_lines.count()) {
        return;
    }
    send(row, QStringLiteral("0"), Change::Step);
}

void CartScreenModel::submitQuantity(int row, const QString &text)
{
    if (row < 0 || row >= m_lines.count()) {
        return;
    }
    if (m_busy || text.isEmpty()) {
        m_lines.setQuantityText(row, QString::number(m_lines.inCart(row)));
        return;
    }
    if (const auto typed = CartStepper::parseQuantity(text); typed && m_lines.beyondStock(row, *typed)) {
        errorSnack(word(QStringLiteral("alert_error_more")));
        m_lines.setQuantityText(row, QString::number(m_lines.inCart(row)));
        return;
    }
    m_lines.setQuantityText(row, text);
    send(row, text, Change::Typed);
}

QCoro::Task<> CartScreenModel::send(int row, QString quantity, Change change)
{
    QPointer self(this);
    const QString id = m_lines.itemId(row);
    setBusy(true);
    // Puts a typed field back to the item's quantity after a refusal.
    auto restore = [this, id] {
        if (const int at = m_lines.rowOf(id); at >= 0) {
            m_lines.setQuantityText(at, QString::number(m_lines.inCart(at)));
        }
    };

    const auto call = [id, quantity] { return CartService::update(api::userCode(), id, quantity); };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    if (showFailure(r)) {
        restore();
        setBusy(false);
        co_return;
    }
    if (m_cart) {
        m_cart->applyUpdate(r->data());
        setCartTotal(m_cart->total());
    }

    const Json &answerCart = json::at(r->data(), "cart");
    const Json &line = json::at(answerCart, id.toStdString());
    const int at = m_lines.rowOf(id);
    // A changed quantity redraws its card; anything that reshapes the cart (a removal, a
    // typed quantity, an answer without the item) rebuilds the list from the answer.
    if (change != Change::Typed && quantity != QLatin1String("0") && at >= 0 && line.is_object()) {
        m_lines.setInCart(at, json::at(line, "in_cart"));
    } else {
        m_lines.reset(answerCart, m_inputCart);
    }
    setBusy(false);
    showLines();
}

void CartScreenModel::openProduct(int row)
{
    if (row >= 0 && row < m_lines.count()) {
        Navigator::instance()->push(Screen::Product, {{QStringLiteral("id"), m_lines.itemId(row)}});
    }
}

void CartScreenModel::continueCheckout()
{
    if (m_busy || m_lines.isEmpty()) {
        return;
    }
    if (unset(this, m_home, "home")) {
        return;
    }
    if (json::at(m_home->app(), "checkout_app") == Json(true)) {
        m_checkoutDepth = Navigator::instance()->depth();
        Navigator::instance()->pushPlatform(Screen::CheckoutForm);
        return;
    }
    openPaymentAddress(webCheckoutLink());
}

void CartScreenModel::onPopped()
{
    // Back from the checkout form: the cart may have changed on the way.
    if (m_checkoutDepth >= 0 && Navigator::instance()->depth() == m_checkoutDepth) {
        m_checkoutDepth = -1;
        setCartTotal(QStringLiteral("0"));
        m_view = Loading;
        Q_EMIT viewChanged();
        load();
    }
}
