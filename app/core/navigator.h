#pragma once

#include "core/routes.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QVector>
#include <QtQml/qqmlregistration.h>
#include <optional>

class QQmlEngine;
class QJSEngine;

// The one navigation stack, held as data. The window's StackView mirrors it. Screens are named
// by the enum; a push without the arguments its route requires, or with one it does not take,
// is refused (logged under orvanta.navigation) and the stack stays as it was. The signals carry
// the screen's initial properties, made from the arguments by the route table.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)

public:
    enum Transition { Fade, Platform };
    Q_ENUM(Transition)

    struct Route
    {
        Screen screen;
        QVariantMap args;
        Transition transition = Fade;
    };

    static Navigator *instance();
    static Navigator *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void push(Screens::Screen screen, const QVariantMap &args = {});
    Q_INVOKABLE void pushPlatform(Screens::Screen screen, const QVariantMap &args = {});
    Q_INVOKABLE void replace(Screens::Screen screen, const QVariantMap &args = {});
    Q_INVOKABLE void clearAndPushHome();
    // Whether `screen` handled the back action itself (its `handleBack()` answered true).
    Q_INVOKABLE static bool screenTookBack(QObject *screen);
    Q_INVOKABLE void clearAndPush(Screens::Screen screen, const QVariantMap &args = {});
    Q_INVOKABLE void back();
    // A back arrow drawn by a screen does what the system's back does (the window answers).
    Q_INVOKABLE void requestBack() { Q_EMIT backRequested(); }

    [[nodiscard]] int depth() const { return int(m_stack.size()); }
    [[nodiscard]] const QVector<Route> &stack() const { return m_stack; }
    // The stack by the screens' names, bottom first: what logs and tests read.
    [[nodiscard]] QStringList screens() const;
    // The screen `below` places under the top one (0: the top); none past the bottom.
    [[nodiscard]] std::optional<Screen> fromTop(qsizetype below = 0) const;

    // The QML file of a screen, from the route table.
    Q_INVOKABLE [[nodiscard]] static QUrl screenUrl(Screens::Screen screen);

    void reset();

Q_SIGNALS:
    void pushed(Screens::Screen screen, const QVariantMap &properties, Navigator::Transition transition);
    void replaced(Screens::Screen screen, const QVariantMap &properties);
    void cleared(Screens::Screen screen, const QVariantMap &properties);
    void popped();
    void depthChanged();
    void backRequested();

private:
    Navigator() = default;
    void pushRoute(Route route);
    [[nodiscard]] static bool accepts(Screen screen, const QVariantMap &args, const char *operation);
    QVector<Route> m_stack;
};
