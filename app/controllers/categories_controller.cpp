#include "controllers/categories_controller.h"

#include "core/helpers.h"
#include "models/server_lists.h"
#include "services/home_service.h"
#include "services/startup_store.h"

#include <QPointer>
#include <QVariantMap>


void CategoriesController::setLoading(bool v)
{
    if (m_loading != v) {
        m_loading = v;
        Q_EMIT loadingChanged();
    }
}

void CategoriesController::setCategories(Json list)
{
    m_categories = list.is_array() ? std::move(list) : Json::array();
    Q_EMIT categoriesChanged();
}

namespace {
QVariantMap tile(const Json &category)
{
    return {{QStringLiteral("id"), json::text(category, "id")},
            {QStringLiteral("name"), json::text(category, "name")},
            {QStringLiteral("image"), json::text(category, "image")},
            {QStringLiteral("count"),
             QStringLiteral("+ %1 %2").arg(json::text(category, "quantity"), word(QStringLiteral("item")))}};
}
} // namespace

QVariantList CategoriesController::blocks() const
{
    QVariantList out;
    for (const Json &category : m_categories) {
        if (!category.is_object()) {
            continue;
        }
        QVariantList tiles;
        for (const Json &child : listAt(category, "children")) {
            if (child.is_object()) {
                tiles << tile(child);
            }
        }
        const bool hasChildren = !tiles.isEmpty();
        if (!hasChildren) {
            tiles << tile(category);
        }
        out << QVariantMap{{QStringLiteral("id"), json::text(category, "id")},
                           {QStringLiteral("name"), json::text(category, "name")},
                           {QStringLiteral("viewAll"), hasChildren},
                           {QStringLiteral("tiles"), tiles}};
    }
    return out;
}

void CategoriesController::setOffline(bool v)
{
    if (m_offline != v) {
        m_offline = v;
        Q_EMIT offlineChanged();
    }
}

void CategoriesController::setFetching(bool v)
{
    if (m_fetching != v) {
        m_fetching = v;
        Q_EMIT fetchingChanged();
    }
}

QCoro::Task<std::optional<Result>> CategoriesController::load()
{
    if (m_fresh || m_fetching) {
        co_return std::nullopt;
    }
    if (!m_storedRead) {
        m_storedRead = true;
        if (std::optional<Json> stored = StartupStore::load(StartupStore::Categories); stored && stored->is_array()) {
            setCategories(std::move(*stored));
            setLoading(false);
        }
    }
    setFetching(true);
    QPointer self(this);
    const bool online = co_await isInternetConnected();
    if (!self) {
        co_return std::nullopt;
    }
    Result r = TransportError{TransportError::Offline, {}, {}};
    if (online) {
        r = co_await HomeService::getCategories();
        if (!self) {
            co_return std::nullopt;
        }
    }
    setFetching(false);
    // Not a tree: treated like a failed load, tried again on the next visit.
    if (r && r->ok() && r->data().is_array()) {
        m_fresh = true;
        // The same tree again leaves the tab as it is, scrolled where it was.
        if (r->data() != m_categories) {
            setCategories(r->data());
        }
        StartupStore::save(StartupStore::Categories, m_categories);
        setLoading(false);
        setOffline(false);
    } else if (!m_loading) {
        setOffline(true);
    }
    co_return std::optional<Result>(std::move(r));
}
