#pragma once

#include <QAccessible>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Whether a screen reader or other assistive technology is listening. Things that move by
// themselves (a turning carousel) hold still while it is: a reader cannot follow them, and
// what it was reading would slide away under it.
class AssistiveTech : public QObject, private QAccessible::ActivationObserver
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    explicit AssistiveTech(QObject *parent = nullptr);
    ~AssistiveTech() override;

    [[nodiscard]] bool active() const { return m_active; }

Q_SIGNALS:
    void activeChanged();

private:
    void accessibilityActiveChanged(bool active) override;

    bool m_active = false;
};
