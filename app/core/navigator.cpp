/*
 * Keeps the navigation stack as a vector of routes and announces each change through signals for
 * the window to mirror. Every push, replace and clear first asks the route table whether the
 * arguments fit; on a refusal the reason is logged and nothing changes. Signals fire after the
 * stack is updated. depthChanged accompanies every operation that can change the size, but not a
 * replace of an existing top.
 */
#include "core/navigator.h"

#include "core/qml_singleton.h"
#include "core/route_arguments.h"

#include <QLoggingCategory>
#include <QMetaMethod>

Q_LOGGING_CATEGORY(lcNavigation, "orvanta.navigation")

Navigator *Navigator::instance()
{
    // Created once and never deleted, so the pointer stays valid for the whole run.
    static Navigator *navigator = new Navigator;
    return navigator;
}

Navigator *Navigator::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton(instance());
}

bool Navigator::accepts(Screen screen, const QVariantMap &args, const char *operation)
{
    // An empty text means the route accepts these arguments; otherwise the text names the reason.
    const QString why = routes::refusal(screen, args);
    if (why.isEmpty()) {
        return true;
    }
    // The screen would open with nothing to show, or the window would have no file to mirror.
    qCCritical(lcNavigation, "%s %s refused: %s; the stack stays as it was", operation,
               qPrintable(routes::name(screen)), qPrintable(why));
    return false;
}

void Navigator::pushRoute(Route route)
{
    if (!accepts(route.screen, route.args, "push")) {
        return;
    }
    m_stack.append(route);
    Q_EMIT pushed(route.screen, routes::properties(route.screen, route.args), route.transition);
    Q_EMIT depthChanged();
}

void Navigator::push(Screen screen, const QVariantMap &args)
{
    pushRoute({screen, args, Fade});
}

void Navigator::pushPlatform(Screen screen, const QVariantMap &args)
{
    pushRoute({screen, args, Platform});
}

void Navigator::replace(Screen screen, const QVariantMap &args)
{
    if (!accepts(screen, args, "replace")) {
        return;
    }
    // On an empty stack a replace is a plain push, so the window receives pushed with the fade
    // transition.
    if (m_stack.isEmpty()) {
        push(screen, args);
        return;
    }
    // The depth stays the same, so only replaced is emitted.
    m_stack.last() = {screen, args, Fade};
    Q_EMIT replaced(screen, routes::properties(screen, args));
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
    // A handleBack declared as bool returns a bool; an untyped QML function returns a QVariant,
    // which is read with toBool.
    if (method.returnMetaType() == QMetaType::fromType<bool>()) {
        bool handled = false;
        // A failed invoke counts as not handled.
        return method.invoke(screen, Qt::DirectConnection, Q_RETURN_ARG(bool, handled)) && handled;
    }
    QVariant handled;
    return method.invoke(screen, Qt::DirectConnection, Q_RETURN_ARG(QVariant, handled)) && handled.toBool();
}

void Navigator::clearAndPushHome()
{
    clearAndPush(Screen::Home);
}

void Navigator::clearAndPush(Screen screen, const QVariantMap &args)
{
    if (!accepts(screen, args, "clearAndPush")) {
        return;
    }
    // The whole stack becomes this one route, whatever its previous depth.
    m_stack = {Route{screen, args, Fade}};
    Q_EMIT cleared(screen, routes::properties(screen, args));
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
        names << routes::name(r.screen);
    }
    return names;
}

std::optional<Screen> Navigator::fromTop(qsizetype below) const
{
    // With a stack of [A, B, C], fromTop(0) is C, fromTop(2) is A and fromTop(3) is none.
    if (below < 0 || below >= m_stack.size()) {
        return std::nullopt;
    }
    return m_stack.at(m_stack.size() - 1 - below).screen;
}

QUrl Navigator::screenUrl(Screen screen)
{
    return routes::url(screen);
}

void Navigator::reset()
{
    // Emits neither cleared nor popped, so only depth listeners learn of it.
    m_stack.clear();
    Q_EMIT depthChanged();
}
