/*
 * Runs one order submission at a time through the stages Idle, Sending, Checking and Unsure, and
 * shows each stage and its text to the screen. place starts send only from Idle. send checks the
 * network, calls the checkout controller, and then does one of three things: it hands a real order
 * to placed, reports a refusal, or calls settle when the failure leaves the outcome open. settle
 * reloads the shop's cart up to three times. An empty cart counts as a placed order and a full one
 * as a failed order. If no load succeeds it stops in Unsure, and only checkAgain runs settle again
 * from there.
 */
#include "screens/checkout/order_placement.h"

#include "controllers/cart_controller.h"
#include "controllers/checkout_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/config.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "platform/platform_services.h"
#include "screens/checkout/checkout_links.h"
#include "screens/common/show_failure.h"
#include "screens/profile/account_summary.h"

#include <QCoroTimer>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace {

// Both arguments are UTF-8; the configured language picks which one is shown.
QString say(const char *fa, const char *en)
{
    return Config::isFa() ? QString::fromUtf8(fa) : QString::fromUtf8(en);
}

// Whether the order may have reached the shop although no answer says so.
bool outcomeUnknown(const Result &r)
{
    // A successful result leaves nothing in doubt.
    if (r) {
        return false;
    }
    // With a connection drop, a time-out or an unreadable body, the shop may have taken the order
    // and only the answer was lost. The other kinds fail before the order is sent or carry a clear
    // refusal, so the order is known not to be in.
    switch (r.error().kind) {
    case TransportError::Connection:
    case TransportError::Timeout:
    case TransportError::BadBody:
        return true;
    case TransportError::Offline:
    case TransportError::Insecure:
    case TransportError::LocalFile:
    case TransportError::Refused:
        return false;
    }
    // Any kind not listed counts as unknown, so it is settled by asking the shop rather than by
    // letting the shopper send again.
    return true;
}

// Suspends the coroutine for `ms` without blocking the event loop; the timer lives in the
// coroutine frame until it fires.
QCoro::Task<> pause(std::chrono::milliseconds ms)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(ms);
    co_await timer;
}

// The order list is on screen after an order: take it off the checkout screen, or open it.
void showOrders()
{
    auto *nav = Navigator::instance();
    // Replacing the checkout means going back cannot return to a finished checkout. When the order
    // list is already on top, nothing happens, so it is never stacked twice.
    const auto top = nav->fromTop();
    if (top == Screen::Checkout) {
        nav->replace(Screen::Orders);
    } else if (top != Screen::Orders) {
        nav->push(Screen::Orders);
    }
}

} // namespace

OrderPlacement::OrderPlacement(CheckoutController &checkout, CartController &cart, MyAccountController &account,
                               AccountSummary &summary, QObject *parent)
    : QObject(parent)
    , m_checkout(checkout)
    , m_cart(cart)
    , m_account(account)
    , m_summary(summary)
{
}

// Idle gives an empty text. The Unsure text is also the snack that settle shows when it gives up.
QString OrderPlacement::stageText() const
{
    switch (m_stage) {
    case Idle:
        return {};
    case Sending:
        return say("در حال ثبت سفارش… این کار ممکن است تا یک دقیقه و نیم طول بکشد.",
                   "Placing your order… this may take up to a minute and a half.");
    case Checking:
        return say("پاسخ فروشگاه نرسید. در حال بررسی اینکه سفارش ثبت شده است یا نه…",
                   "The shop's answer was lost. Checking whether your order was placed…");
    case Unsure:
        return say("معلوم نیست سفارش ثبت شده است یا نه. پیش از ارسال دوباره، سفارش‌های خود را بررسی کنید.",
                   "We could not tell whether your order was placed. Check again before sending it a second time.");
    }
    return {};
}

void OrderPlacement::setStage(Stage s)
{
    // stage, busy and stageText share stageChanged, so this signals once per real change.
    if (m_stage != s) {
        m_stage = s;
        Q_EMIT stageChanged();
    }
}

void OrderPlacement::setPayUrl(const QUrl &url)
{
    if (m_payUrl != url) {
        m_payUrl = url;
        Q_EMIT payUrlChanged();
    }
}

bool OrderPlacement::place(const QString &gateway)
{
    // Sending, Checking and Unsure all refuse here, so an unsettled order cannot be sent a second
    // time.
    if (m_stage != Idle) {
        return false;
    }
    // The task is not awaited: it runs on through the event loop and reports through the signals.
    send(gateway);
    return true;
}

void OrderPlacement::checkAgain()
{
    // Only Unsure starts a check: in Checking a settle is already running, and in Idle there is
    // nothing to settle.
    if (m_stage == Unsure) {
        settle();
    }
}

