#include "controllers/cart_controller.h"

#include "controllers/auth_controller.h"
#include "core/helpers.h"
#include "services/cart_service.h"

#include <QPointer>

namespace {
// A count the server sent as a number or a numeric text; 0 otherwise.
int countOf(const Json &j)
{
    if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        return v < 0 ? 0 : int(std::min<long long>(v, 1'000'000));
    }
    if (j.is_string()) {
        bool ok = false;
        const int v = json::text(j).trimmed().toInt(&ok);
        return ok && v > 0 ? v : 0;
    }
    return 0;
}
} // namespace

CartController::CartController(AuthController &auth, QObject *parent)
    : QObject(parent)
{
    // A sign-in may bring a cart of its own (or the guest's, merged): the badge and the cart
    // screen show the shop's count for the new person, never the last one's. The start-up
    // answer's session is not a sign-in: its `total_cart` is already the count.
    connect(&auth, &AuthController::signedIn, this, [this] {
        clearUserState();
        ensureLoaded();
    });
    connect(&auth, &AuthController::signedOut, this, &CartController::clearUserState);
}


void CartController::setTotal(const QString &v)
{
    if (m_total != v) {
        m_total = v;
        Q_EMIT totalChanged();
    }
}

void CartController::setItemCount(int v)
{
    if (m_itemCount != v) {
        m_itemCount = v;
        Q_EMIT itemCountChanged();
    }
}

void CartController::setCart(Json v)
{
    m_cart = v.is_object() ? std::move(v) : Json::object();
    m_cartKnown = true;
    Q_EMIT cartChanged();
}

void CartController::applyLoad(const Json &data)
{
    const Json &total = json::at(data, "total_cart");
    setTotal(total.is_null() ? QStringLiteral("0") : json::text(total));
    setItemCount(countOf(json::at(data, "item")));
    setCart(json::at(data, "cart"));
}

void CartController::applyUpdate(const Json &data)
{
    setTotal(json::text(data, "total"));
    setItemCount(countOf(json::at(data, "total_cart")));
    setCart(json::at(data, "cart"));
}

void CartController::orderPlaced()
{
    clearUserState();
    m_cartKnown = true; // the server's cart is empty now
}

void CartController::clearUserState()
{
    setTotal(QStringLiteral("0"));
    setItemCount(0);
    m_cart = Json::object();
    m_cartKnown = false;
    Q_EMIT cartChanged();
}

QCoro::Task<Result> CartController::getCartData()
{
    const bool online = co_await isInternetConnected();
    if (!online) {
        co_return TransportError{TransportError::Offline, {}, QStringLiteral("no connection")};
    }
    Result result = co_await CartService::getCartData(api::userCode());
    co_return result;
}

QCoro::Task<bool> CartController::ensureLoaded()
{
    if (m_cartKnown) {
        co_return true;
    }
    QPointer self(this);
    const Result r = co_await getCartData();
    if (!self || !r || !r->ok()) {
        co_return false;
    }
    self->applyLoad(r->data());
    co_return true;
}
