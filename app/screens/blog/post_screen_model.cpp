/*
 * Backs the post page. QML sets postId, and fetch, overriding ScreenLoad's, asks for the post. It
 * builds the PostInfo and the further-posts rows from one answer and then emits postChanged. share
 * and openComments do nothing until there is a short link or an id, and openPost pushes another
 * post screen.
 */
#include "screens/blog/post_screen_model.h"

#include "core/config.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "models/server_lists.h"
#include "platform/platform_services.h"
#include "screens/common/ask.h"
#include "services/basic_service.h"
#include "screens/common/show_failure.h"

#include <QPointer>

PostScreenModel::PostScreenModel(QObject *parent)
    : ScreenLoad(parent)
{
}

void PostScreenModel::setPostId(const QString &id)
{
    if (m_postId != id) {
        m_postId = id;
        Q_EMIT postIdChanged();
    }
}

void PostScreenModel::share() const
{
    if (!m_post.shortLink.isEmpty()) {
        PlatformServices::share(m_post.shortLink);
    }
}

void PostScreenModel::openComments() const
{
    if (!m_postId.isEmpty()) {
        Navigator::instance()->push(Screen::PostComments, {{QStringLiteral("id"), m_postId}});
    }
}

void PostScreenModel::openPost(const QVariant &id)
{
    // Taking a QVariant lets QML pass the id as a number or as text, and an empty result pushes
    // nothing.
    const QString text = id.toString();
    if (!text.isEmpty()) {
        Navigator::instance()->push(Screen::Post, {{QStringLiteral("id"), text}});
    }
}

QCoro::Task<bool> PostScreenModel::fetch()
{
    const auto call = [this] { return BasicService::getPostInfo(m_postId); };
    // An empty answer, or one that showFailure reports, ends the fetch with false and leaves the
    // shown post as it was.
    const auto answer = co_await ask(this, call);
    if (!answer || showFailure(*answer)) {
        co_return false;
    }
    const Result &r = *answer;
    const auto post = Post::fromJson(json::at(r->data(), "post"));
    if (!post) {
        // A post without its title or link cannot be shown.
        errorSnack(word(QStringLiteral("site_error")));
        co_return false;
    }
    // postChanged is emitted once, after both the post and the further posts are replaced.
    m_post = PostInfo::read(*post, Config::isFa());
    m_morePosts.reset(readPostSummaries(listAt(r->data(), "more_posts")));
    Q_EMIT postChanged();
    co_return true;
}
