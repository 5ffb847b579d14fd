#pragma once

#include "core/routes.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class AuthController;

// The account tab and where every sign-in gate leads: the account screen while signed in,
// the sign-in screen otherwise.
class AuthScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AuthController *auth READ auth WRITE setAuth NOTIFY authChanged REQUIRED)
    Q_PROPERTY(Screens::Screen body READ body NOTIFY signedInChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool drawerAttached READ drawerAttached NOTIFY signedInChanged)

public:
    explicit AuthScreenModel(QObject *parent = nullptr);

    [[nodiscard]] AuthController *auth() const { return m_auth; }
    void setAuth(AuthController *auth);

    [[nodiscard]] bool signedIn() const;
    [[nodiscard]] Screen body() const;
    // A shop that is only open to signed-in users offers no menu to guests.
    [[nodiscard]] bool drawerAttached() const;

Q_SIGNALS:
    void authChanged();
    void signedInChanged();

private:
    AuthController *m_auth = nullptr;
};
