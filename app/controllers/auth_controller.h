#pragma once

#include "core/json.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqml.h>

// The shop's sign-in options, as start-up delivers them; fixed for the run.
struct AuthSettings
{
    bool add_displayname_field = false;
    bool is_displayname_required = false;
    bool activate_referral_code = false;
    bool is_sms_reg = false;
    bool is_on_time = false;
    QString support_contact;
};

// The sign-in settings from start-up, whether a user is signed in, and that user's map.
class AuthController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLogin READ isLogin WRITE setIsLogin NOTIFY isLoginChanged)
    Q_PROPERTY(bool requireAuthApp READ requireAuthApp WRITE setRequireAuthApp NOTIFY requireAuthAppChanged)
    Q_PROPERTY(bool registerDisabled READ registerDisabled WRITE setRegisterDisabled NOTIFY registerDisabledChanged)
    Q_PROPERTY(QString passwordButtonText READ passwordButtonText NOTIFY passwordButtonTextChanged)
    Q_PROPERTY(QString loginButtonText READ loginButtonText NOTIFY loginButtonTextChanged)
    Q_PROPERTY(QString codeButtonText READ codeButtonText NOTIFY codeButtonTextChanged)
    Q_PROPERTY(bool showPassword READ showPassword WRITE setShowPassword NOTIFY showPasswordChanged)
    Q_PROPERTY(bool isSmsRegister READ isSmsRegister NOTIFY settingsChanged)
    Q_PROPERTY(bool isOnTime READ isOnTime NOTIFY settingsChanged)
    Q_PROPERTY(QString supportContact READ supportContact NOTIFY settingsChanged)

public:
    explicit AuthController(QObject *parent = nullptr);

    [[nodiscard]] const AuthSettings &settings() const { return m_settings; }
    void setSettings(AuthSettings settings);
    [[nodiscard]] bool isSmsRegister() const { return m_settings.is_sms_reg; }
    [[nodiscard]] bool isOnTime() const { return m_settings.is_on_time; }
    [[nodiscard]] bool addDisplaynameField() const { return m_settings.add_displayname_field; }
    [[nodiscard]] bool isDisplaynameRequired() const { return m_settings.is_displayname_required; }
    [[nodiscard]] bool activateReferralCode() const { return m_settings.activate_referral_code; }
    [[nodiscard]] QString supportContact() const { return m_settings.support_contact; }

    [[nodiscard]] bool isLogin() const { return m_isLogin; }
    void setIsLogin(bool v);
    [[nodiscard]] bool requireAuthApp() const { return m_requireAuthApp; }
    void setRequireAuthApp(bool v);
    [[nodiscard]] bool registerDisabled() const { return m_registerDisabled; }
    void setRegisterDisabled(bool v);
    [[nodiscard]] bool showPassword() const { return m_showPassword; }
    Q_INVOKABLE void setShowPassword(bool v);
    [[nodiscard]] QString passwordButtonText() const { return m_passwordButtonText; }
    void setPasswordButtonText(const QString &v);
    [[nodiscard]] QString loginButtonText() const { return m_loginButtonText; }
    void setLoginButtonText(const QString &v);
    [[nodiscard]] QString codeButtonText() const { return m_codeButtonText; }
    void setCodeButtonText(const QString &v);
    [[nodiscard]] const Json &user() const { return m_user; }
    void setUser(Json map);

    // The first steps of every successful sign-in or registration: the user token stored,
    // signed in, the user's map kept. False, with nothing changed, when `data` holds no
    // user token (an answer without one cannot sign anyone in).
    [[nodiscard]] bool signIn(const Json &data);
    // The user token leaves the device and the app is signed out; `signedOut` then tells
    // every holder of that person's data (account summary, cart, checkout details) to drop it.
    void signOut();

Q_SIGNALS:
    void isLoginChanged();
    // A person signed in by hand (not the start-up answer's remembered session).
    void signedIn();
    // The person signed out: what belonged to them goes.
    void signedOut();
    void requireAuthAppChanged();
    void registerDisabledChanged();
    void passwordButtonTextChanged();
    void loginButtonTextChanged();
    void codeButtonTextChanged();
    void userChanged();
    void showPasswordChanged();
    void settingsChanged();

private:

    AuthSettings m_settings;
    bool m_isLogin = false;
    bool m_requireAuthApp = false;
    bool m_registerDisabled = false;
    bool m_showPassword = false;
    QString m_passwordButtonText;
    QString m_loginButtonText;
    QString m_codeButtonText;
    Json m_user = Json::object();
};

