/*
 * Base state for the sign-in steps. The setters emit only on a real change, and requireFilled
 * rebuilds the field messages as a whole.
 */
#include "screens/auth/auth_step_model.h"

#include "controllers/home_controller.h"
#include "screens/auth/sign_in.h"
#include "screens/common/dependency.h"

AuthStepModel::AuthStepModel(QObject *parent)
    : QObject(parent)
{
}

void AuthStepModel::setUsername(const QString &v)
{
    if (m_username != v) {
        m_username = v;
        Q_EMIT usernameChanged();
    }
}

void AuthStepModel::setAuth(AuthController *auth)
{
    if (replaceDependency(m_auth, auth)) {
        Q_EMIT authChanged();
    }
}

void AuthStepModel::setHome(HomeController *home)
{
    if (replaceDependency(m_home, home)) {
        Q_EMIT homeChanged();
    }
}

QString AuthStepModel::image() const
{
    // Empty without a home controller. The image property notifies on homeChanged only.
    return m_home ? m_home->mediaEntry(QStringLiteral("auth_image")) : QString();
}

void AuthStepModel::setBusy(bool v)
{
    if (m_busy != v) {
        m_busy = v;
        Q_EMIT busyChanged();
    }
}

void AuthStepModel::setButtonText(const QString &v)
{
    if (m_buttonText != v) {
        m_buttonText = v;
        Q_EMIT buttonTextChanged();
    }
}

bool AuthStepModel::requireFilled(const QVariantMap &fields)
{
    // The map is rebuilt from nothing, so a call also clears the messages of fields it does not
    // name: requireFilled({{"displayName", ""}}) leaves only the displayName message.
    QVariantMap errors;
    for (auto it = fields.constBegin(); it != fields.constEnd(); ++it) {
        if (it.value().toString().isEmpty()) {
            errors.insert(it.key(), signin::w("rq_field_text"));
        }
    }
    if (errors != m_errors) {
        m_errors = errors;
        Q_EMIT errorsChanged();
    }
    // True when every named field has text, which includes an empty map.
    return errors.isEmpty();
}
