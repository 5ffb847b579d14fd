#include "screens/profile/account_summary.h"

#include "controllers/myaccount_controller.h"
#include "core/locator.h"

#include <QPointer>

namespace {

Json objectOrEmpty(const Json &j)
{
    return j.is_object() ? j : Json::object();
}

} // namespace

AccountSummary *AccountSummary::instance()
{
    return Locator::get<AccountSummary>();
}

bool AccountSummary::isLoaded() const
{
    return Locator::get<MyAccountController>()->loaded();
}

void AccountSummary::ensureLoaded()
{
    if (!isLoaded() && !m_loading) {
        load();
    }
}

QCoro::Task<> AccountSummary::load()
{
    QPointer self(this);
    m_loading = true;
    Result r = co_await Locator::get<MyAccountController>()->getInitDataMyaccount();
    if (!self) {
        co_return;
    }
    m_loading = false;
    if (r && r->ok()) {
        apply(r->data());
        Locator::get<MyAccountController>()->setLoaded(true);
        co_return;
    }
    m_lastFailure = std::move(r);
    Q_EMIT loadFailed();
}

void AccountSummary::apply(const Json &data)
{
    m_wallet = objectOrEmpty(json::at(data, "wallet"));
    m_contactus = objectOrEmpty(json::at(data, "contactus"));
    m_media = objectOrEmpty(json::at(data, "media"));
    m_orders = objectOrEmpty(json::at(data, "orders"));
    const Json &slides = json::at(data, "slides");
    m_slides = slides.is_array() ? slides : Json::array();
    const Json &height = json::at(data, "height_slider");
    m_heightSlider = height.is_null() ? QStringLiteral("null") : json::text(height);
    const Json &offers = json::at(data, "offers");
    m_offers = offers.is_object() && !offers.empty() ? offers : Json::object();
    Q_EMIT summaryChanged();
    Q_EMIT walletChanged();
    Q_EMIT ordersChanged();
}

void AccountSummary::setOrders(Json orders)
{
    m_orders = objectOrEmpty(orders);
    Q_EMIT ordersChanged();
}

void AccountSummary::setWallet(Json wallet)
{
    m_wallet = objectOrEmpty(wallet);
    Q_EMIT walletChanged();
}
