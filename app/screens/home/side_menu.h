#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The app bar's menu button asks for the side menu here; the screen on top that has one
// (the home screen, the search screen) opens it.
class SideMenu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static SideMenu *instance();
    static SideMenu *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void requestOpen() { Q_EMIT openRequested(); }
    // An entry that leads elsewhere puts the menu away first.
    Q_INVOKABLE void requestClose() { Q_EMIT closeRequested(); }

Q_SIGNALS:
    void openRequested();
    void closeRequested();

private:
    SideMenu() = default;
};
