#pragma once

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The first sign-in step: the identifier goes to the shop, whose answer and the shop's
// sign-in options choose the next screen.
class LoginScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fieldError READ fieldError NOTIFY fieldErrorChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)
    Q_PROPERTY(bool smsReg READ smsReg CONSTANT)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
    Q_PROPERTY(bool showForgot READ showForgot CONSTANT)
    Q_PROPERTY(QString image READ image CONSTANT)
    Q_PROPERTY(bool supportArea READ supportArea CONSTANT)
    Q_PROPERTY(QString supportContact READ supportContact CONSTANT)

public:
    explicit LoginScreenModel(QObject *parent = nullptr);

    [[nodiscard]] QString fieldError() const { return m_fieldError; }
    [[nodiscard]] bool sending() const { return m_sending; }
    [[nodiscard]] bool smsReg() const;
    [[nodiscard]] QString prompt() const;
    [[nodiscard]] bool showForgot() const;
    [[nodiscard]] QString image() const;
    // The support area at the bottom: there when the shop has a questions page.
    [[nodiscard]] bool supportArea() const;
    [[nodiscard]] QString supportContact() const;

    // The screen after a known or unknown identifier; empty when none may follow.
    [[nodiscard]] static QString nextScreen(bool smsReg, bool onTime, bool registerDisabled, const QString &page);

    Q_INVOKABLE void submit(const QString &identifier);
    Q_INVOKABLE static void openRules();
    Q_INVOKABLE static void openRecovery();
    Q_INVOKABLE void callSupport() const;

Q_SIGNALS:
    void fieldErrorChanged();
    void sendingChanged();

private:
    QCoro::Task<> checkUser(QString identifier);
    void setSending(bool v);

    QString m_fieldError;
    bool m_sending = false;
};
