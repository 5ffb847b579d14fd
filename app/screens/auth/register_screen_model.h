#pragma once

#include "screens/auth/auth_step_model.h"

#include <QCoroTask>

// A new account with a password, for shops that do not sign in by SMS.
class RegisterScreenModel : public AuthStepModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString header READ header NOTIFY usernameChanged)
    Q_PROPERTY(bool showReferral READ showReferral NOTIFY authChanged)

public:
    explicit RegisterScreenModel(QObject *parent = nullptr);

    [[nodiscard]] QString header() const;
    [[nodiscard]] bool showReferral() const;

    // The display name and the password are always required; the referral code is sent
    // empty while its field is hidden.
    Q_INVOKABLE void submit(const QString &displayName, const QString &password, const QString &referral);

private:
    QCoro::Task<> registerUser(QString displayName, QString password, QString referral);

};
