#include "screens/auth/auth_screen_model.h"

#include "controllers/auth_controller.h"
#include "core/locator.h"

AuthScreenModel::AuthScreenModel(QObject *parent)
    : QObject(parent)
{
    auto *auth = Locator::get<AuthController>();
    connect(auth, &AuthController::isLoginChanged, this, &AuthScreenModel::signedInChanged);
    connect(auth, &AuthController::requireAuthAppChanged, this, &AuthScreenModel::signedInChanged);
}

bool AuthScreenModel::signedIn()
{
    return Locator::get<AuthController>()->isLogin();
}

QString AuthScreenModel::body() const
{
    return signedIn() ? QStringLiteral("ProfileScreen") : QStringLiteral("LoginScreen");
}

bool AuthScreenModel::drawerAttached()
{
    const auto *auth = Locator::get<AuthController>();
    return !auth->requireAuthApp() || auth->isLogin();
}
