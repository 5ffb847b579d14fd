#include "controllers/categories_controller.h"

#include "core/locator.h"
#include "core/qml_singleton.h"

CategoriesController *CategoriesController::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(Locator::get<CategoriesController>());
}

void CategoriesController::setLoading(bool v)
{
    if (m_loading != v) {
        m_loading = v;
        Q_EMIT loadingChanged();
    }
}
