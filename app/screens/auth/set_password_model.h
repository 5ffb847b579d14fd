/*
 * Declares the new-password model, whose data property converts between a QVariantMap for QML and
 * the Json it stores.
 */
#pragma once

#include "core/json.h"
#include "screens/auth/auth_step_model.h"
#include "screens/auth/code_entry.h"

#include <QCoroTask>

// The code from the recovery SMS and a new password; a reset signs the shopper in.
class SetPasswordModel : public AuthStepModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString header READ header NOTIFY usernameChanged)
    Q_PROPERTY(CodeEntry *entry READ entry CONSTANT)

public:
    explicit SetPasswordModel(QObject *parent = nullptr);

    // Converts the stored Json on each read, so QML gets a fresh map, which is empty until setData
    // is called.
    [[nodiscard]] QVariantMap data() const { return json::toVariant(m_data).toMap(); }
    void setData(const QVariantMap &data);
    [[nodiscard]] QString header() const;
    [[nodiscard]] CodeEntry *entry() { return &m_entry; }

    Q_INVOKABLE void resend();
    Q_INVOKABLE void submit(const QString &password);

Q_SIGNALS:
    void dataChanged();

private:
    QCoro::Task<> resetPass(QString password);
    void failed();

    // Starts as an empty Json object, not as null.
    Json m_data = Json::object();
    CodeEntry m_entry;
};
