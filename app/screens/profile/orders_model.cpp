/*
 * Lists the shopper's orders from the shared account summary. Every ordersChanged, whether from
 * setSummary or forwarded from the summary, rereads the rows from orders.all. refresh fetches
 * orders through the account controller and hands them to the summary, which then announces them
 * back here. open pushes the order screen with a row's raw map, and back returns home on the
 * account tab.
 */
#include "screens/profile/orders_model.h"

#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/navigator.h"
#include "screens/profile/account_summary.h"
#include "screens/profile/order_view.h"
#include "screens/common/show_failure.h"
#include "screens/common/dependency.h"

#include <QPointer>

OrdersModel::OrdersModel(QObject *parent)
    : QObject(parent)
{
    // Whatever announces new orders (a summary set or refreshed) has the rows read again.
    connect(this, &OrdersModel::ordersChanged, this, &OrdersModel::readRows);
}

void OrdersModel::setSummary(AccountSummary *summary)
{
    const auto wire = [this, summary] {
        connect(summary, &AccountSummary::ordersChanged, this, &OrdersModel::ordersChanged);
    };
    // When rewire returns false, nothing is signalled.
    if (!rewire(this, m_summary, summary, wire)) {
        return;
    }
    Q_EMIT summaryChanged();
    Q_EMIT ordersChanged();
}

bool OrdersModel::hasOrders() const
{
    return m_summary && !m_summary->orders().empty();
}

void OrdersModel::readRows()
{
    // Without a summary the rows are cleared.
    m_orders.reset(m_summary ? ::readOrders(json::at(m_summary->orders(), "all")) : std::vector<Order>());
}

void OrdersModel::open(int row)
{
    if (unset(this, m_summary, "summary")) {
        return;
    }
    // orderAt skips the same entries that readOrders leaves out, so a row on screen maps to its
    // own raw map. An out-of-range row opens nothing.
    if (const Json *order = orderAt(json::at(m_summary->orders(), "all"), row)) {
        Navigator::instance()->push(Screen::Order, {{QStringLiteral("order"), json::toVariant(*order)}});
    }
}

QString OrdersModel::paymentLabel()
{
    return ::paymentLabel("payment_method");
}

void OrdersModel::refresh()
{
    // A refresh while one is running, or without an account controller, does nothing.
    if (!m_refreshing && !unset(this, m_account, "account")) {
        fetch();
    }
}

QCoro::Task<> OrdersModel::fetch()
{
    QPointer self(this);
    setRefreshing(true);
    const Result r = co_await m_account->getOrders();
    // If the model was destroyed during the request, nothing more is touched.
    if (!self) {
        co_return;
    }
    setRefreshing(false);
    if (!r) {
        showFailure(r);
    } else if (r->ok() && json::at(r->data(), "orders").is_object()) {
        if (m_summary) {
            m_summary->setOrders(json::at(r->data(), "orders"));
        }
    }
    // A refused refresh keeps the list as it is, without a message.
}

void OrdersModel::back()
{
    if (unset(this, m_home, "home")) {
        return;
    }
    m_home->setTab(HomeController::Tab::Account);
    Navigator::instance()->clearAndPushHome();
}

void OrdersModel::setRefreshing(bool v)
{
    if (m_refreshing != v) {
        m_refreshing = v;
        Q_EMIT refreshingChanged();
    }
}

void OrdersModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        Q_EMIT homeChanged();
    }
}

void OrdersModel::setAccount(MyAccountController *account)
{
    if (replaceDependency(m_account, account)) {
        Q_EMIT accountChanged();
    }
}
