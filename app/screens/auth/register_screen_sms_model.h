#pragma once

#include "screens/auth/auth_step_model.h"
#include "screens/auth/code_entry.h"

#include <QCoroTask>

// A new account for shops that sign in by SMS: the shopper asks for a code on this screen,
// then sends it with a display name and a password.
class RegisterScreenSMSModel : public AuthStepModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString header READ header NOTIFY usernameChanged)
    Q_PROPERTY(bool showReferral READ showReferral NOTIFY authChanged)
    Q_PROPERTY(CodeEntry *entry READ entry CONSTANT)

public:
    explicit RegisterScreenSMSModel(QObject *parent = nullptr);

    [[nodiscard]] QString header() const;
    [[nodiscard]] bool showReferral() const;
    [[nodiscard]] CodeEntry *entry() { return &m_entry; }

    Q_INVOKABLE void sendCode();
    Q_INVOKABLE void submit(const QString &displayName, const QString &password, const QString &referral);

private:
    QCoro::Task<> registerUser(QString displayName, QString password, QString referral);
    void failed();

    CodeEntry m_entry;
};
