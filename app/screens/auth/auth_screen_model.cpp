/*
 * Derives the account tab's state from the AuthController: which screen shows, whether the user is
 * signed in, and whether the drawer is offered.
 */
#include "screens/auth/auth_screen_model.h"

#include "controllers/auth_controller.h"
#include "screens/common/dependency.h"

AuthScreenModel::AuthScreenModel(QObject *parent)
    : QObject(parent)
{
}

void AuthScreenModel::setAuth(AuthController *auth)
{
    // Both auth signals feed signedInChanged, which is the one notifier of all three derived
    // properties.
    const auto wire = [this, auth] {
        connect(auth, &AuthController::isLoginChanged, this, &AuthScreenModel::signedInChanged);
        connect(auth, &AuthController::requireAuthAppChanged, this, &AuthScreenModel::signedInChanged);
    };
    if (!rewire(this, m_auth, auth, wire)) {
        return;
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
    // With no controller there is no drawer. With one, guests get it only when the shop does not
    // require sign-in.
    return m_auth && (!m_auth->requireAuthApp() || m_auth->isLogin());
}
