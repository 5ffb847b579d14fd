/*
 * Loads the category tree for the categories tab and turns it into display blocks. load() first
 * shows the tree kept on disk, once per run, and then tests connectivity. It asks the shop only
 * when the device is online and stores each good answer back to disk. The loading, fetching and
 * offline flags tell the screen what it is showing.
 */
#include "controllers/categories_controller.h"

#include "core/helpers.h"
#include "services/home_service.h"
#include "services/startup_store.h"

#include <QPointer>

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
    // Blocks are rebuilt from the stored list on every set, so blocks always match categories.
    m_blocks.reset(readCategoryBlocks(m_categories));
    Q_EMIT categoriesChanged();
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
    // A second call while a fetch is under way, or after one success, returns nullopt without
    // asking again.
    if (m_fresh || m_fetching) {
        co_return std::nullopt;
    }
    // The disk copy is read at most once per run; only an array replaces the tree and clears
    // loading.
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
    // The controller may be destroyed while awaiting; then no member is touched.
    if (!self) {
        co_return std::nullopt;
    }
    // Preset to an offline error so no request is sent when the connectivity test fails.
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
