/*
 * Finishes a password reset. setData receives the recovery data and hands it to the CodeEntry, and
 * resend asks for a fresh code to the username. Once the code is complete and a password is typed,
 * submit calls resetPass. A good answer signs in without switching tabs; otherwise failed() clears
 * busy and restores the caption.
 */
#include "screens/auth/set_password_model.h"

#include "core/helpers.h"
#include "screens/auth/sign_in.h"
#include "screens/common/ask.h"
#include "services/auth_service.h"
#include "screens/common/show_failure.h"

#include <QPointer>

SetPasswordModel::SetPasswordModel(QObject *parent)
    : AuthStepModel(parent)
{
    setButtonText(signin::w("text_lost_pass_btn"));
}

void SetPasswordModel::setData(const QVariantMap &data)
{
    // The map is turned back into Json before the entry is started, and dataChanged is emitted
    // only after start.
    m_data = json::fromVariant(data);
    m_entry.start(m_data);
    Q_EMIT dataChanged();
}

QString SetPasswordModel::header() const
{
    return signin::w("code_sent_to") + QStringLiteral(" : ") + username() + QLatin1Char(' ');
}

void SetPasswordModel::resend()
{
    m_entry.resend(username());
}

void SetPasswordModel::submit(const QString &password)
{
    if (busy() || !m_entry.codeComplete() || !requireFilled({{QStringLiteral("password"), password}})) {
        return;
    }
    setBusy(true);
    setButtonText(signin::w("text_operation_btn"));
    resetPass(password);
}

void SetPasswordModel::failed()
{
    setBusy(false);
    setButtonText(signin::w("text_lost_pass_btn"));
}

QCoro::Task<> SetPasswordModel::resetPass(QString password)
{
    const auto call = [this, password] { return AuthService::resetPass(username(), m_entry.code(), password); };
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
