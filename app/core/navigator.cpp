#include "core/navigator.h"

#include "core/qml_singleton.h"

#include <QDirIterator>
#include <QHash>

Navigator *Navigator::instance()
{
    static Navigator *navigator = new Navigator;
    return navigator;
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(instance());
}

void Navigator::pushRoute(Route route)
{
    m_stack.append(route);
    Q_EMIT pushed(route.screen, route.args, route.transition);
    Q_EMIT depthChanged();
}

void Navigator::push(const QString &screen, const QVariantMap &args)
{
    pushRoute({screen, args, Fade});
}

void Navigator::pushPlatform(const QString &screen, const QVariantMap &args)
{
    pushRoute({screen, args, Platform});
}

void Navigator::replace(const QString &screen, const QVariantMap &args)
{
    if (m_stack.isEmpty()) {
        push(screen, args);
        return;
    }
    m_stack.last() = {screen, args, Fade};
    Q_EMIT replaced(screen, args);
}

void Navigator::clearAndPushHome()
{
    clearAndPush(QStringLiteral("HomeScreen"));
}

void Navigator::clearAndPush(const QString &screen, const QVariantMap &args)
{
    m_stack = {Route{screen, args, Fade}};
    Q_EMIT cleared(screen, args);
    Q_EMIT depthChanged();
}

void Navigator::back()
{
    // The last screen stays: closing the app is the home screen's own decision.
    if (m_stack.size() <= 1) {
        return;
    }
    m_stack.removeLast();
    Q_EMIT popped();
    Q_EMIT depthChanged();
}

QStringList Navigator::screens() const
{
    QStringList names;
    for (const auto &r : m_stack) {
        names << r.screen;
    }
    return names;
}

QUrl Navigator::screenUrl(const QString &screen)
{
    static const QHash<QString, QUrl> files = [] {
        QHash<QString, QUrl> found;
        QDirIterator it(QStringLiteral(":/Orvanta/qml/screens"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            found.insert(it.fileInfo().completeBaseName(), QUrl(QStringLiteral("qrc") + path));
        }
        return found;
    }();
    return files.value(screen);
}

void Navigator::reset()
{
    m_stack.clear();
    Q_EMIT depthChanged();
}
