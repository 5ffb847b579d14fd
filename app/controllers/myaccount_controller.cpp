#include "controllers/myaccount_controller.h"

#include "core/locator.h"
#include "core/qml_singleton.h"

MyAccountController *MyAccountController::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(Locator::get<MyAccountController>());
}

void MyAccountController::setLoaded(bool v)
{
    if (m_loaded != v) {
        m_loaded = v;
        Q_EMIT loadedChanged();
    }
}
