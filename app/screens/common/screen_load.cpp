/*
 * Runs a screen's load through the subclass's fetch(), one run at a time, and turns each outcome
 * into the loading, failed and refreshing flags the view follows.
 */
#include "screens/common/screen_load.h"

#include <QPointer>

void ScreenLoad::start()
{
    if (!m_fetching) {
        run();
    }
}

void ScreenLoad::refresh()
{
    if (!m_fetching) {
        setRefreshing(true);
        run();
    }
}

void ScreenLoad::setRefreshing(bool on)
{
    if (m_refreshing != on) {
        m_refreshing = on;
        Q_EMIT refreshingChanged();
    }
}

QCoro::Task<> ScreenLoad::run()
{
    QPointer self(this);
    m_fetching = true;
    // A retry clears the failure first, so the view leaves its retry look while the new load runs.
    if (m_failed) {
        m_failed = false;
        Q_EMIT failedChanged();
        Q_EMIT stateChanged();
    }
    const bool landed = co_await fetch();
    // The screen may be gone once fetch() returns.
    if (!self) {
        co_return;
    }
    m_fetching = false;
    setRefreshing(false);
    if (landed && m_loading) {
        m_loading = false;
        Q_EMIT loadingChanged();
        Q_EMIT stateChanged();
    } else if (!landed && m_loading) {
        m_failed = true;
        Q_EMIT failedChanged();
        Q_EMIT stateChanged();
    }
}
