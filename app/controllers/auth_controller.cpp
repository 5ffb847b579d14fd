#include "controllers/auth_controller.h"

#include "controllers/home_controller.h"
#include "core/locator.h"
#include "core/qml_singleton.h"

AuthController::AuthController(QObject *parent)
    : QObject(parent)
{
    const auto *home = Locator::get<HomeController>();
    loginButtonText = home->word(QStringLiteral("text_login_btn"));
    codeButtonText = home->word(QStringLiteral("code_verifcation_btn"));
}

AuthController *AuthControllerForeign::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(Locator::get<AuthController>());
}

template<class T>
static bool assign(T &field, T value)
{
    if (field == value) {
        return false;
    }
    field = std::move(value);
    return true;
}

void AuthController::setIsLogin(bool v)
{
    if (assign(m_isLogin, v)) {
        Q_EMIT isLoginChanged();
    }
}

void AuthController::setReqAuthApp(bool v)
{
    if (assign(m_reqAuthApp, v)) {
        Q_EMIT reqAuthAppChanged();
    }
}

void AuthController::setDisRegister(bool v)
{
    if (assign(m_disRegister, v)) {
        Q_EMIT disRegisterChanged();
    }
}

void AuthController::setShowPassword(bool v)
{
    if (assign(m_showPassword, v)) {
        Q_EMIT showPasswordChanged();
    }
}

void AuthController::setUser(Json map)
{
    user = map.is_object() ? std::move(map) : Json::object();
    Q_EMIT userChanged();
    // Whether prices show depends on the user's roles.
    if (Locator::isCreated<HomeController>()) {
        Q_EMIT Locator::get<HomeController>()->showAddToCartChanged();
    }
}
