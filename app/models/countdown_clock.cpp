/*
 * A seconds countdown driven by a single-shot timer that is re-armed after each tick. Restarting
 * fixes an end time on a whole second. tick recomputes the remaining seconds from the wall clock,
 * so a late or paused timer catches up, and emits finished on the step from running to zero; a
 * count of zero finishes at once. setActive pauses and resumes the timer, and stop halts it until
 * the next restart.
 */
#include "models/countdown_clock.h"

#include <QDateTime>

#include <algorithm>

CountdownClock::CountdownClock(QObject *parent)
    : QObject(parent)
{
    m_ticker.setSingleShot(true);
    connect(&m_ticker, &QTimer::timeout, this, &CountdownClock::tick);
}

void CountdownClock::setSeconds(int seconds)
{
    // Restarts only on a new value; start() restarts even with the same one.
    if (m_seconds != seconds) {
        start(seconds);
    }
}

void CountdownClock::start(int seconds)
{
    if (m_seconds != seconds) {
        m_seconds = seconds;
        Q_EMIT secondsChanged();
    }
    restart();
}

void CountdownClock::setActive(bool active)
{
    if (m_active == active) {
        return;
    }
    m_active = active;
    Q_EMIT activeChanged();
    if (!active) {
        m_ticker.stop();
    } else if (!m_stopped && m_remaining > 0) {
        // Later: catching up may finish it, and a display may hide inside its own
        // visibility change.
        m_ticker.start(0);
    }
}

void CountdownClock::setDays(bool days)
{
    if (m_days != days) {
        m_days = days;
        Q_EMIT daysChanged();
        Q_EMIT partsChanged();
    }
}

void CountdownClock::restart()
{
    m_ticker.stop();
    m_stopped = false;
    // Raised around the jump to the full count so listeners can tell a restart from a tick.
    m_restarting = true;
    Q_EMIT restartingChanged();
    setRemaining(m_seconds);
    m_restarting = false;
    Q_EMIT restartingChanged();
    // A negative count is stored and shown but runs no timer.
    if (m_seconds < 0) {
        return;
    }
    // The end is rounded down to a whole second of the clock, so each change of the shown count
    // falls on one.
    m_endTime = (QDateTime::currentMSecsSinceEpoch() / 1000 + m_seconds) * 1000;
    if (m_seconds == 0) {
        Q_EMIT finished();
        return;
    }
    schedule();
}

void CountdownClock::stop()
{
    m_stopped = true;
    m_ticker.stop();
}

void CountdownClock::schedule()
{
    m_ticker.stop();
    if (m_remaining > 0 && m_active && !m_stopped) {
        // Just past the next whole second before the end.
        const qint64 toTurn = (m_endTime - QDateTime::currentMSecsSinceEpoch()) % 1000;
        // With 2350 ms to go the timer fires after 355 ms, when the 1995 ms left round up to 2.
        m_ticker.start(int(std::max<qint64>(1, toTurn)) + 5);
    }
}

void CountdownClock::tick()
{
    const qint64 msLeft = m_endTime - QDateTime::currentMSecsSinceEpoch();
    const int left = int(std::max<qint64>(0, (msLeft + 999) / 1000));
    if (left != m_remaining) {
        const bool running = m_remaining > 0;
        setRemaining(left);
        if (left == 0 && running) {
            Q_EMIT finished();
        }
    }
    schedule();
}

void CountdownClock::setRemaining(int remaining)
{
    if (m_remaining != remaining) {
        m_remaining = remaining;
        Q_EMIT remainingChanged();
        Q_EMIT partsChanged();
    }
}

QStringList CountdownClock::parts(qint64 seconds, bool days)
{
    seconds = std::max<qint64>(seconds, 0);
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (days) {
        return {two(seconds / 86400), two(seconds / 3600 % 24), two(seconds / 60 % 60), two(seconds % 60)};
    }
    return {two(seconds / 3600), two(seconds / 60 % 60), two(seconds % 60)};
}
