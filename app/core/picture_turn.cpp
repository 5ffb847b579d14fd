#include "core/picture_turn.h"

#include <QList>
#include <QQuickWindow>
#include <QTimer>

namespace {
// All on the GUI thread, as every Qt Quick item is.
int g_waitingInView = 0;
QList<PictureTurn *> g_turns;
} // namespace

PictureTurn::PictureTurn(QObject *parent)
    : QObject(parent)
{
    g_turns << this;
    connect(&m_seen, &OnScreen::shownChanged, this, &PictureTurn::update);
}

PictureTurn::~PictureTurn()
{
    g_turns.removeOne(this);
    if (m_counted && --g_waitingInView == 0) {
        updateAll();
    }
}

void PictureTurn::updateAll()
{
    // By index: an update may end a turn (its item goes), and the list with it.
    for (qsizetype i = 0; i < g_turns.size(); ++i) {
        g_turns[i]->update();
    }
}

int PictureTurn::waitingInView() { return g_waitingInView; }

void PictureTurn::setTarget(QQuickItem *target)
{
    if (target == m_target) {
        return;
    }
    if (m_target) {
        disconnect(m_target, nullptr, this, nullptr);
    }
    m_target = target;
    if (target) {
        connect(target, &QQuickItem::windowChanged, this, &PictureTurn::watchFirstFrame);
    }
    m_seen.setTarget(target);
    watchFirstFrame();
    Q_EMIT targetChanged();
    update();
}

void PictureTurn::setWanted(bool wanted)
{
    if (wanted != m_wanted) {
        m_wanted = wanted;
        Q_EMIT wantedChanged();
        update();
    }
}

void PictureTurn::setDone(bool done)
{
    if (done != m_done) {
        m_done = done;
        Q_EMIT doneChanged();
        update();
    }
}

void PictureTurn::watchFirstFrame()
{
    disconnect(m_frameWatch);
    QQuickWindow *window = m_target ? m_target->window() : nullptr;
    if (window && !m_looked) {
        // The frame after the target entered a window tells whether it is in view.
        m_frameWatch = connect(window, &QQuickWindow::frameSwapped, this, [this] {
            disconnect(m_frameWatch);
            m_looked = true;
            QTimer::singleShot(kPatienceMs, this, [this] {
                m_waitedEnough = true;
                update();
            });
            update();
        });
    }
}

void PictureTurn::update()
{
    const bool counted = m_wanted && !m_done && m_seen.shown();
    if (counted != m_counted) {
        m_counted = counted;
        g_waitingInView += counted ? 1 : -1;
        if (g_waitingInView == 0) {
            // The last picture in view has come: the others may go now.
            updateAll();
        }
    }
    const bool may = m_mayLoad || (m_wanted && (m_seen.shown() || (m_looked && (g_waitingInView == 0 || m_waitedEnough))));
    if (may != m_mayLoad) {
        m_mayLoad = may;
        Q_EMIT mayLoadChanged();
    }
    // Allowed and arrived: nothing left to watch on every frame.
    if (m_mayLoad && m_done && !m_counted && m_seen.target()) {
        m_seen.setTarget(nullptr);
    }
}
