/*
 * Fetches the account summary into MyAccountController, which also answers every read here.
 * ensureLoaded starts load only when the store is not marked loaded and no fetch is running. load
 * takes a ticket from m_latest and drops its answer when a newer ticket or a change of person came
 * in meanwhile. A login change clears the store and its loaded flag, so the next ensureLoaded
 * fetches again.
 */
#include "screens/profile/account_summary.h"

#include "controllers/auth_controller.h"
#include "controllers/myaccount_controller.h"

#include <QPointer>

AccountSummary::AccountSummary(MyAccountController &store, AuthController &auth, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    // A login change is handled as a change of person; the store's own signals are passed on as
    // they are.
    connect(&auth, &AuthController::isLoginChanged, this, &AccountSummary::personChanged);
    connect(&store, &MyAccountController::summaryChanged, this, &AccountSummary::summaryChanged);
    connect(&store, &MyAccountController::ordersChanged, this, &AccountSummary::ordersChanged);
    connect(&store, &MyAccountController::walletChanged, this, &AccountSummary::walletChanged);
}

bool AccountSummary::isLoaded() const
{
    return m_store.loaded();
}

void AccountSummary::ensureLoaded()
{
    if (!isLoaded() && !m_loading) {
        load();
    }
}

void AccountSummary::personChanged()
{
    // Dropping the ticket makes a fetch still in flight discard its answer, and clearing m_loading
    // lets ensureLoaded start a new one at once.
    m_latest.drop();
    m_loading = false;
    m_store.setLoaded(false);
    m_store.clearSummary();
}

QCoro::Task<> AccountSummary::load()
{
    QPointer self(this);
    m_loading = true;
    const quint64 ticket = m_latest.next();
    Result r = co_await m_store.getInitDataMyaccount();
    if (!self || !m_latest.isCurrent(ticket)) {
        co_return;
    }
    m_loading = false;
    if (r && r->ok()) {
        apply(r->data());
        m_store.setLoaded(true);
        co_return;
    }
    m_lastFailure = std::move(r);
    Q_EMIT loadFailed();
}

void AccountSummary::apply(const Json &data)
{
    m_store.setSummary(data);
}

void AccountSummary::setOrders(Json orders)
{
    m_store.setOrders(std::move(orders));
}

void AccountSummary::setWallet(Json wallet)
{
    m_store.setWallet(std::move(wallet));
}

const Json &AccountSummary::wallet() const { return m_store.wallet(); }
const Json &AccountSummary::contactus() const { return m_store.contactus(); }
const Json &AccountSummary::media() const { return m_store.media(); }
const Json &AccountSummary::orders() const { return m_store.orders(); }
const Json &AccountSummary::slides() const { return m_store.slides(); }
QString AccountSummary::heightSlider() const { return m_store.heightSlider(); }
const Json &AccountSummary::offers() const { return m_store.offers(); }
