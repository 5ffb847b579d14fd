/*
 * Follows whether a Qt Quick item can really be seen in its window and emits shownChanged only
 * when that answer flips. setTarget rewires the item's watches, watchWindow follows the item into
 * whatever window holds it and listens to that window's frames and visibility, and every watch
 * ends in update. update recomputes seen() and keeps the result in m_shown.
 */
#include "core/on_screen.h"

#include <QQuickItem>
#include <QQuickWindow>

QQuickItem *OnScreen::target() const { return m_target; }

void OnScreen::setTarget(QQuickItem *target)
{
    if (m_target == target) {
        return;
    }
    // The old item's connections go first, so a replaced item can no longer trigger updates.
    for (const auto &c : std::as_const(m_targetWatch)) {
        disconnect(c);
    }
    m_targetWatch.clear();
    m_target = target;
    if (target) {
        // The destroyed signal is queued, so update runs once the item is gone and m_target reads
        // null, which makes seen() false.
        m_targetWatch << connect(target, &QQuickItem::windowChanged, this, &OnScreen::watchWindow)
                      << connect(target, &QQuickItem::visibleChanged, this, &OnScreen::update)
                      << connect(target, &QObject::destroyed, this, &OnScreen::update, Qt::QueuedConnection);
    }
    // This also runs for a null target, which drops the old window's watches and lets shown fall
    // to false.
    watchWindow();
    Q_EMIT targetChanged();
}

void OnScreen::watchWindow()
{
    QQuickWindow *window = m_target ? m_target->window() : nullptr;
    if (window != m_window) {
        for (const auto &c : std::as_const(m_windowWatch)) {
            disconnect(c);
        }
        m_windowWatch.clear();
        m_window = window;
        if (window) {
            // Emitted on the GUI thread before each frame is synchronised; moving, scrolling
            // and showing anything all go through a frame.
            m_windowWatch << connect(window, &QQuickWindow::afterAnimating, this, &OnScreen::update)
                          << connect(window, &QWindow::visibilityChanged, this, &OnScreen::update);
        }
    }
    update();
}

bool OnScreen::seen() const
{
    if (!m_target || !m_window || !m_target->isVisible() || !m_window->isVisible()
        || m_window->visibility() == QWindow::Minimized) {
        return false;
    }
    // The item's own rectangle in scene coordinates, compared below with the window area narrowed
    // by each clipping ancestor.
    const QRectF box = m_target->mapRectToScene(QRectF(0, 0, m_target->width(), m_target->height()));
    QRectF view(QPointF(0, 0), m_window->size());
    // The walk stops early once the clipped area is empty, since nothing can be seen from then on.
    for (const QQuickItem *above = m_target->parentItem(); above && !view.isEmpty(); above = above->parentItem()) {
        if (above->clip()) {
            view &= above->mapRectToScene(above->clipRect());
        }
    }
    // A box without area (a row still laid out) counts by its corner.
    return box.isEmpty() ? view.contains(box.topLeft()) : view.intersects(box);
}

void OnScreen::update()
{
    const bool now = seen();
    // Signalled only on a change, though this runs on every frame.
    if (now != m_shown) {
        m_shown = now;
        Q_EMIT shownChanged();
    }
}
