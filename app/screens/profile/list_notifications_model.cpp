#include "screens/profile/list_notifications_model.h"

#include "core/helpers.h"
#include "services/myaccount_service.h"
#include "screens/common/show_failure.h"

#include <QPointer>

namespace {

// Built outside the coroutine: GCC mishandles braced lists of literals inside one.
QVariantList entries(const Json &data)
{
    QVariantList out;
    for (const Json &n : json::at(data, "list")) {
        if (n.is_object()) {
            out << QVariantMap{{QStringLiteral("title"), json::text(n, "title")},
                               {QStringLiteral("content"), json::text(n, "content")}};
        }
    }
    return out;
}

} // namespace

void ListNotificationsModel::load()
{
    if (!m_refreshing) {
        fetch();
    }
}

QCoro::Task<> ListNotificationsModel::fetch()
{
    QPointer self(this);
    setRefreshing(true);
    if (m_state == Failed) {
        setState(Loading);
    }
    const bool online = co_await isInternetConnetcted();
    if (!self) {
        co_return;
    }
    if (!online) {
        setRefreshing(false);
        errorSnack(word(QStringLiteral("internet_req")));
        if (m_state != Loaded) {
            setState(Failed);
        }
        co_return;
    }
    const Result r = co_await MyaccountService::Notifications();
    if (!self) {
        co_return;
    }
    setRefreshing(false);
    if (showFailure(r)) {
        // A failed pull keeps the list that is shown.
        if (m_state != Loaded) {
            setState(Failed);
        }
        co_return;
    }
    m_list = entries(r->data());
    Q_EMIT listChanged();
    setState(Loaded);
}

void ListNotificationsModel::setState(State s)
{
    if (m_state != s) {
        m_state = s;
        Q_EMIT stateChanged();
    }
}

void ListNotificationsModel::setRefreshing(bool v)
{
    if (m_refreshing != v) {
        m_refreshing = v;
        Q_EMIT refreshingChanged();
    }
}
