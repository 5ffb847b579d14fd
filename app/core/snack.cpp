#include "core/snack.h"

#include "core/qml_singleton.h"

Snack *Snack::instance()
{
    static Snack *snack = new Snack;
    return snack;
}

Snack *Snack::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(instance());
}

void Snack::show(Kind kind, const QString &title, const QString &body)
{
    // Only the latest few matter to anyone reading them back.
    if (m_history.size() >= 32) {
        m_history.removeFirst();
    }
    m_history.append({kind, title, body});
    Q_EMIT shown(kind, title, body);
}
