#include "screens/auth/auth_screen_model.h"

#include "controllers/auth_controller.h"
#include "screens/common/dependency.h"

AuthScreenModel::AuthScreenModel(QObject *parent)
    : QObject(parent)
{
}

void AuthScreenModel::setAuth(AuthController *auth)
{
    if (m_auth == auth) {
        return;
    }
    if (m_auth) {
        disconnect(m_auth, nullptr, this, nullptr);
    }
    m_auth = auth;
    if (auth) {
        connect(auth, &AuthController::isLoginChanged, this, &AuthScreenModel::signedInChanged);
        connect(auth, &AuthController::requireAuthAppChanged, this, &AuthScreenModel::signedInChanged);
    }
    Q_EMIT authChanged();
    Q_EMIT signedInChanged();
}

bool AuthScreenModel::signedIn() const
{
    return m_auth && m_auth->isLogin();
}

Screen AuthScreenModel::body() const
{
    return signedIn() ? Screen::Profile : Screen::Login;
}

bool AuthScreenModel::drawerAttached() const
{
    return m_auth && (!m_auth->requireAuthApp() || m_auth->isLogin());
}
