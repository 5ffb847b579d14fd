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

QString CategoryScreenModel::countText() const
{
    return Config::isFa() ? json::text(m_data, "count_posts") + QStringLiteral(" نوشته ") : QString();
}

QVariantList CategoryScreenModel::children() const
{
    QVariantList out;
    for (const Json &c : listAt(m_data, "list_cat_child")) {
        out << QVariantMap{{QStringLiteral("id"), json::text(c, "id")},
                           {QStringLiteral("name"), json::text(c, "name")},
                           {QStringLiteral("img"), json::text(c, "img")}};
    }
    return out;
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
    const auto call = [this] { return BasicService::getPostInCat(m_catId); };
    const auto r = co_await ask(this, call);
    if (!r || showFailure(*r)) {
        co_return false;
    }
    const Json &data = (*r)->data();
    m_data = data.is_object() ? data : Json::object();
    m_posts = json::toVariant(listAt(m_data, "list_posts")).toList();
    Q_EMIT dataChanged();
    co_return true;
}
