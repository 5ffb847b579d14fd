#include "screens/category_screen/categories_screen_model.h"

#include "controllers/categories_controller.h"
#include "core/locator.h"
#include "core/navigator.h"
#include "screens/common/show_failure.h"

#include <QPointer>

CategoriesScreenModel::CategoriesScreenModel(QObject *parent)
    : QObject(parent)
{
    auto *controller = Locator::get<CategoriesController>();
    connect(controller, &CategoriesController::loadingChanged, this, &CategoriesScreenModel::loadingChanged);
    connect(controller, &CategoriesController::categoriesChanged, this, &CategoriesScreenModel::blocksChanged);
    connect(controller, &CategoriesController::offlineChanged, this, &CategoriesScreenModel::offlineChanged);
    connect(controller, &CategoriesController::fetchingChanged, this, &CategoriesScreenModel::busyChanged);
}

bool CategoriesScreenModel::offline() const
{
    return Locator::get<CategoriesController>()->offline();
}

bool CategoriesScreenModel::busy() const
{
    return Locator::get<CategoriesController>()->fetching();
}

bool CategoriesScreenModel::loading() const
{
    return Locator::get<CategoriesController>()->loading();
}

QVariantList CategoriesScreenModel::blocks() const
{
    return Locator::get<CategoriesController>()->blocks();
}

void CategoriesScreenModel::start()
{
    load();
}

void CategoriesScreenModel::retry()
{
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
    const std::optional<Result> answer = co_await Locator::get<CategoriesController>()->load();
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
    Navigator::instance()->push(QStringLiteral("SubCategory"), {{QStringLiteral("id"), id}});
}
