#pragma once

#include "core/json.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The category tree of the categories tab, loaded once per run: until one load succeeds,
// every visit to the tab tries again; afterwards the stored tree is shown.
class CategoriesController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool loading READ loading WRITE setLoading NOTIFY loadingChanged)
    Q_PROPERTY(QVariantList blocks READ blocks NOTIFY categoriesChanged)

public:
    using QObject::QObject;
    static CategoriesController *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] bool loading() const { return m_loading; }
    void setLoading(bool v);

    Json categories = Json::array();
    void setCategories(Json list);

    // One block per top-level category, in the server's order: {id, name, viewAll, tiles},
    // where the tiles are its children, or the category itself when it has none.
    [[nodiscard]] QVariantList blocks() const;

    // Loads the tree unless it is loaded or a load is under way.
    QCoro::Task<> load();

Q_SIGNALS:
    void loadingChanged();
    void categoriesChanged();

private:
    bool m_loading = true;
    bool m_fetching = false;
};
