#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AuthController;
class HomeController;

// What the screens after the identifier share: the identifier they carry, the busy flag that
// makes their buttons ignore presses while a request runs, the message under each field, and
// a caption for the main button.
class AuthStepModel : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(AuthController *auth READ auth WRITE setAuth NOTIFY authChanged REQUIRED)
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY usernameChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString passwordError READ passwordError NOTIFY errorsChanged)
    Q_PROPERTY(QString displayNameError READ displayNameError NOTIFY errorsChanged)
    Q_PROPERTY(QString identifierError READ identifierError NOTIFY errorsChanged)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY buttonTextChanged)
    Q_PROPERTY(QString image READ image NOTIFY homeChanged)

public:
    explicit AuthStepModel(QObject *parent = nullptr);

    [[nodiscard]] AuthController *auth() const { return m_auth; }
    void setAuth(AuthController *auth);
    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] QString username() const { return m_username; }
    void setUsername(const QString &v);
    [[nodiscard]] bool busy() const { return m_busy; }
    // The message under each field, by field name ("password", "displayName", "identifier").
    [[nodiscard]] QVariantMap errors() const { return m_errors; }
    [[nodiscard]] QString passwordError() const { return m_errors.value(QStringLiteral("password")).toString(); }
    [[nodiscard]] QString displayNameError() const { return m_errors.value(QStringLiteral("displayName")).toString(); }
    [[nodiscard]] QString identifierError() const { return m_errors.value(QStringLiteral("identifier")).toString(); }
    [[nodiscard]] QString buttonText() const { return m_buttonText; }
    [[nodiscard]] QString image() const;

Q_SIGNALS:
    void authChanged();
    void homeChanged();
    void usernameChanged();
    void busyChanged();
    void errorsChanged();
    void buttonTextChanged();

protected:
    void setBusy(bool v);
    void setButtonText(const QString &v);
    // Sets the required-field message of each named field that is empty; true when none is.
    bool requireFilled(const QVariantMap &fields);

private:
    QString m_username;
    bool m_busy = false;
    QVariantMap m_errors;
    QString m_buttonText;
    AuthController *m_auth = nullptr;
    HomeController *m_home = nullptr;
};
