/*
 * Checks the password of the account whose username the base holds, and on success signs in on the
 * account tab. The caption is kept in two places, this model's button text and the
 * AuthController's password button text. setCaption writes both, and the authChanged hook copies
 * the current caption to a newly set controller.
 */
#include "screens/auth/password_screen_model.h"

#include "controllers/auth_controller.h"
#include "core/helpers.h"
#include "screens/auth/sign_in.h"
#include "screens/common/ask.h"
#include "services/auth_service.h"
#include "screens/common/show_failure.h"

#include <QPointer>

PasswordScreenModel::PasswordScreenModel(QObject *parent)
    : AuthStepModel(parent)
{
    setCaption("code_verifcation_btn");
    connect(this, &AuthStepModel::authChanged, this, [this] {
        if (auth()) {
            auth()->setPasswordButtonText(buttonText());
        }
    });
}

void PasswordScreenModel::setCaption(const char *key)
{
    const QString text = signin::w(key);
    if (auth()) {
        auth()->setPasswordButtonText(text);
    }
    setButtonText(text);
}

QString PasswordScreenModel::subtitle() const
{
    return QStringLiteral("<p><strong>") + username().toHtmlEscaped() + QStringLiteral("&nbsp;&nbsp;</strong>")
        + signin::w("pass_subtitle").toHtmlEscaped() + QStringLiteral("</p>");
}

void PasswordScreenModel::submit(const QString &password)
{
    if (busy() || !requireFilled({{QStringLiteral("password"), password}})) {
        return;
    }
    setBusy(true);
    setCaption("text_operation_btn");
    checkPass(password);
}

QCoro::Task<> PasswordScreenModel::checkPass(QString password)
{
    const auto call = [this, password] { return AuthService::checkPass(username(), password); };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    // showFailure is asked first, and when it reports an error complete is not called. Both a
    // shown failure and a refused sign-in fall through to reset the busy flag and the caption.
    if (!showFailure(r) && signin::complete(auth(), home(), r, true)) {
        co_return;
    }
    setBusy(false);
    setCaption("code_verifcation_btn");
}
