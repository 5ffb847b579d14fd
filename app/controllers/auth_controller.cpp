/*
 * Keeps the shop's sign-in state for the app: whether someone is signed in, that person's user
 * map, the start-up sign-in settings and the texts of the sign-in buttons. Each setter writes its
 * field and notifies QML through the matching change signal. signIn and signOut are the two paths
 * that change the session as a whole: they write or remove the stored user token, then update the
 * map and the flag. After that they emit signedIn or signedOut for the controllers that hold the
 * person's data.
 */
#include "controllers/auth_controller.h"

#include "core/shop_data.h"
#include "platform/platform.h"

AuthController::AuthController(QObject *parent)
    : QObject(parent)
{
    // Only the login and code button texts are seeded here, from the shop's words; the password
    // button text starts empty until setPasswordButtonText is called.
    const ShopData &shop = ShopData::instance();
    m_loginButtonText = shop.word(QStringLiteral("text_login_btn"));
    m_codeButtonText = shop.word(QStringLiteral("code_verifcation_btn"));
}


// Writes only on a real change and reports it, so each setter emits at most once per change:
// setIsLogin(true) called twice emits isLoginChanged once.
template<class T>
static bool assign(T &field, T value)
{
    if (field == value) {
        return false;
    }
    field = std::move(value);
    return true;
}

// No comparison here: every call emits settingsChanged, which re-reads isSmsRegister, isOnTime and
// supportContact together.
void AuthController::setSettings(AuthSettings settings)
{
    m_settings = std::move(settings);
    Q_EMIT settingsChanged();
}

void AuthController::setIsLogin(bool v)
{
    if (assign(m_isLogin, v)) {
        Q_EMIT isLoginChanged();
    }
}

void AuthController::setRequireAuthApp(bool v)
{
    if (assign(m_requireAuthApp, v)) {
        Q_EMIT requireAuthAppChanged();
    }
}

void AuthController::setRegisterDisabled(bool v)
{
    if (assign(m_registerDisabled, v)) {
        Q_EMIT registerDisabledChanged();
    }
}

void AuthController::setShowPassword(bool v)
{
    if (assign(m_showPassword, v)) {
        Q_EMIT showPasswordChanged();
    }
}

void AuthController::setPasswordButtonText(const QString &v)
{
    if (assign(m_passwordButtonText, v)) {
        Q_EMIT passwordButtonTextChanged();
    }
}

void AuthController::setLoginButtonText(const QString &v)
{
    if (assign(m_loginButtonText, v)) {
        Q_EMIT loginButtonTextChanged();
    }
}

void AuthController::setCodeButtonText(const QString &v)
{
    if (assign(m_codeButtonText, v)) {
        Q_EMIT codeButtonTextChanged();
    }
}

void AuthController::setUser(Json map)
{
    // Null, arrays or text become an empty map, so user() is always an object; the signal fires
    // even when the map is unchanged.
    m_user = map.is_object() ? std::move(map) : Json::object();
    Q_EMIT userChanged();
}

bool AuthController::signIn(const Json &data)
{
    const Json &token = json::at(data, "user_code");
    // A number, null or empty text as the token returns false before anything is stored or
    // emitted.
    if (!token.is_string() || token.get_ref<const std::string &>().empty()) {
        return false;
    }
    Platform::preferences().setValue(QStringLiteral("user_code"), QString::fromStdString(token.get<std::string>()));
    // The map first, so nothing that wakes on the flag sees the previous user.
    const Json &user = json::at(data, "user");
    setUser(user.is_object() && !user.empty() ? user : Json::object());
    setIsLogin(true);
    // Emitted last, after the token, map and flag are all set, so a listener such as the cart's
    // clear-and-reload already sees the new session.
    Q_EMIT signedIn();
    return true;
}

void AuthController::signOut()
{
    // Removed from wherever the preference service keeps it (keychain and file alike).
    Platform::preferences().remove(QStringLiteral("user_code"));
    // signedOut fires only after the token is removed and the map is emptied, so cart and checkout
    // clear their state with no session left behind.
    setIsLogin(false);
    setUser(Json::object());
    Q_EMIT signedOut();
}
