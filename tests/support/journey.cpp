#include "journey.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

namespace {

// Smaller than this, a control is squeezed out of any finger's reach.
constexpr qreal kMinSide = 16;

QString accessibleName(const QQuickItem *item)
{
    for (const QObject *child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached")) {
            // Left out of what a screen reader hears (a label beside its own control).
            if (child->property("ignored").toBool()) {
                return {};
            }
            const QString name = child->property("name").toString();
            if (!name.isEmpty()) {
                return name;
            }
        }
    }
    // Controls are named by their text when the view gives them no name.
    if (item->inherits("QQuickAbstractButton")) {
        return item->property("text").toString();
    }
    return {};
}

bool shown(const QQuickItem *item)
{
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0.01) {
            return false;
        }
    }
    return true;
}

// Children in the order they are drawn, topmost last.
QList<QQuickItem *> paintOrder(const QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    return children;
}

bool takesPointer(const QQuickItem *item)
{
    // A left press is what a finger or a mouse gives; an area for the back button lets it by.
    return (item->acceptedMouseButtons() & Qt::LeftButton) || item->acceptTouchEvents()
        || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
}

// The topmost item that would take a press at `scenePos`, in drawing order.
QQuickItem *hitAt(QQuickItem *item, QPointF scenePos)
{
    if (!item->isVisible() || !item->isEnabled() || item->opacity() <= 0.01) {
        return nullptr;
    }
    const QPointF local = item->mapFromScene(scenePos);
    if (item->clip() && !item->contains(local)) {
        return nullptr;
    }
    const QList<QQuickItem *> children = paintOrder(item);
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (QQuickItem *hit = hitAt(*it, scenePos)) {
            return hit;
        }
    }
    // The popup layer takes presses only through what it shows (an open menu, a dialog and the
    // dimming behind it); itself it only watches for the swipe that opens a menu.
    if (item->inherits("QQuickOverlay")) {
        return nullptr;
    }
    return takesPointer(item) && item->contains(local) ? item : nullptr;
}

void collect(QQuickItem *item, const QString &name, QList<QQuickItem *> &out)
{
    if (!item->isVisible()) {
        return;
    }
    if (accessibleName(item) == name && item->isEnabled()) {
        out << item;
    }
    for (QQuickItem *child : paintOrder(item)) {
        collect(child, name, out);
    }
}

bool related(const QQuickItem *a, const QQuickItem *b)
{
    for (const QQuickItem *i = a; i; i = i->parentItem()) {
        if (i == b) {
            return true;
        }
    }
    for (const QQuickItem *i = b; i; i = i->parentItem()) {
        if (i == a) {
            return true;
        }
    }
    return false;
}

// Scrolls the nearest list or page holding `item` until the item is inside it, as a shopper's
// swipe would; nothing to do when it already shows.
void reveal(QQuickItem *item)
{
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable")) {
            continue;
        }
        const QRectF box = item->mapRectToItem(p, QRectF(0, 0, item->width(), item->height()));
        if (box.top() >= 0 && box.bottom() <= p->height()) {
            return;
        }
        const qreal contentY = p->property("contentY").toReal();
        const qreal shift = box.top() < 0 ? box.top() : std::min(box.top(), box.bottom() - p->height());
        p->setProperty("contentY", contentY + shift);
        QTest::qWait(50);
        return;
    }
}

// A real X display with xdotool: taps and keys go through the X server as a person's do.
bool onRealDisplay()
{
    static const bool real = QGuiApplication::platformName() == QLatin1String("xcb")
        && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    return real;
}

} // namespace

Journey::Journey(QQuickWindow *window)
    : m_window(window)
{
}

QQuickItem *Journey::find(const QString &name, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    struct Waited {
        QElapsedTimer &clock;
        const QString &name;
        ~Waited()
        {
            if (qEnvironmentVariableIsSet("JOURNEY_DEBUG")) {
                qInfo() << "waited" << clock.elapsed() << "ms for" << name;
            }
        }
    } waited{clock, name};
    QQuickItem *blocked = nullptr;
    do {
        QList<QQuickItem *> found;
        collect(m_window->contentItem(), name, found);
        blocked = nullptr;
        // Of several with one name (a title above its own button, a screen under the one on
        // top), the one a finger reaches; one scrolled away is swiped into view first.
        for (QQuickItem *item : std::as_const(found)) {
            if (!shown(item)) {
                continue;
            }
            if (obstacle(item).isEmpty()) {
                return item;
            }
            reveal(item);
            if (obstacle(item).isEmpty()) {
                return item;
            }
            if (!blocked || (takesPointer(item) && !takesPointer(blocked))) {
                blocked = item;
            }
        }
        // Still loading or moving in: a person waits too, up to the limit.
        QTest::qWait(50);
    } while (clock.elapsed() < timeoutMs);
    // Handed back so the caller reports why it cannot be pressed.
    return blocked;
}

