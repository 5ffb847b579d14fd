/*
 * Backs the blog front. The categories come from a fetch through the post-categories call, while
 * the latest posts are read from the HomeController rather than fetched. The constructor ties
 * homeChanged to readLastPosts, so setting or replacing home rebuilds that list, and a null home
 * empties it.
 */
#include "screens/blog/blog_screen_model.h"

#include "controllers/home_controller.h"
#include "core/config.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "models/server_lists.h"
#include "screens/common/ask.h"
#include "services/basic_service.h"
#include "screens/common/dependency.h"
#include "screens/common/show_failure.h"

#include <QPointer>

BlogScreenModel::BlogScreenModel(QObject *parent)
    : ScreenLoad(parent)
    , m_title(word(QStringLiteral("blog_text")))
{
    connect(this, &BlogScreenModel::homeChanged, this, &BlogScreenModel::readLastPosts);
}

void BlogScreenModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        Q_EMIT homeChanged();
    }
}

void BlogScreenModel::readLastPosts()
{
    m_lastPosts.reset(m_home ? readPostSummaries(m_home->lastPosts()) : std::vector<PostSummary>());
}

void BlogScreenModel::openCategory(const QVariant &id)
{
    const QString text = id.toString();
    if (!text.isEmpty()) {
        Navigator::instance()->push(Screen::BlogCategory, {{QStringLiteral("id"), text}});
    }
}

QCoro::Task<bool> BlogScreenModel::fetch()
{
    const auto call = [] { return BasicService::getPostCatsInfo(); };
    const auto r = co_await ask(this, call);
    if (!r || showFailure(*r)) {
        co_return false;
    }
    // Post counts are added only when Config::isFa() is true.
    m_categories.reset(readBlogCategories(listAt((*r)->data(), "list_cat"), Config::isFa()));
    co_return true;
}
