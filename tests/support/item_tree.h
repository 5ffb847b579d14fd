#pragma once

#include <QString>

class QObject;
class QQuickItem;
class QQuickWindow;

// The first object named `name` at or below `item`, walking the visual tree: a Loader's item
// or a sheet in the overlay is not a QObject child of what shows it.
QObject *findInItemTree(QQuickItem *item, const QString &name);

// The app's screen stack; the window, not its content item, owns it as a QObject.
QQuickItem *screenStack(QQuickWindow *window);

class QQmlApplicationEngine;

// Ends a test's app: lets the screen stack finish moving and runs pending deletions while
// the engine still exists, then deletes the engine and runs the deletions that leaves.
void closeEngine(QQmlApplicationEngine *engine);
