#include "controllers/cart_controller.h"

#include "core/helpers.h"
#include "core/locator.h"
#include "core/qml_singleton.h"
#include "services/cart_services.h"

CartController *CartController::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(Locator::get<CartController>());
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
    Q_EMIT cartChanged();
}

void CartController::clearUserState()
{
    setCart(Json::object());
    setTotal(QStringLiteral("0"));
    setItemCount(0);
}

QCoro::Task<Result> CartController::getCartData()
{
    const bool online = co_await isInternetConnetcted();
    if (!online) {
        co_return TransportError{TransportError::Offline, {}, QStringLiteral("no connection")};
    }
    Result result = co_await CartSrvices::getCartData(api::userCode());
    co_return result;
}
