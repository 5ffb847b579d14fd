#pragma once

#include "core/routes.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AuthController;
class HomeController;

// The first sign-in step: the identifier goes to the shop, whose answer and the shop's
// sign-in options choose the next screen.
class LoginScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AuthController *auth READ auth WRITE setAuth NOTIFY authChanged REQUIRED)
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(QString fieldError READ fieldError NOTIFY fieldErrorChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(bool smsReg READ smsReg NOTIFY authChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY authChanged)
    Q_PROPERTY(bool showForgot READ showForgot NOTIFY authChanged)
    Q_PROPERTY(QString image READ image NOTIFY homeChanged)
    Q_PROPERTY(bool supportArea READ supportArea NOTIFY homeChanged)
    Q_PROPERTY(QString supportContact READ supportContact NOTIFY authChanged)

public:
    explicit LoginScreenModel(QObject *parent = nullptr);

    [[nodiscard]] AuthController *auth() const { return m_auth; }
    void setAuth(AuthController *auth);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] QString fieldError() const { return m_fieldError; }
    [[nodiscard]] bool sending() const { return m_sending; }
    [[nodiscard]] bool smsReg() const;
    [[nodiscard]] QString prompt() const;
    [[nodiscard]] bool showForgot() const;
    [[nodiscard]] QString image() const;
    // The support area at the bottom: there when the shop has a questions page.
    [[nodiscard]] bool supportArea() const;
    [[nodiscard]] QString supportContact() const;

    // The screen after a known or unknown identifier; none when none may follow.
    [[nodiscard]] static std::optional<Screen> nextScreen(bool smsReg, bool onTime, bool registerDisabled, const QString &page);

    Q_INVOKABLE void submit(const QString &identifier);
    Q_INVOKABLE void openRules() const;
    Q_INVOKABLE static void openRecovery();
    Q_INVOKABLE void callSupport() const;

Q_SIGNALS:
    void authChanged();
    void homeChanged();
    void fieldErrorChanged();
    void sendingChanged();

private:
    // An integer entry of the start-up `pages` map; 0 when missing or unreadable.
    [[nodiscard]] int pageId(const char *key) const;
    QCoro::Task<> checkUser(QString identifier);
    void setSending(bool v);

    QString m_fieldError;
    bool m_sending = false;
    HomeController *m_home = nullptr;
    AuthController *m_auth = nullptr;
};
