#include "core/navigator.h"

#include "core/qml_singleton.h"

#include <QDirIterator>
#include <QHash>
#include <QLoggingCategory>
#include <QMetaMethod>

Q_LOGGING_CATEGORY(lcNavigation, "orvanta.navigation")

namespace {
// Screens registered by name beside the ones found under qml/screens.
QHash<QString, QUrl> &registered()
{
    static QHash<QString, QUrl> screens;
    return screens;
}
} // namespace

Navigator *Navigator::instance()
{
    static Navigator *navigator = new Navigator;
    return navigator;
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(instance());
}

bool Navigator::resolves(const QString &screen, const char *operation)
{
    if (!screenUrl(screen).isEmpty()) {
        return true;
    }
    // A name with no screen would leave the window and the stack apart; refuse it.
    qCCritical(lcNavigation, "%s: no screen named \"%s\"; the stack stays as it was", operation, qPrintable(screen));
    return false;
}

void Navigator::pushRoute(Route route)
{
    if (!resolves(route.screen, "push")) {
        return;
    }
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
    if (!resolves(screen, "replace")) {
        return;
    }
    if (m_stack.isEmpty()) {
        push(screen, args);
        return;
    }
    m_stack.last() = {screen, args, Fade};
    Q_EMIT replaced(screen, args);
}

bool Navigator::screenTookBack(QObject *screen)
{
    // Asked by name: each screen file is a type of its own, and a cast to their common base in
    // QML gave null for screens made from their file address.
    if (!screen) {
        return false;
    }
    const QMetaObject *meta = screen->metaObject();
    const int index = meta->indexOfMethod("handleBack()");
    if (index < 0) {
        return false;
    }
    const QMetaMethod method = meta->method(index);
    if (method.returnMetaType() == QMetaType::fromType<bool>()) {
        bool handled = false;
        return method.invoke(screen, Qt::DirectConnection, Q_RETURN_ARG(bool, handled)) && handled;
    }
    QVariant handled;
    return method.invoke(screen, Qt::DirectConnection, Q_RETURN_ARG(QVariant, handled)) && handled.toBool();
}

void Navigator::clearAndPushHome()
{
    clearAndPush(QStringLiteral("HomeScreen"));
}

void Navigator::clearAndPush(const QString &screen, const QVariantMap &args)
{
    if (!resolves(screen, "clearAndPush")) {
        return;
    }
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
    const auto it = registered().constFind(screen);
    return it != registered().constEnd() ? *it : files.value(screen);
}

void Navigator::registerScreen(const QString &screen, const QUrl &file)
{
    registered().insert(screen, file);
}

void Navigator::reset()
{
    m_stack.clear();
    registered().clear();
    Q_EMIT depthChanged();
}
