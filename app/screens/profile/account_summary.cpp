#include "screens/profile/account_summary.h"

#include "controllers/auth_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/locator.h"

#include <QPointer>

namespace {

MyAccountController *store()
{
    return Locator::get<MyAccountController>();
}

} // namespace

AccountSummary::AccountSummary(QObject *parent)
    : QObject(parent)
{
    auto *account = store();
    connect(Locator::get<AuthController>(), &AuthController::isLoginChanged, this, &AccountSummary::personChanged);
    connect(account, &MyAccountController::summaryChanged, this, &AccountSummary::summaryChanged);
    connect(account, &MyAccountController::ordersChanged, this, &AccountSummary::ordersChanged);
    connect(account, &MyAccountController::walletChanged, this, &AccountSummary::walletChanged);
}

AccountSummary *AccountSummary::instance()
{
    return Locator::get<AccountSummary>();
}

bool AccountSummary::isLoaded() const
{
    return store()->loaded();
}

void AccountSummary::ensureLoaded()
{
    if (!isLoaded() && !m_loading) {
        load();
    }
}

void AccountSummary::personChanged()
{
    m_latest.drop();
    m_loading = false;
    store()->setLoaded(false);
    store()->clearSummary();
}

QCoro::Task<> AccountSummary::load()
{
    QPointer self(this);
    m_loading = true;
    const quint64 ticket = m_latest.next();
    Result r = co_await store()->getInitDataMyaccount();
    if (!self || !m_latest.isCurrent(ticket)) {
        co_return;
    }
    m_loading = false;
    if (r && r->ok()) {
        apply(r->data());
        store()->setLoaded(true);
        co_return;
    }
    m_lastFailure = std::move(r);
    Q_EMIT loadFailed();
}

void AccountSummary::apply(const Json &data)
{
    store()->setSummary(data);
}

void AccountSummary::setOrders(Json orders)
{
    store()->setOrders(std::move(orders));
}

void AccountSummary::setWallet(Json wallet)
{
    store()->setWallet(std::move(wallet));
}

const Json &AccountSummary::wallet() const { return store()->wallet(); }
const Json &AccountSummary::contactus() const { return store()->contactus(); }
const Json &AccountSummary::media() const { return store()->media(); }
const Json &AccountSummary::orders() const { return store()->orders(); }
const Json &AccountSummary::slides() const { return store()->slides(); }
QString AccountSummary::heightSlider() const { return store()->heightSlider(); }
const Json &AccountSummary::offers() const { return store()->offers(); }
