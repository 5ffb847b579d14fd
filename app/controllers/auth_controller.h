#pragma once

#include "core/json.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqml.h>

class QQmlEngine;
class QJSEngine;

// The sign-in settings from start-up, whether a user is signed in, and that user's map.
class AuthController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLogin READ isLogin WRITE setIsLogin NOTIFY isLoginChanged)
    Q_PROPERTY(bool req_auth_app READ reqAuthApp WRITE setReqAuthApp NOTIFY reqAuthAppChanged)
    Q_PROPERTY(bool dis_register READ disRegister WRITE setDisRegister NOTIFY disRegisterChanged)
    Q_PROPERTY(QString passwordButtonText MEMBER passwordButtonText NOTIFY buttonTextsChanged)
    Q_PROPERTY(QString loginButtonText MEMBER loginButtonText NOTIFY buttonTextsChanged)
    Q_PROPERTY(QString codeButtonText MEMBER codeButtonText NOTIFY buttonTextsChanged)
    Q_PROPERTY(QVariantMap user READ userVariant NOTIFY userChanged)
    Q_PROPERTY(bool showPassword READ showPassword WRITE setShowPassword NOTIFY showPasswordChanged)

public:
    explicit AuthController(QObject *parent = nullptr);

    bool add_displayname_field = false;
    bool is_displayname_required = false;
    bool activate_referral_code = false;
    QString support_contact;
    bool is_sms_reg = false;
    bool is_on_time = false;
    QString passwordButtonText;
    QString loginButtonText;
    QString codeButtonText;
    Json user = Json::object();

    [[nodiscard]] bool isLogin() const { return m_isLogin; }
    void setIsLogin(bool v);
    [[nodiscard]] bool reqAuthApp() const { return m_reqAuthApp; }
    void setReqAuthApp(bool v);
    [[nodiscard]] bool disRegister() const { return m_disRegister; }
    void setDisRegister(bool v);
    [[nodiscard]] bool showPassword() const { return m_showPassword; }
    void setShowPassword(bool v);
    void setUser(Json map);

Q_SIGNALS:
    void isLoginChanged();
    void reqAuthAppChanged();
    void disRegisterChanged();
    void buttonTextsChanged();
    void userChanged();
    void showPasswordChanged();

private:
    [[nodiscard]] QVariantMap userVariant() const { return json::toVariant(user).toMap(); }

    bool m_isLogin = false;
    bool m_reqAuthApp = false;
    bool m_disRegister = false;
    bool m_showPassword = false;
};

// The same instance for views. A default-constructible class registered as a singleton
// would get a second instance of its own in QML, so the registration goes through here.
struct AuthControllerForeign
{
    Q_GADGET
    QML_FOREIGN(AuthController)
    QML_SINGLETON
    QML_NAMED_ELEMENT(AuthController)

public:
    static AuthController *create(QQmlEngine *, QJSEngine *);
};
