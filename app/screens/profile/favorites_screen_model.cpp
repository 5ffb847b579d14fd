/*
 * Loads the shopper's favourite products for ScreenLoad. fetch asks the account controller for
 * favourites without a connectivity test and replaces the product list with the answer. setAccount
 * swaps the controller and signals only on a change.
 */
#include "screens/profile/favorites_screen_model.h"

#include "controllers/myaccount_controller.h"
#include "screens/common/ask.h"
#include "screens/common/show_failure.h"
#include "screens/common/dependency.h"

FavoritesScreenModel::FavoritesScreenModel(QObject *parent)
    : ScreenLoad(parent)
    , m_products(this)
{
}

QCoro::Task<bool> FavoritesScreenModel::fetch()
{
    // Sent without a connectivity test: an offline phone learns it from the failure.
    if (unset(this, m_account, "account")) {
        co_return false;
    }
    // Captures the controller pointer held at this moment, not the member.
    const auto call = [account = m_account] { return account->getFavorites(); };
    const auto r = co_await ask(this, call, nullptr,
                                NetworkTest::None);
    if (!r || showFailure(*r)) {
        co_return false;
    }
    const Json &data = (*r)->data();
    // A payload that is not an array empties the list, so stale products are not kept.
    m_products.replace(data.is_array() ? data : Json::array());
    co_return true;
}

void FavoritesScreenModel::setAccount(MyAccountController *account)
{
    if (replaceDependency(m_account, account)) {
        Q_EMIT accountChanged();
    }
}
