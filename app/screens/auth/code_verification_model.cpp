#include "screens/auth/code_verification_model.h"

#include "controllers/auth_controller.h"
#include "core/helpers.h"
#include "core/locator.h"
#include "screens/auth/sign_in.h"
#include "screens/common/ask.h"
#include "services/auth_service.h"
#include "screens/common/show_failure.h"

#include <QPointer>

CodeVerificationModel::CodeVerificationModel(QObject *parent)
    : AuthStepModel(parent)
{
    const auto *auth = Locator::get<AuthController>();
    m_displayName = auth->addDisplaynameField();
    m_displayNameRequired = auth->isDisplaynameRequired();
    m_referral = auth->activateReferralCode();
    setCaption("code_verifcation_btn");
    connect(&m_entry, &CodeEntry::resent, this, [this] { setCaption("code_verifcation_btn"); });
}

void CodeVerificationModel::setCaption(const char *key)
{
    const QString text = signin::w(key);
    Locator::get<AuthController>()->setCodeButtonText(text);
    setButtonText(text);
}

void CodeVerificationModel::setData(const QVariantMap &data)
{
    m_data = json::fromVariant(data);
    m_entry.start(m_data);
    Q_EMIT dataChanged();
}

void CodeVerificationModel::setMethod(const QString &v)
{
    if (m_method != v) {
        m_method = v;
        Q_EMIT methodChanged();
    }
}

QString CodeVerificationModel::displayNameLabel() const
{
    return signin::w("d_name") + (m_displayNameRequired ? QStringLiteral("*") : QString());
}

void CodeVerificationModel::resend()
{
    m_entry.resend(username());
}

void CodeVerificationModel::verify(const QString &displayName, const QString &referral)
{
    if (busy() || !m_entry.codeComplete()) {
        return;
    }
    if (showDisplayName() && m_displayNameRequired
        && !requireFilled({{QStringLiteral("displayName"), displayName}})) {
        return;
    }
    setBusy(true);
    setCaption("text_operation_btn");
    // A known number signs in: the shop expects the literal "null" for both fields then.
    const QString null = QStringLiteral("null");
    loginUser(registering() ? (showDisplayName() ? displayName : QString()) : null,
              registering() ? (showReferral() ? referral : QString()) : null);
}

QCoro::Task<> CodeVerificationModel::loginUser(QString displayName, QString referral)
{
    const auto call = [this, displayName, referral] { return AuthService::loginUser(m_entry.code(), username(), displayName, referral); };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    if (!showFailure(r) && signin::complete(r, false)) {
        co_return;
    }
    setBusy(false);
    setCaption("code_verifcation_btn");
    // A refused code after the countdown ran out: a new countdown from the same data.
    if (m_entry.countdownOver()) {
        m_entry.restart();
    }
}
