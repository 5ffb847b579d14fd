/*
 * Declares the code-verification step: an AuthStepModel with the check answer's data, the method
 * that says whether this is a registration, and the CodeEntry it owns. The display-name and
 * referral properties depend on both the method and auth, and methodChanged notifies all of them.
 */
#pragma once

#include "core/json.h"
#include "screens/auth/auth_step_model.h"
#include "screens/auth/code_entry.h"

#include <QCoroTask>

// One-time-code sign-in; for a number the shop does not know yet it also registers, with
// an optional display name and referral code.
class CodeVerificationModel : public AuthStepModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY methodChanged)
    Q_PROPERTY(bool showDisplayName READ showDisplayName NOTIFY methodChanged)
    Q_PROPERTY(bool showReferral READ showReferral NOTIFY methodChanged)
    Q_PROPERTY(QString displayNameLabel READ displayNameLabel NOTIFY methodChanged)
    Q_PROPERTY(CodeEntry *entry READ entry CONSTANT)

public:
    explicit CodeVerificationModel(QObject *parent = nullptr);

    // Converted back from the stored Json on each read.
    [[nodiscard]] QVariantMap data() const { return json::toVariant(m_data).toMap(); }
    // The check answer's data: the countdown starts from it.
    void setData(const QVariantMap &data);
    [[nodiscard]] QString method() const { return m_method; }
    void setMethod(const QString &v);
    // Only the exact method "register" counts; any other value is treated as a sign-in.
    [[nodiscard]] bool registering() const { return m_method == QLatin1String("register"); }
    [[nodiscard]] bool showDisplayName() const;
    [[nodiscard]] bool showReferral() const;
    [[nodiscard]] QString displayNameLabel() const;
    [[nodiscard]] CodeEntry *entry() { return &m_entry; }

    Q_INVOKABLE void verify(const QString &displayName, const QString &referral);
    Q_INVOKABLE void resend();

Q_SIGNALS:
    void dataChanged();
    void methodChanged();

private:
    [[nodiscard]] bool displayNameRequired() const;
    QCoro::Task<> loginUser(QString displayName, QString referral);
    void setCaption(const char *key);

    Json m_data = Json::object();
    QString m_method;
    // Held by value, so the entry pointer QML gets stays valid for as long as this model lives.
    CodeEntry m_entry;
};
