#include "screens/auth/auth_step_model.h"

#include "controllers/home_controller.h"
#include "core/locator.h"
#include "screens/auth/sign_in.h"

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

QString AuthStepModel::image()
{
    return Locator::get<HomeController>()->mediaEntry(QStringLiteral("auth_image"));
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
    return errors.isEmpty();
}
