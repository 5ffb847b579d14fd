/*
 * Registers an account by SMS. sendCode asks the CodeEntry to send a code to the username, and
 * submit sends that code with the display name, password and referral once the code is complete
 * and both fields are filled. A good answer signs in without switching tabs. A shown failure or a
 * refused sign-in runs failed(), which also brings the send button back so a new code can be asked
 * for.
 */
#include "screens/auth/register_screen_sms_model.h"

#include "controllers/auth_controller.h"
#include "core/helpers.h"
#include "screens/auth/sign_in.h"
#include "screens/common/ask.h"
#include "services/auth_service.h"
#include "screens/common/show_failure.h"

#include <QPointer>

RegisterScreenSMSModel::RegisterScreenSMSModel(QObject *parent)
    : AuthStepModel(parent)
{
    setButtonText(signin::w("code_verifcation_btn"));
    // No code is asked for until the shopper presses send.
    m_entry.showSend();
    // A failed resend only restores the caption and leaves busy untouched.
    connect(&m_entry, &CodeEntry::resendFailed, this, [this] { setButtonText(signin::w("code_verifcation_btn")); });
}

QString RegisterScreenSMSModel::header() const
{
    return signin::w("hint_text_phone") + QStringLiteral(" : ") + username() + QLatin1Char(' ');
}

void RegisterScreenSMSModel::sendCode()
{
    m_entry.resend(username());
}

void RegisterScreenSMSModel::submit(const QString &displayName, const QString &password, const QString &referral)
{
    if (busy() || !m_entry.codeComplete()
        || !requireFilled({{QStringLiteral("displayName"), displayName}, {QStringLiteral("password"), password}})) {
        return;
    }
    setBusy(true);
    setButtonText(signin::w("text_operation_btn"));
    registerUser(displayName, password, showReferral() ? referral : QString());
}

void RegisterScreenSMSModel::failed()
{
    setBusy(false);
    setButtonText(signin::w("code_verifcation_btn"));
    // The send button comes back in place of the countdown.
    m_entry.showSend();
}

QCoro::Task<> RegisterScreenSMSModel::registerUser(QString displayName, QString password, QString referral)
{
    const auto call = [this, displayName, password, referral] {
        // The code is read when the call runs, not when submit was pressed.
        return AuthService::registerUserSMS(username(), m_entry.code(), displayName, password, referral);
    };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    if (!showFailure(r) && signin::complete(auth(), home(), r, false)) {
        co_return;
    }
    failed();
}

bool RegisterScreenSMSModel::showReferral() const
{
    return auth() && auth()->activateReferralCode();
}
