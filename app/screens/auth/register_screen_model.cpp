/*
 * Registers a new password account for the username the base holds. submit checks that the display
 * name and the password are filled, then the coroutine sends them with the referral code and, on a
 * good answer, signs in on the account tab. A shown failure or a refused sign-in restores the
 * button and clears busy.
 */
#include "screens/auth/register_screen_model.h"

#include "controllers/auth_controller.h"
#include "core/helpers.h"
#include "screens/auth/sign_in.h"
#include "screens/common/ask.h"
#include "services/auth_service.h"
#include "screens/common/show_failure.h"

#include <QPointer>

RegisterScreenModel::RegisterScreenModel(QObject *parent)
    : AuthStepModel(parent)
{
    setButtonText(signin::w("code_verifcation_btn"));
}

QString RegisterScreenModel::header() const
{
    return signin::w("username") + QStringLiteral(" : ") + username() + QLatin1Char(' ');
}

void RegisterScreenModel::submit(const QString &displayName, const QString &password, const QString &referral)
{
    if (busy()
        || !requireFilled({{QStringLiteral("displayName"), displayName}, {QStringLiteral("password"), password}})) {
        return;
    }
    setBusy(true);
    setButtonText(signin::w("text_operation_btn"));
    // showReferral is read at submit time, so a referral typed before the field was hidden is
    // dropped.
    registerUser(displayName, password, showReferral() ? referral : QString());
}

QCoro::Task<> RegisterScreenModel::registerUser(QString displayName, QString password, QString referral)
{
    const auto call = [this, displayName, password, referral] { return AuthService::registerUser(username(), displayName, password, referral); };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    if (!showFailure(r) && signin::complete(auth(), home(), r, true)) {
        co_return;
    }
    setBusy(false);
    setButtonText(signin::w("code_verifcation_btn"));
}

bool RegisterScreenModel::showReferral() const
{
    return auth() && auth()->activateReferralCode();
}
