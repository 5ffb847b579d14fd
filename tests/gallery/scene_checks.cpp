#include "scene_checks.h"

#include <QAccessible>
#include <QFont>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

namespace {
// Text layout rounds differently from the width it is given; a pixel is not a clipped glyph.
constexpr qreal widthTolerance = 1.0;

bool inherits(const QObject *object, const char *className)
{
    return object->inherits(className);
}

// Accessible.role and Accessible.name as QML set them: the attached object is the item's child.
QObject *accessibleOf(const QObject *item)
{
    for (QObject *child : item->children()) {
        if (inherits(child, "QQuickAccessibleAttached")) {
            return child;
        }
    }
    return nullptr;
}

// The role and name a screen reader would get. Controls take their text as name and their kind
// as role by themselves once accessibility is on, which it is not on the offscreen platform.
bool isNamed(const QQuickItem *item)
{
    const QObject *attached = accessibleOf(item);
    const int role = attached ? attached->property("role").toInt() : QAccessible::NoRole;
    QString name = attached ? attached->property("name").toString() : QString();
    const bool control = inherits(item, "QQuickAbstractButton");
    if (control && name.isEmpty()) {
        name = item->property("text").toString();
    }
    return (control || role != QAccessible::NoRole) && !name.trimmed().isEmpty();
}

bool takesTaps(const QQuickItem *item);

// MouseArea has an `enabled` of its own that hides the item's; either one off takes no taps.
bool isLive(const QQuickItem *item)
{
    return item->isVisible() && item->isEnabled() && item->property("enabled").toBool();
}

bool holdsTapTargets(const QQuickItem *item)
{
    for (const QQuickItem *child : item->childItems()) {
        if ((isLive(child) && takesTaps(child)) || holdsTapTargets(child)) {
            return true;
        }
    }
    return false;
}

// A control, or a MouseArea that answers a finger, or an item with a TapHandler. A TapHandler on
// an item that holds controls of its own is a tap on the background (put the keyboard away,
// pause a carousel), not a control.
bool takesTaps(const QQuickItem *item)
{
    if (inherits(item, "QQuickAbstractButton")) {
        return true;
    }
    if (inherits(item, "QQuickMouseArea")) {
        return (item->property("acceptedButtons").toInt() & Qt::LeftButton) != 0;
    }
    for (const QObject *child : item->children()) {
        if (inherits(child, "QQuickTapHandler") && child->property("enabled").toBool()) {
            return !holdsTapTargets(item);
        }
    }
    return false;
}

QString firstText(const QQuickItem *item)
{
    const QString text = inherits(item, "QQuickText") ? item->property("text").toString() : QString();
    if (!text.isEmpty()) {
        return text;
    }
    for (const QQuickItem *child : item->childItems()) {
        if (const QString inner = firstText(child); !inner.isEmpty()) {
            return inner;
        }
    }
    return {};
}

QString describe(const QQuickItem *item)
{
    const QQmlContext *context = qmlContext(item);
    const QString file = context ? context->baseUrl().fileName() : QStringLiteral("?");
    QString kind = QString::fromLatin1(item->metaObject()->className());
    kind = kind.section(QLatin1Char('_'), 0, 0);
    const QRectF box = item->mapRectToScene(item->boundingRect());
    QString line = QStringLiteral("%1 in %2 at %3,%4 %5x%6").arg(kind, file).arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
    // The nearest object name says which card or control it is.
    for (const QQuickItem *named = item; named; named = named->parentItem()) {
        if (!named->objectName().isEmpty()) {
            line += QStringLiteral(" \"%1\"").arg(named->objectName());
            break;
        }
    }
    if (const QString text = firstText(item); !text.isEmpty()) {
        line += QStringLiteral(" showing \"%1\"").arg(text.left(40));
    }
    return line;
}

// Made by a QML file of Qt's own (its file dialog, say), not of ours.
bool isQtsOwn(const QQuickItem *item)
{
    const QQmlContext *context = qmlContext(item);
    return context && context->baseUrl().toString().startsWith(QLatin1String("qrc:/qt-project.org/"));
}

// A text of ours that would read tags in what it shows, unless it declares a sanitized body. Qt's
// own parts (placeholders, the captions a control makes without a QML file) are left to Qt.
bool readsMarkup(const QQuickItem *item)
{
    if (!inherits(item, "QQuickText") || item->property("textFormat").toInt() == 0 || item->property("sanitized").toBool()) {
        return false;
    }
    return qmlContext(item) && !isQtsOwn(item);
}

// The address of a picture the loader would read from the disk or elsewhere off the web;
// empty when it is a web address, the app's own, or a file the item says the shopper picked.
QString pictureFromOutside(const QQuickItem *item)
{
    if (!inherits(item, "QQuickImageBase") || item->property("pickedFile").toBool()) {
        return {};
    }
    const QUrl source = item->property("source").toUrl();
    const QString scheme = source.scheme().toLower();
    const bool fine = source.isEmpty() || scheme == QLatin1String("http") || scheme == QLatin1String("https")
        || scheme == QLatin1String("qrc") || scheme == QLatin1String("image");
    return fine ? QString() : source.toString();
}

// An editable field whose room for text, inside its padding, is too narrow to type into or
// lower than its own font: squeezed beside a button, or its style's padding left a sliver.
QString squeezedField(const QQuickItem *item)
{
    constexpr qreal minTextWidth = 24;
    if (!inherits(item, "QQuickTextInput") || item->property("readOnly").toBool() || !isLive(item)) {
        return {};
    }
    const qreal width = item->width() - item->property("leftPadding").toReal() - item->property("rightPadding").toReal();
    const qreal height = item->height() - item->property("topPadding").toReal() - item->property("bottomPadding").toReal();
    const int fontHeight = item->property("font").value<QFont>().pixelSize();
    if (width < minTextWidth || height < fontHeight) {
        return QStringLiteral("%1x%2 for text of %3 px").arg(width).arg(height).arg(fontHeight);
    }
    return {};
}

void walk(const QQuickItem *item, QStringList &problems)
{
    if (!item->isVisible()) {
        return;
    }
    // An item of no size takes no taps: a card still being laid out when the picture was taken.
    const bool hasArea = item->width() > 0 && item->height() > 0;
    if (isLive(item) && hasArea && takesTaps(item) && !isNamed(item) && !isQtsOwn(item)
        && !(item->parentItem() && isNamed(item->parentItem()))) {
        problems << QStringLiteral("tappable without an accessible name: %1").arg(describe(item));
    }
    if (inherits(item, "QQuickText") && !item->property("text").toString().isEmpty()
        && item->property("elide").toInt() == Qt::ElideNone && item->property("wrapMode").toInt() == 0
        && item->implicitWidth() > item->width() + widthTolerance) {
        problems << QStringLiteral("text wider than its box (%1 > %2) without eliding: %3")
                        .arg(item->implicitWidth())
                        .arg(item->width())
                        .arg(describe(item));
    }
    if (const QString room = squeezedField(item); !room.isEmpty()) {
        problems << QStringLiteral("text field with no room to type (%1): %2").arg(room, describe(item));
    }
    if (const QString outside = pictureFromOutside(item); !outside.isEmpty()) {
        problems << QStringLiteral("picture from neither the web nor the app (%1): %2").arg(outside, describe(item));
    }
    // Every instance of a component shares its text format, so a real fault shows on the laid
    // out ones too; a delegate still being made (no size yet) can have its format unset.
    if (hasArea && readsMarkup(item)) {
        problems << QStringLiteral("text read as markup without the sanitizer: %1").arg(describe(item));
    }
    for (const QQuickItem *child : item->childItems()) {
        walk(child, problems);
    }
}
} // namespace

QStringList sceneProblems(QQuickItem *root)
{
    QStringList problems;
    walk(root, problems);
    return problems;
}
