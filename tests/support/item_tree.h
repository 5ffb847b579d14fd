#pragma once

#include <QString>

class QObject;
class QQuickItem;

// The first object named `name` at or below `item`, walking the visual tree: a Loader's item
// or a sheet in the overlay is not a QObject child of what shows it.
QObject *findInItemTree(QQuickItem *item, const QString &name);