QString Journey::obstacle(QQuickItem *item) const
{
    if (!shown(item)) {
        return QStringLiteral("is not shown");
    }
    if (item->width() < kMinSide || item->height() < kMinSide) {
        return QStringLiteral("is squeezed to %1 x %2").arg(item->width()).arg(item->height());
    }
    // A screen still sliding or fading in takes no press (the stack holds them back).
    for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->inherits("QQuickStackView") && p->property("busy").toBool()) {
            return QStringLiteral("is on a screen still moving in");
        }
    }
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (centre.x() < 0 || centre.y() < 0 || centre.x() >= m_window->width() || centre.y() >= m_window->height()) {
        return QStringLiteral("is off screen at (%1, %2)").arg(centre.x()).arg(centre.y());
    }
    QQuickItem *top = hitAt(m_window->contentItem(), centre);
    if (!top) {
        return QStringLiteral("takes no press at its centre");
    }
    // A press that only reaches the list beneath scrolls it and does nothing else: a label
    // beside its switch, say.
    if (top != item && top->inherits("QQuickFlickable") && related(top, item)) {
        return QStringLiteral("takes no press (only the list beneath it scrolls)");
    }
    if (!related(top, item)) {
        const QString over = accessibleName(top);
        return QStringLiteral("is covered by %1%2")
            .arg(QString::fromLatin1(top->metaObject()->className()),
                 over.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(over));
    }
    return {};
}

bool Journey::reachable(const QString &name)
{
    QList<QQuickItem *> found;
    collect(m_window->contentItem(), name, found);
    return std::any_of(found.cbegin(), found.cend(), [this](QQuickItem *i) { return obstacle(i).isEmpty(); });
}

bool Journey::tap(const QString &name, int timeoutMs)
{
    QQuickItem *item = find(name, timeoutMs);
    if (!item) {
        m_failures << QStringLiteral("\"%1\" is nowhere on screen").arg(name);
        return false;
    }
    reveal(item);
    if (const QString why = obstacle(item); !why.isEmpty()) {
        m_failures << QStringLiteral("\"%1\" %2").arg(name, why);
        return false;
    }
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    if (qEnvironmentVariableIsSet("JOURNEY_DEBUG")) {
        qInfo() << "tap" << name << item << "top:" << hitAt(m_window->contentItem(), centre);
    }
    tapAt(centre);
    return true;
}

bool Journey::type(const QString &name, const QString &text, int timeoutMs)
{
    if (!tap(name, timeoutMs)) {
        return false;
    }
    QQuickItem *focus = m_window->activeFocusItem();
    if (!focus) {
        m_failures << QStringLiteral("\"%1\" took no keyboard focus").arg(name);
        return false;
    }
    if (onRealDisplay()) {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
        QTest::qWait(150);
        return true;
    }
    // One key per character with its text: QTest::keyClicks knows Latin-1 only, and Persian is
    // what a shopper here types.
    for (const QChar c : text) {
        const QChar upper = c.toUpper();
        const Qt::Key code = upper.unicode() < 0x80 && upper.isLetterOrNumber() ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, m_window, code, QString(c), Qt::NoModifier);
    }
    QTest::qWait(30);
    return true;
}

void Journey::tapAt(QPointF scenePos)
{
    const QPoint at = scenePos.toPoint();
    if (onRealDisplay()) {
        // The X server's own pointer: what reaches the app is what a mouse gives.
        const QPoint global = m_window->mapToGlobal(at);
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                                      QString::number(global.x()), QString::number(global.y()),
                                                      QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(150);
    } else {
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, at);
        QTest::qWait(30);
    }
}

void Journey::key(int qtKey)
{
    if (onRealDisplay() && qtKey == Qt::Key_Escape) {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        QTest::qWait(150);
        return;
    }
    QTest::keyClick(m_window, Qt::Key(qtKey));
    QTest::qWait(30);
}
