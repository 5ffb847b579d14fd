#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// Seconds left of an offer or a code, for every countdown the app shows. It turns on the
// wall clock's whole seconds, so all countdowns on screen change in the same frame and
// nothing is drawn between turns; counted from the clock, not by ticks, so a busy moment
// never stretches it. Inactive (off screen) it stands still and catches up when active again.
class CountdownClock : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // Where it starts; below zero: no time known, nothing runs.
    Q_PROPERTY(int seconds READ seconds WRITE setSeconds NOTIFY secondsChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    // Days as a part of their own instead of counted into the hours.
    Q_PROPERTY(bool days READ days WRITE setDays NOTIFY daysChanged)
    Q_PROPERTY(int remaining READ remaining NOTIFY remainingChanged)
    Q_PROPERTY(QStringList parts READ parts NOTIFY partsChanged)
    // Set while a new start is shown: displays jump to it instead of sliding.
    Q_PROPERTY(bool restarting READ restarting NOTIFY restartingChanged)

public:
    explicit CountdownClock(QObject *parent = nullptr);

    [[nodiscard]] int seconds() const { return m_seconds; }
    void setSeconds(int seconds);
    [[nodiscard]] bool active() const { return m_active; }
    void setActive(bool active);
    [[nodiscard]] bool days() const { return m_days; }
    void setDays(bool days);
    [[nodiscard]] int remaining() const { return m_remaining; }
    [[nodiscard]] QStringList parts() const { return parts(m_remaining, m_days); }
    [[nodiscard]] bool restarting() const { return m_restarting; }

    // Starts again from `seconds`, even when it did not change. Starting at zero finishes.
    Q_INVOKABLE void restart();
    void start(int seconds);
    // Stands still where it is until the next restart.
    Q_INVOKABLE void stop();

    // Two digits at least for each part: hours, minutes, seconds, with days first when asked
    // (hours then stay below 24; days grow past 99 rather than stop there).
    [[nodiscard]] static QStringList parts(qint64 seconds, bool days);

Q_SIGNALS:
    void secondsChanged();
    void activeChanged();
    void daysChanged();
    void remainingChanged();
    void partsChanged();
    void restartingChanged();
    // Once, when it reaches zero.
    void finished();

private:
    void tick();
    void schedule();
    void setRemaining(int remaining);

    int m_seconds = -1;
    int m_remaining = -1;
    bool m_active = true;
    bool m_days = false;
    bool m_restarting = false;
    bool m_stopped = false;
    qint64 m_endTime = 0; // ms since the epoch
    QTimer m_ticker;
};
