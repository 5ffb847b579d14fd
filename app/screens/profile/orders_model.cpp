#include "screens/profile/orders_model.h"

#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/locator.h"
#include "core/navigator.h"
#include "screens/profile/account_summary.h"
#include "screens/profile/order_view.h"
#include "screens/common/show_failure.h"

#include <QPointer>

OrdersModel::OrdersModel(QObject *parent)
    : QObject(parent)
{
    connect(AccountSummary::instance(), &AccountSummary::ordersChanged, this, &OrdersModel::ordersChanged);
}

bool OrdersModel::hasOrders() const
{
    return !AccountSummary::instance()->orders().empty();
}

QVariantList OrdersModel::orders() const
{
    return orderViews(json::at(AccountSummary::instance()->orders(), "all"));
}

QString OrdersModel::paymentLabel()
{
    return ::paymentLabel("payment_method");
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
    setRefreshing(true);
    const Result r = co_await Locator::get<MyAccountController>()->getOrders();
    if (!self) {
        co_return;
    }
    setRefreshing(false);
    if (!r) {
        showFailure(r);
    } else if (r->ok() && json::at(r->data(), "orders").is_object()) {
        AccountSummary::instance()->setOrders(json::at(r->data(), "orders"));
    }
    // A refused refresh keeps the list as it is, without a message.
}

void OrdersModel::back()
{
    Locator::get<HomeController>()->setTab(HomeController::Tab::Account);
    Navigator::instance()->clearAndPushHome();
}

void OrdersModel::setRefreshing(bool v)
{
    if (m_refreshing != v) {
        m_refreshing = v;
        Q_EMIT refreshingChanged();
    }
}
