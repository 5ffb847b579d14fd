#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

// Whether `target` can be seen at all: shown, in a shown window, and at least partly inside
// the window and every clipping item above it. Looked at whenever the window prepares a frame,
// so an item scrolled into view turns `shown` on in that frame, and nothing is looked at while
// nothing is drawn. Animations and timers of an item run only while it is shown.
class OnScreen : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    using QObject::QObject;

    [[nodiscard]] QQuickItem *target() const;
    void setTarget(QQuickItem *target);
    [[nodiscard]] bool shown() const { return m_shown; }

Q_SIGNALS:
    void targetChanged();
    void shownChanged();

private:
    void watchWindow();
    void update();
    [[nodiscard]] bool seen() const;

    QPointer<QQuickItem> m_target;
    QPointer<QQuickWindow> m_window;
    QList<QMetaObject::Connection> m_windowWatch;
    QList<QMetaObject::Connection> m_targetWatch;
    bool m_shown = false;
};
