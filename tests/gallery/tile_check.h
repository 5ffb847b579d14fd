#pragma once

#include <QStringList>

class QImage;
class QQuickWindow;

// The tiles of the front page's categories strip and horizontal menu that do not show the
// picture their own address serves, judged from `shot` (the window's grab); empty when every
// tile in view is right.
QStringList wrongTiles(QQuickWindow &window, const QImage &shot);
