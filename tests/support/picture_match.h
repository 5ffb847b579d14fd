#pragma once

#include <QHash>
#include <QImage>
#include <QString>

// Telling which of several pictures a grabbed tile shows: both are cut to the tile's middle
// (clear of rounded corners and circle masks), shrunk to a few pixels and set side by side.
struct PictureMatch
{
    QString address;
    double distance = 0;
};

// Mean difference per colour channel (0-255) between the middle of `tile` and `picture`
// scaled to cover the tile, as an image fills its frame.
double pictureDistance(const QImage &tile, const QImage &picture);

// The address among `pictures` whose picture `tile` resembles most.
PictureMatch closestPicture(const QImage &tile, const QHash<QString, QImage> &pictures);
