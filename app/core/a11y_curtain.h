#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Holds the screens. While a modal popup (the side menu, a dialog, a sheet) is open in its
// window, what it holds leaves the accessibility tree: a screen reader reads and reaches only
// the popup, as a finger does. Nothing drawn changes. Qt Quick has no way to hide a subtree
// from assistive technology short of hiding it, so the curtain answers for its children itself
// (an accessibility interface of its own, registered with the first curtain). Needs `Accessible.role` set where it is used, or Qt never asks it.
class A11yCurtain : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged)

public:
    explicit A11yCurtain(QQuickItem *parent = nullptr);

    [[nodiscard]] bool covered() const { return m_covered; }

Q_SIGNALS:
    void coveredChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    void watchOverlay();
    void recheck();

    QPointer<QQuickItem> m_overlay;
    QList<QMetaObject::Connection> m_watch;
    bool m_covered = false;
};
