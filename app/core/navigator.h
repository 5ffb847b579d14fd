#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QVector>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The one navigation stack, held as data. The window's StackView mirrors it. A name with no
// screen behind it is refused (logged under orvanta.navigation) and the stack stays as it was.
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
        QString screen;
        QVariantMap args;
        Transition transition = Fade;
    };

    static Navigator *instance();
    static Navigator *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void push(const QString &screen, const QVariantMap &args = {});
    Q_INVOKABLE void pushPlatform(const QString &screen, const QVariantMap &args = {});
    Q_INVOKABLE void replace(const QString &screen, const QVariantMap &args = {});
    Q_INVOKABLE void clearAndPushHome();
    // Whether `screen` handled the back action itself (its `handleBack()` answered true).
    Q_INVOKABLE static bool screenTookBack(QObject *screen);
    Q_INVOKABLE void clearAndPush(const QString &screen, const QVariantMap &args = {});
    Q_INVOKABLE void back();
    // A back arrow drawn by a screen does what the system's back does (the window answers).
    Q_INVOKABLE void requestBack() { Q_EMIT backRequested(); }

    [[nodiscard]] int depth() const { return int(m_stack.size()); }
    [[nodiscard]] const QVector<Route> &stack() const { return m_stack; }
    [[nodiscard]] QStringList screens() const;

    // The QML file of a screen, found by its name anywhere under qml/screens or registered;
    // empty when there is none.
    Q_INVOKABLE [[nodiscard]] static QUrl screenUrl(const QString &screen);
    // A screen that lives elsewhere (a test's stand-in); forgotten on reset().
    static void registerScreen(const QString &screen, const QUrl &file);

    void reset();

Q_SIGNALS:
    void pushed(const QString &screen, const QVariantMap &args, Navigator::Transition transition);
    void replaced(const QString &screen, const QVariantMap &args);
    void cleared(const QString &screen, const QVariantMap &args);
    void popped();
    void depthChanged();
    void backRequested();

private:
    Navigator() = default;
    void pushRoute(Route route);
    [[nodiscard]] static bool resolves(const QString &screen, const char *operation);
    QVector<Route> m_stack;
};