QCoro::Task<> OrderPlacement::send(QString gateway)
{
    // Tells whether this object was destroyed during an await, so no member is touched after that.
    QPointer self(this);
    setStage(Sending);
    // Drops the previous order's payment link, so pay and copyPayLink do nothing until a new one
    // arrives.
    setPayUrl({});
    Result r;
    const bool online = co_await isInternetConnected();
    if (online) {
        r = co_await m_checkout.setOrder(gateway);
    } else {
        // Offline is a known non-delivery, so outcomeUnknown returns false and the cart stays as
        // it is.
        r = TransportError{TransportError::Offline, {}, QStringLiteral("no network")};
    }
    if (!self) {
        co_return;
    }
    if (outcomeUnknown(r)) {
        // Awaited so that the stage this ends in is in place before send returns.
        co_await settle();
        co_return;
    }
    // Only a map saying whether a payment follows is an order; anything else keeps the cart.
    if (r && r->ok() && json::at(r->data(), "payment").is_boolean()) {
        placed(r->data());
        co_return;
    }
    setStage(Idle);
    if (r) {
        // Refused, or an answer that is no order: the shop's words, else the checkout's own.
        const QString text = r->failureText();
        errorSnack(text.isEmpty() ? word(QStringLiteral("alert_error_connect")) : text);
    } else {
        showFailure(r);
    }
    Q_EMIT notPlaced();
}

QCoro::Task<> OrderPlacement::settle()
{
    QPointer self(this);
    setStage(Checking);
    CartController *cart = &m_cart;
    // The first attempt runs at once and each later one waits two seconds, so three failures take
    // about four seconds plus the three requests.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) {
            co_await pause(std::chrono::seconds(2));
        }
        const Result r = co_await cart->getCartData();
        if (!self) {
            co_return;
        }
        // A failed or refused load tells nothing either way, so the next attempt runs.
        if (!r || !r->ok()) {
            continue;
        }
        // The loaded data is applied first so that itemCount reflects the shop's cart rather than
        // the app's.
        cart->applyLoad(r->data());
        if (cart->itemCount() > 0) {
            // The shop still holds the cart: the order never went in.
            setStage(Idle);
            errorSnack(say("سفارش ثبت نشد. می‌توانید دوباره آن را ارسال کنید.",
                           "Your order was not placed. You can send it again."));
            Q_EMIT notPlaced();
            co_return;
        }
        // A placed order empties the shop's cart; the order list shows it.
        cart->orderPlaced();
        m_checkout.setCouponCode({});
        // The lost answer carried no orders, so they are fetched here. If this fetch fails the
        // order still counts as placed; only the summary stays as it was.
        const Result orders = co_await m_account.getOrders();
        if (!self) {
            co_return;
        }
        if (orders && orders->ok() && json::at(orders->data(), "orders").is_object()) {
            m_summary.setOrders(json::at(orders->data(), "orders"));
        }
        setStage(Idle);
        Q_EMIT orderPlaced();
        showOrders();
        successSnack(say("سفارش شما ثبت شد.", "Your order was placed."));
        co_return;
    }
    // Reached only when all three loads failed.
    setStage(Unsure);
    errorSnack(stageText());
}

// The order list is shown before the payment page or thank-you screen, so the thank-you screen
// sits directly on top of the order list.
void OrderPlacement::placed(const Json &data)
{
    m_checkout.setCouponCode({});
    m_cart.orderPlaced();
    if (const Json &orders = json::at(data, "orders"); orders.is_object()) {
        m_summary.setOrders(orders);
    }
    if (const Json &wallet = json::at(data, "wallet"); wallet.is_object()) {
        m_summary.setWallet(wallet);
    }
    setStage(Idle);
    Q_EMIT orderPlaced();
    showOrders();
    // Only a payment value of exactly true opens payment; false leads to the thank-you screen with
    // the answer's order.
    if (json::at(data, "payment") == Json(true)) {
        // A missing url leaves the address empty, and openPayment then reports that no address was
        // sent.
        setPayUrl(QUrl(json::text(data, "url")));
        openPayment();
    } else {
        Navigator::instance()->push(Screen::ThankYou,
                                    {{QStringLiteral("order"), json::toVariant(json::at(data, "order"))}});
    }
}

void OrderPlacement::openPayment()
{
    // The message depends on the cause: an empty address means the shop sent none, otherwise the
    // page could not be opened and can be retried.
    if (!openPaymentAddress(m_payUrl)) {
        errorSnack(m_payUrl.isEmpty()
                       ? say("سفارش ثبت شد اما فروشگاه آدرس پرداخت را نفرستاد. پرداخت را از فهرست سفارش‌ها پیگیری کنید.",
                             "Your order was placed, but the shop sent no payment address. Follow it up from your orders.")
                       : say("صفحه پرداخت باز نشد. با «پرداخت» دوباره امتحان کنید یا پیوند را کپی کنید.",
                             "The payment page could not be opened. Try \"Pay\" again or copy the link."));
    }
}

void OrderPlacement::pay()
{
    // Does nothing until an order awaiting payment has supplied an address.
    if (!m_payUrl.isEmpty()) {
        openPayment();
    }
}

void OrderPlacement::copyPayLink()
{
    if (!m_payUrl.isEmpty()) {
        PlatformServices::copyToClipboard(m_payUrl.toString());
        successSnack(say("پیوند پرداخت کپی شد.", "Payment link copied."));
    }
}
