/*
 * Drives the lost-password step. It checks that an identifier was typed, asks the service for a
 * recovery code, and on success replaces this screen with the new-password screen, passing the
 * identifier and the answer's data. The busy flag and the button caption show that the request is
 * in flight, and failed() puts both back when the service reports an error.
 */
#include "screens/auth/password_recovery_model.h"

#include "controllers/auth_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "screens/auth/sign_in.h"
#include "screens/common/ask.h"
#include "services/auth_service.h"
#include "screens/common/show_failure.h"

#include <QPointer>

PasswordRecoveryModel::PasswordRecoveryModel(QObject *parent)
    : AuthStepModel(parent)
{
    setButtonText(signin::w("text_lost_pass_btn"));
}

bool PasswordRecoveryModel::smsReg() const
{
    return auth() && auth()->isSmsRegister();
}

QString PasswordRecoveryModel::prompt() const
{
    // Shops that register by SMS ask for a phone number and the others ask for an email. The key
    // follows smsReg, which is false while no AuthController is set.
    return signin::w(smsReg() ? "text_login_sms" : "enter_email");
}

void PasswordRecoveryModel::submit(const QString &identifier)
{
    if (busy() || !requireFilled({{QStringLiteral("identifier"), identifier}})) {
        return;
    }
    setBusy(true);
    setButtonText(signin::w("text_operation_btn"));
    recoveryCode(identifier);
}

void PasswordRecoveryModel::failed()
{
    setBusy(false);
    setButtonText(signin::w("text_lost_pass_btn"));
}

QCoro::Task<> PasswordRecoveryModel::recoveryCode(QString identifier)
{
    const auto call = [identifier] { return AuthService::recoveryCode(identifier); };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    if (showFailure(r)) {
        failed();
        co_return;
    }
    // In place of this screen: back from the new-password screen leads to the sign-in screen.
    Navigator::instance()->replace(Screen::SetPassword,
                                   {{QStringLiteral("username"), identifier},
                                    {QStringLiteral("data"), json::toVariant(r->data())}});
}
