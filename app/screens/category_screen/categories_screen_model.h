#pragma once

#include "models/value_rows.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class CategoriesController;

// The categories tab. The tree itself belongs to CategoriesController, so it outlives the tab.
class CategoriesScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CategoriesController *categories READ categories WRITE setCategories NOTIFY categoriesChanged REQUIRED)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // The controller's blocks of categories (CategoryBlock rows); none while it is unset.
    Q_PROPERTY(ValueRows *blocks READ blocks NOTIFY blocksChanged)
    // The last load brought no tree: the skeleton stays and a button tries again.
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)
    // The tree kept from the last run shows, and the shop could not be reached for its own.
    Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit CategoriesScreenModel(QObject *parent = nullptr);

    [[nodiscard]] CategoriesController *categories() const { return m_categories; }
    void setCategories(CategoriesController *categories);

    [[nodiscard]] bool loading() const;
    [[nodiscard]] ValueRows *blocks() const;
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] bool offline() const;
    [[nodiscard]] bool busy() const;

    // Each time the tab is shown.
    Q_INVOKABLE void start();
    Q_INVOKABLE void openCategory(const QString &id);
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void categoriesChanged();
    void loadingChanged();
    void blocksChanged();
    void failedChanged();
    void offlineChanged();
    void busyChanged();

private:
    QCoro::Task<> load();
    void setFailed(bool failed);

    bool m_failed = false;
    CategoriesController *m_categories = nullptr;
};
