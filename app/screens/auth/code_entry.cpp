/*
 * Keeps the code typed into the boxes as ASCII digits, runs the resend countdown through its
 * CountdownClock, and lets one resend request through per visit. SMS autofill is started in the
 * constructor and stopped in the destructor.
 */
#include "screens/auth/code_entry.h"

#include "core/helpers.h"
#include "platform/platform.h"
#include "screens/auth/sign_in.h"
#include "screens/common/ask.h"
#include "services/auth_service.h"
#include "screens/common/show_failure.h"

#include <QPointer>

#include <algorithm>

CodeEntry::CodeEntry(QObject *parent)
    : QObject(parent)
{
    connect(&m_clock, &CountdownClock::remainingChanged, this, &CodeEntry::remainingChanged);
    connect(&m_clock, &CountdownClock::finished, this, &CodeEntry::showSend);
    // The QPointer makes the autofill callback do nothing once this object is destroyed.
    QPointer self(this);
    Platform::smsAutofill().listen([self](const QString &code) {
        if (self) {
            self->setCode(code);
        }
    });
}

CodeEntry::~CodeEntry()
{
    Platform::smsAutofill().stop();
}

void CodeEntry::setCode(const QString &text)
{
    QString digits;
    for (const QChar c : text) {
        // Any Unicode digit counts and is mapped by its value. For "۱۲a۳۴۵۶" the letter is
        // dropped, the first five digits give "12345", and the sixth is ignored.
        if (c.isDigit() && digits.size() < kLength) {
            // Persian and Arabic-Indic digits as the shop expects them: 0-9.
            digits += QChar(char16_t(u'0' + c.digitValue()));
        }
    }
    if (digits != m_code) {
        m_code = digits;
        Q_EMIT codeChanged();
    }
}

void CodeEntry::start(const Json &data)
{
    m_data = data.is_object() ? data : Json::object();
    const int seconds = signin::countdownSeconds(m_data);
    // A zero countdown shows the send button at once.
    setCountdownOver(seconds == 0);
    m_clock.start(seconds);
}

void CodeEntry::showSend()
{
    m_clock.stop();
    setCountdownOver(true);
}

void CodeEntry::setCountdownOver(bool v)
{
    if (m_countdownOver != v) {
        m_countdownOver = v;
        Q_EMIT countdownOverChanged();
    }
}

void CodeEntry::setResending(bool v)
{
    if (m_resending != v) {
        m_resending = v;
        Q_EMIT resendingChanged();
    }
}

void CodeEntry::resend(const QString &username)
{
    // Ignored while a resend is pending or after one succeeded on this visit.
    if (m_resending) {
        return;
    }
    setResending(true);
    resendCode(username);
}

QCoro::Task<> CodeEntry::resendCode(QString username)
{
    const auto call = [username] { return AuthService::resendCode(username); };
    const auto answer = co_await ask(this, call);
    // An empty answer returns with `resending` still set.
    if (!answer) {
        co_return;
    }
    const Result &r = *answer;
    if (showFailure(r)) {
        setResending(false);
        Q_EMIT resendFailed();
        co_return;
    }
    // One code per visit: `resending` stays set.
    start(r->data());
    Q_EMIT resent();
}
