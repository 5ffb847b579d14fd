/*
 * Drives the one-time-code screen. The CodeEntry holds the code and the countdown, and verify
 * checks the inputs and starts loginUser. Every caption change goes both to this model's
 * buttonText and to the AuthController's code button text. The countdown starts from the data QML
 * sets and restarts after a refused code once it has run out.
 */
#include "screens/auth/code_verification_model.h"

#include "controllers/auth_controller.h"
#include "core/helpers.h"
#include "screens/auth/sign_in.h"
#include "screens/common/ask.h"
#include "services/auth_service.h"
#include "screens/common/show_failure.h"

#include <QPointer>

CodeVerificationModel::CodeVerificationModel(QObject *parent)
    : AuthStepModel(parent)
{
    // This runs before auth is set, so only buttonText changes here. The authChanged handler below
    // copies the caption to the controller.
    setCaption("code_verifcation_btn");
    // The sign-in settings decide the fields; the shared caption follows this screen's.
    connect(this, &AuthStepModel::authChanged, this, [this] {
        if (auth()) {
            auth()->setCodeButtonText(buttonText());
        }
        // The display-name and referral properties depend on auth, so their notifier fires too.
        Q_EMIT methodChanged();
    });
    connect(&m_entry, &CodeEntry::resent, this, [this] { setCaption("code_verifcation_btn"); });
}

bool CodeVerificationModel::showDisplayName() const
{
    return registering() && auth() && auth()->addDisplaynameField();
}

bool CodeVerificationModel::showReferral() const
{
    return registering() && auth() && auth()->activateReferralCode();
}

bool CodeVerificationModel::displayNameRequired() const
{
    return auth() && auth()->isDisplaynameRequired();
}

void CodeVerificationModel::setCaption(const char *key)
{
    const QString text = signin::w(key);
    if (auth()) {
        auth()->setCodeButtonText(text);
    }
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
    return signin::w("d_name") + (displayNameRequired() ? QStringLiteral("*") : QString());
}

void CodeVerificationModel::resend()
{
    m_entry.resend(username());
}

void CodeVerificationModel::verify(const QString &displayName, const QString &referral)
{
    // Presses while a request runs, or with fewer than five digits, do nothing.
    if (busy() || !m_entry.codeComplete()) {
        return;
    }
    if (showDisplayName() && displayNameRequired()
        && !requireFilled({{QStringLiteral("displayName"), displayName}})) {
        return;
    }
    setBusy(true);
    setCaption("text_operation_btn");
    // A known number signs in: the shop expects the literal "null" for both fields then.
    const QString null = QStringLiteral("null");
    // When registering without the name field, an empty name is sent rather than "null". The
    // referral field works the same way.
    loginUser(registering() ? (showDisplayName() ? displayName : QString()) : null,
              registering() ? (showReferral() ? referral : QString()) : null);
}

QCoro::Task<> CodeVerificationModel::loginUser(QString displayName, QString referral)
{
    // The code is read from the entry when the call runs.
    const auto call = [this, displayName, referral] { return AuthService::loginUser(m_entry.code(), username(), displayName, referral); };
    const auto answer = co_await ask(this, call);
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    // After a completed sign-in the model stays busy and keeps the working caption.
    if (!showFailure(r) && signin::complete(auth(), home(), r, false)) {
        co_return;
    }
    setBusy(false);
    setCaption("code_verifcation_btn");
    // A refused code after the countdown ran out: a new countdown from the same data.
    if (m_entry.countdownOver()) {
        m_entry.restart();
    }
}
