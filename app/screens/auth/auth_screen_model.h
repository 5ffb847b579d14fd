#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The account tab and where every sign-in gate leads: the account screen while signed in,
// the sign-in screen otherwise.
class AuthScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString body READ body NOTIFY signedInChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool drawerAttached READ drawerAttached NOTIFY signedInChanged)

public:
    explicit AuthScreenModel(QObject *parent = nullptr);

    [[nodiscard]] static bool signedIn();
    [[nodiscard]] QString body() const;
    // A shop that is only open to signed-in users offers no menu to guests.
    [[nodiscard]] static bool drawerAttached();

Q_SIGNALS:
    void signedInChanged();
};
