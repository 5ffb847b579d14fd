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
