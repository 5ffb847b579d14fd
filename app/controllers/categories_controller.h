#pragma once

#include "core/json.h"
#include "models/category_rows.h"
#include "services/envelope.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The category tree of the categories tab, loaded once per run: until one load succeeds,
// every visit to the tab tries again; afterwards the loaded tree is shown. The last good tree
// is also kept on disk: it shows at once on the next run while the shop's own is asked for,
// and stays, with `offline` set, when the shop cannot be reached.
class CategoriesController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
    Q_PROPERTY(ValueRows *blocks READ blocks CONSTANT)
    Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)

public:
    explicit CategoriesController(QObject *parent = nullptr) : QObject(parent) {}

    [[nodiscard]] bool loading() const { return m_loading; }
    void setLoading(bool v);

    [[nodiscard]] bool offline() const { return m_offline; }
    [[nodiscard]] bool fetching() const { return m_fetching; }

    [[nodiscard]] const Json &categories() const { return m_categories; }
    void setCategories(Json list);

    // The tree as the tab shows it, read when the tree arrives.
    [[nodiscard]] RowsOf<CategoryBlock> *blocks() { return &m_blocks; }

    // Loads the tree unless it is loaded or a load is under way. Hands back the answer (a
    // transport error when offline) for the screen to report; nullopt when nothing was asked.
    QCoro::Task<std::optional<Result>> load();

Q_SIGNALS:
    void loadingChanged();
    void categoriesChanged();
    void offlineChanged();
    void fetchingChanged();

private:
    void setOffline(bool v);
    void setFetching(bool v);

    Json m_categories = Json::array();
    RowsOf<CategoryBlock> m_blocks;
    bool m_loading = true;
    bool m_fetching = false;
    bool m_fresh = false;
    bool m_storedRead = false;
    bool m_offline = false;
};
