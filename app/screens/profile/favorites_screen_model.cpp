#include "screens/profile/favorites_screen_model.h"

#include "controllers/myaccount_controller.h"
#include "core/locator.h"
#include "screens/common/show_failure.h"

#include <QPointer>

FavoritesScreenModel::FavoritesScreenModel(QObject *parent)
    : QObject(parent)
    , m_products(this)
{
}

void FavoritesScreenModel::start()
{
    if (!m_busy) {
        load();
    }
}

QCoro::Task<> FavoritesScreenModel::load()
{
    QPointer self(this);
    m_busy = true;
    setState(Loading);
    const Result r = co_await Locator::get<MyAccountController>()->getFavorites();
    if (!self) {
        co_return;
    }
    m_busy = false;
    if (showFailure(r)) {
        setState(Failed);
        co_return;
    }
    m_products.replace(r->data().is_array() ? r->data() : Json::array());
    setState(Loaded);
}

void FavoritesScreenModel::setState(State s)
{
    if (m_state != s) {
        m_state = s;
        Q_EMIT stateChanged();
    }
}
