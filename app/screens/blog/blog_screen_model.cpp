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
}

void BlogScreenModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        Q_EMIT homeChanged();
    }
}

QVariantList BlogScreenModel::lastPosts() const
{
    return m_home ? json::toVariant(m_home->lastPosts()).toList() : QVariantList();
}

QVariantList BlogScreenModel::categories() const
{
    const bool fa = Config::isFa();
    QVariantList out;
    for (const Json &c : m_categories) {
        out << QVariantMap{{QStringLiteral("id"), json::text(c, "id")},
                           {QStringLiteral("name"), json::text(c, "name")},
                           {QStringLiteral("img"), json::text(c, "img")},
                           {QStringLiteral("countText"),
                            fa ? QStringLiteral("شامل ") + json::text(c, "count") + QStringLiteral(" نوشته") : QString()}};
    }
    return out;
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
    m_categories = listAt((*r)->data(), "list_cat");
    Q_EMIT categoriesChanged();
    co_return true;
}
