/*
 * Mirrors QAccessible's activation state: it starts from the current state, registers as an
 * observer for its lifetime, and signals only on a real change.
 */
#include "core/assistive_tech.h"

AssistiveTech::AssistiveTech(QObject *parent)
    : QObject(parent)
    , m_active(QAccessible::isActive())
{
    QAccessible::installActivationObserver(this);
}

AssistiveTech::~AssistiveTech() { QAccessible::removeActivationObserver(this); }

void AssistiveTech::accessibilityActiveChanged(bool active)
{
    if (active != m_active) {
        m_active = active;
        Q_EMIT activeChanged();
    }
}
