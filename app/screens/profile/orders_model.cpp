#include "screens/profile/orders_model.h"

#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/locator.h"
#include "core/navigator.h"

#include <QPointer>

OrdersModel::OrdersModel(QObject *parent)
    : QObject(parent)
{
}

QVariantList OrdersModel::orders() const
{
    const Json &all = json::at(Locator::get<MyAccountController>()->orders(), "all");
    return all.is_array() ? json::toVariant(all).toList() : QVariantList();
}

bool OrdersModel::hasOrders() const
{
    const Json &orders = Locator::get<MyAccountController>()->orders();
    return orders.is_object() && !orders.empty();
}

void OrdersModel::refresh()
{
    if (!m_refreshing) {
        fetch();
    }
}

QCoro::Task<> OrdersModel::fetch()
{
    QPointer self(this);
    m_refreshing = true;
    Q_EMIT refreshingChanged();
    const Result r = co_await Locator::get<MyAccountController>()->getOrders();
    if (!self) {
        co_return;
    }
    m_refreshing = false;
    Q_EMIT refreshingChanged();
    // A failed refresh keeps the list as it is, quietly.
    if (r && r->ok()) {
        if (const Json &orders = json::at(r->data(), "orders"); orders.is_object()) {
            Locator::get<MyAccountController>()->setOrders(orders);
            Q_EMIT ordersChanged();
        }
    }
}

void OrdersModel::openOrder(const QVariantMap &order)
{
    Navigator::instance()->push(QStringLiteral("OrderScreen"), {{QStringLiteral("order"), order}});
}

void OrdersModel::back()
{
    Locator::get<HomeController>()->setTabIndex(3);
    Navigator::instance()->push(QStringLiteral("HomeScreen"));
}
