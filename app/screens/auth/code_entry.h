#pragma once

#include "core/json.h"

#include "models/countdown_clock.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The five-box code input with its countdown and its one resend per visit, shared by the
// code, SMS-registration and new-password screens. Fills itself from an incoming SMS where
// the platform offers that.
class CodeEntry : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of a code screen")
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    Q_PROPERTY(bool codeComplete READ codeComplete NOTIFY codeChanged)
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged)
    Q_PROPERTY(CountdownClock *clock READ clock CONSTANT)
    Q_PROPERTY(bool countdownOver READ countdownOver NOTIFY countdownOverChanged)
    Q_PROPERTY(bool resending READ resending NOTIFY resendingChanged)

public:
    static constexpr int kLength = 5;

    explicit CodeEntry(QObject *parent = nullptr);
    ~CodeEntry() override;

    [[nodiscard]] QString code() const { return m_code; }
    [[nodiscard]] bool codeComplete() const { return m_code.size() == kLength; }
    [[nodiscard]] int remaining() const { return m_clock.remaining(); }
    [[nodiscard]] CountdownClock *clock() { return &m_clock; }
    [[nodiscard]] bool countdownOver() const { return m_countdownOver; }
    [[nodiscard]] bool resending() const { return m_resending; }

    // Each edit of the boxes; anything but digits is dropped, at most five kept.
    Q_INVOKABLE void setCode(const QString &text);

    // A new countdown from `h`, `i`, `s`; these become the data later restarts use.
    void start(const Json &data);
    // The countdown from the data it last started with.
    void restart() { start(m_data); }
    // The send button instead of the countdown.
    void showSend();

    // Asks the shop for a new code. Once one was sent the button stays off for this visit;
    // a failure gives it back. Emits `resent` or `resendFailed`.
    void resend(const QString &username);

Q_SIGNALS:
    void codeChanged();
    void remainingChanged();
    void countdownOverChanged();
    void resendingChanged();
    void resent();
    void resendFailed();

private:
    QCoro::Task<> resendCode(QString username);
    void setCountdownOver(bool v);
    void setResending(bool v);

    QString m_code;
    Json m_data = Json::object();
    bool m_countdownOver = false;
    bool m_resending = false;
    CountdownClock m_clock;
};
