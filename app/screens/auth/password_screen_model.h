#pragma once

#include "screens/auth/auth_step_model.h"

#include <QCoroTask>

// The password of a known account.
class PasswordScreenModel : public AuthStepModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY usernameChanged)

public:
    explicit PasswordScreenModel(QObject *parent = nullptr);

    // Rich text: the identifier in bold, then the prompt. Both escaped: what was typed is
    // shown as typed, never read as markup.
    [[nodiscard]] QString subtitle() const;

    Q_INVOKABLE void submit(const QString &password);

private:
    QCoro::Task<> checkPass(QString password);
    void setCaption(const char *key);
};
