#include "screens/category_screen/categories_screen_model.h"

#include "controllers/categories_controller.h"
#include "core/navigator.h"
#include "screens/common/dependency.h"
#include "screens/common/show_failure.h"

#include <QPointer>

CategoriesScreenModel::CategoriesScreenModel(QObject *parent)
    : QObject(parent)
{
}

void CategoriesScreenModel::setCategories(CategoriesController *categories)
{
    const auto wire = [this, categories] {
        connect(categories, &CategoriesController::loadingChanged, this, &CategoriesScreenModel::loadingChanged);
        connect(categories, &CategoriesController::offlineChanged, this, &CategoriesScreenModel::offlineChanged);
        connect(categories, &CategoriesController::fetchingChanged, this, &CategoriesScreenModel::busyChanged);
    };
    if (!rewire(this, m_categories, categories, wire)) {
        return;
    }
    Q_EMIT categoriesChanged();
    Q_EMIT loadingChanged();
    Q_EMIT blocksChanged();
    Q_EMIT offlineChanged();
    Q_EMIT busyChanged();
}

bool CategoriesScreenModel::offline() const
{
    return m_categories && m_categories->offline();
}

bool CategoriesScreenModel::busy() const
{
    return m_categories && m_categories->fetching();
}

// The skeleton shows until a controller with a tree is there.
bool CategoriesScreenModel::loading() const
{
    return !m_categories || m_categories->loading();
}

ValueRows *CategoriesScreenModel::blocks() const
{
    return m_categories ? m_categories->blocks() : nullptr;
}

void CategoriesScreenModel::start()
{
    if (!unset(this, m_categories, "categories")) {
        load();
    }
}

void CategoriesScreenModel::retry()
{
    if (unset(this, m_categories, "categories")) {
        return;
    }
    setFailed(false);
    load();
}

void CategoriesScreenModel::setFailed(bool failed)
{
    if (m_failed != failed) {
        m_failed = failed;
        Q_EMIT failedChanged();
    }
}

QCoro::Task<> CategoriesScreenModel::load()
{
    QPointer self(this);
    const std::optional<Result> answer = co_await m_categories->load();
    if (self && answer) {
        if (!loading()) {
            // A tree shows: a failure leaves the one kept from the last run, and the offline
            // notice says so.
            setFailed(false);
            co_return;
        }
        showFailure(*answer);
        // An answer of the wrong shape shows no message of its own, but leaves no tree either.
        setFailed(loading());
    }
}

void CategoriesScreenModel::openCategory(const QString &id)
{
    Navigator::instance()->push(Screen::SubCategory, {{QStringLiteral("id"), id}});
}
