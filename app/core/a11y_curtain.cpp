/*
 * Hides the curtain's descendants from assistive technology while a visible modal popup sits in
 * the window's overlay. A11yCurtain finds the window's QQuickOverlay and watches the visibility of
 * each of its children. recheck works out covered from them and, when it flips, sends a state
 * change and a reorder event. CurtainInterface, made by a factory that the first curtain installs,
 * answers for the curtain: while covered it reports no children and the invisible state, and
 * otherwise it lists the nearest accessible descendants. The overlay watch is rebuilt by
 * itemChange whenever the item enters another window.
 */
#include "core/a11y_curtain.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickWindow>

namespace {

// The accessible items below `item`, stepping through the ones Qt leaves out, as Qt Quick
// lists an item's children.
void accessibleChildren(QQuickItem *item, QList<QQuickItem *> &out)
{
    // Items with no accessible interface are stepped through, so a plain Item holding a Button
    // lists the Button directly, depth-first in child order.
    for (QQuickItem *child : item->childItems()) {
        if (QAccessible::queryAccessibleInterface(child)) {
            out << child;
        } else {
            accessibleChildren(child, out);
        }
    }
}

class CurtainInterface : public QAccessibleObject
{
public:
    explicit CurtainInterface(A11yCurtain *curtain) : QAccessibleObject(curtain) {}

    [[nodiscard]] A11yCurtain *curtain() const { return static_cast<A11yCurtain *>(object()); }

    QWindow *window() const override { return curtain()->window(); }

    QAccessibleInterface *parent() const override
    {
        QQuickWindow *w = curtain()->window();
        // Walks up to the first accessible ancestor and stops at the window's content item. If
        // none is found, the window's own interface stands in, or null when there is no window.
        for (QQuickItem *p = curtain()->parentItem(); p && (!w || p != w->contentItem()); p = p->parentItem()) {
            if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(p)) {
                return iface;
            }
        }
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }

    // Rebuilt on every call, so counts and indices follow the live tree. While covered it is
    // empty, and the curtain reads as a pane with nothing inside.
    [[nodiscard]] QList<QQuickItem *> children() const
    {
        QList<QQuickItem *> out;
        if (!curtain()->covered()) {
            accessibleChildren(curtain(), out);
        }
        return out;
    }
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        QQuickItem *c = children().value(index);
        return c ? QAccessible::queryAccessibleInterface(c) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // An interface that is not one of these children gives -1. So does a non-item object, for
        // which qobject_cast yields null.
        return child ? int(children().indexOf(qobject_cast<QQuickItem *>(child->object()))) : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QList<QQuickItem *> all = children();
        // Searched from the last child back, so where siblings overlap, the one drawn later, on
        // top by default, takes the hit.
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(*it);
            if (iface && iface->rect().contains(x, y)) {
                return iface;
            }
        }
        return nullptr;
    }

    QRect rect() const override
    {
        QQuickWindow *w = curtain()->window();
        if (!w) {
            return {};
        }
        // Maps the item into the scene and then onto the screen. A curtain at scene (10,20),
        // 100×50 in size, in a window whose origin is at screen (300,400), gives (310,420,100,50).
        const QRectF scene = curtain()->mapRectToScene(QRectF(0, 0, curtain()->width(), curtain()->height()));
        return scene.toAlignedRect().translated(w->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // Also invisible when the item itself is hidden, not only when a popup covers it.
        s.invisible = curtain()->covered() || !curtain()->isVisible();
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface *curtainFactory(const QString &className, QObject *object)
{
    // Qt asks every installed factory about every object; returning null leaves objects that are
    // not curtains to the other factories.
    if (className == QLatin1String("A11yCurtain")) {
        if (auto *curtain = qobject_cast<A11yCurtain *>(object)) {
            return new CurtainInterface(curtain);
        }
    }
    return nullptr;
}

} // namespace

A11yCurtain::A11yCurtain(QQuickItem *parent) : QQuickItem(parent)
{
    // A function-local static runs the installation once per process, however many curtains are
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(curtainFactory);
        return true;
    }();
    static_cast<void>(installed);
}

void A11yCurtain::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // ItemSceneChange comes when the item enters or leaves a window, and the overlay to watch
    // belongs to that window.
    if (change == ItemSceneChange) {
        watchOverlay();
    }
}

void A11yCurtain::watchOverlay()
{
    // Old connections go first, so a move between windows leaves no handler on the old overlay.
    for (const auto &c : std::as_const(m_watch)) {
        disconnect(c);
    }
    m_watch.clear();
    m_overlay = nullptr;
    QQuickWindow *w = window();
    // With no window there is no overlay, so recheck settles on uncovered.
    if (!w) {
        recheck();
        return;
    }
    // The window's overlay is made with the first popup; popups open into it. Looked for once
    // the new child is built: while its base is being made it is only a QQuickItem.
    QQuickItem *root = w->contentItem();
    // The handler stays connected, but once an overlay is found it does nothing, because m_overlay
    // is set.
    m_watch << connect(
        root, &QQuickItem::childrenChanged, this,
        [this] {
            if (!m_overlay) {
                watchOverlay();
            }
        },
        Qt::QueuedConnection);
    // If more than one child matches, the last one is kept.
    for (QQuickItem *child : root->childItems()) {
        if (child->inherits("QQuickOverlay")) {
            m_overlay = child;
        }
    }
    if (m_overlay) {
        const auto watchChildren = [this] {
            for (QQuickItem *child : m_overlay->childItems()) {
                // watchChildren runs again on every overlay change; UniqueConnection keeps each
                // child from being connected twice.
                m_watch << connect(child, &QQuickItem::visibleChanged, this, &A11yCurtain::recheck, Qt::UniqueConnection);
            }
            recheck();
        };
        m_watch << connect(m_overlay, &QQuickItem::childrenChanged, this, watchChildren);
        watchChildren();
    } else {
        recheck();
    }
}

void A11yCurtain::recheck()
{
    bool covered = false;
    if (m_overlay) {
        // Covered needs a visible popup item whose popup has modal set; a non-modal popup, such as
        // a tooltip, leaves the screens readable.
        for (QQuickItem *child : m_overlay->childItems()) {
            // A popup's item has the popup as its parent object.
            covered = covered
                || (child->isVisible() && child->inherits("QQuickPopupItem") && child->parent()
                    && child->parent()->property("modal").toBool());
        }
    }
    // Nothing is emitted or sent when the state is unchanged, so repeated visibility signals cost
    // no events.
    if (covered == m_covered) {
        return;
    }
    m_covered = covered;
    Q_EMIT coveredChanged();
    // The events are built only while accessibility is active. The reorder event makes a screen
    // reader ask for the children again, which are now empty or restored.
    if (QAccessible::isActive()) {
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent stateEvent(this, changed);
        QAccessible::updateAccessibility(&stateEvent);
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
    }
}
