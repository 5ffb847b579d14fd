/*
 * Declares the recovery-code model. smsReg and prompt are re-read on authChanged, and submit
 * starts the private coroutine, whose error path calls failed().
 */
#pragma once

#include "screens/auth/auth_step_model.h"

#include <QCoroTask>

// Asks the shop to send a code for a new password.
class PasswordRecoveryModel : public AuthStepModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool smsReg READ smsReg NOTIFY authChanged)
    Q_PROPERTY(QString prompt READ prompt NOTIFY authChanged)

public:
    explicit PasswordRecoveryModel(QObject *parent = nullptr);

    [[nodiscard]] bool smsReg() const;
    [[nodiscard]] QString prompt() const;

    Q_INVOKABLE void submit(const QString &identifier);

private:
    QCoro::Task<> recoveryCode(QString identifier);
    void failed();
};
