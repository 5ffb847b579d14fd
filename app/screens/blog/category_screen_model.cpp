/*
 * Loads one blog category by catId and fills its name, its Persian count text, its sub-categories
 * and its posts from a single answer. openChild pushes another instance of the same screen for a
 * sub-category.
 */
#include "screens/blog/category_screen_model.h"

#include "core/config.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "models/server_lists.h"
#include "screens/common/ask.h"
#include "services/basic_service.h"
#include "screens/common/show_failure.h"

#include <QPointer>

CategoryScreenModel::CategoryScreenModel(QObject *parent)
    : ScreenLoad(parent)
{
}

void CategoryScreenModel::setCatId(const QString &id)
{
    if (m_catId != id) {
        m_catId = id;
        Q_EMIT catIdChanged();
    }
}

void CategoryScreenModel::setLayout(PostLayout layout)
{
    if (m_layout != layout) {
        m_layout = layout;
        Q_EMIT layoutChanged();
    }
}

void CategoryScreenModel::openChild(const QVariant &id)
{
    const QString text = id.toString();
    if (!text.isEmpty()) {
        Navigator::instance()->push(Screen::BlogCategory, {{QStringLiteral("id"), text}});
    }
}

QCoro::Task<bool> CategoryScreenModel::fetch()
{
    // m_catId is read when the call runs, so catId must be set before fetch starts.
    const auto call = [this] { return BasicService::getPostInCat(m_catId); };
    const auto r = co_await ask(this, call);
    if (!r || showFailure(*r)) {
        co_return false;
    }
    const Json &data = (*r)->data();
    m_name = json::text(data, "name");
    m_countText = Config::isFa() ? json::text(data, "count_posts") + QStringLiteral(" نوشته ") : QString();
    m_children.reset(readBlogCategories(listAt(data, "list_cat_child"), false));
    m_posts.reset(readPostSummaries(listAt(data, "list_posts")));
    // A single dataChanged, emitted after every field is set, refreshes name and countText
    // together, and the two row models reset themselves.
    Q_EMIT dataChanged();
    co_return true;
}
