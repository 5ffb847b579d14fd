#include "screens/profile/list_notifications_model.h"

#include "screens/common/ask.h"
#include "services/myaccount_service.h"
#include "screens/common/show_failure.h"

namespace {

// Built outside the coroutine: GCC mishandles braced lists of literals inside one. Entries
// that are not objects are left out: there is nothing to show for them.
std::vector<ShopNotification> entries(const Json &data)
{
    std::vector<ShopNotification> out;
    for (const Json &n : json::at(data, "list")) {
        if (n.is_object()) {
            out.push_back({json::text(n, "title"), json::text(n, "content")});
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
    // The same list again keeps the rows on screen as they are.
    if (auto rows = entries((*r)->data()); rows != m_list.rows()) {
        m_list.reset(std::move(rows));
    }
    co_return true;
}
