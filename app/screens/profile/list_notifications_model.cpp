#include "screens/profile/list_notifications_model.h"

#include "screens/common/ask.h"
#include "services/myaccount_service.h"
#include "screens/common/show_failure.h"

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

QCoro::Task<bool> ListNotificationsModel::fetch()
{
    const auto call = [] { return MyAccountService::notifications(); };
    const auto r = co_await ask(this, call);
    // A failed pull keeps the list that is shown.
    if (!r || showFailure(*r)) {
        co_return false;
    }
    m_list = entries((*r)->data());
    Q_EMIT listChanged();
    co_return true;
}
