/*
 * Tells which picture a grabbed tile shows. Each candidate is painted over white, scaled to cover
 * the tile and centre-cropped to it. Tile and candidate are then both cut to their middle 60 % and
 * smoothed down to 8×8 pixels. Their distance is the mean absolute channel difference, and
 * closestPicture keeps the candidate with the smallest.
 */
#include "picture_match.h"

#include <QPainter>

#include <cmath>
#include <limits>

namespace {

constexpr int kSide = 8;

// The middle of an image of `size`: 60 % of the side, inside any circle that fills the box.
QRect middle(QSize size)
{
    // For a 100×50 image the box is 60×30 at (20, 10).
    const int w = size.width() * 6 / 10;
    const int h = size.height() * 6 / 10;
    return {(size.width() - w) / 2, (size.height() - h) / 2, w, h};
}

QImage thumbnail(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32).copy(middle(image.size()))
        .scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

double pictureDistance(const QImage &tile, const QImage &picture)
{
    if (tile.isNull() || picture.isNull()) {
        return std::numeric_limits<double>::infinity();
    }
    // The picture over a white page, filling the tile and cut to it.
    QImage flat(picture.size(), QImage::Format_RGB32);
    // Transparent parts of the picture compare as white rather than black.
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, picture);
    }
    // Covering keeps the aspect ratio and overflows one side. A 200×100 picture on a 50×50 tile
    // scales to 100×50, and the crop starts at x = 25.
    const QImage covered = flat.scaled(tile.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage fitted = covered.copy((covered.width() - tile.width()) / 2, (covered.height() - tile.height()) / 2,
                                       tile.width(), tile.height());
    const QImage a = thumbnail(tile);
    const QImage b = thumbnail(fitted);
    double sum = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // The sum runs over 8 × 8 × 3 = 192 values, so the result lies from 0 (identical thumbnails)
    // to 255.
    return sum / (kSide * kSide * 3);
}

PictureMatch closestPicture(const QImage &tile, const QHash<QString, QImage> &pictures)
{
    // Starting at infinity means an empty hash gives an empty address with infinite distance. A
    // candidate must beat the best so far strictly, so on a tie the one met first in hash order is
    // kept.
    PictureMatch best{QString(), std::numeric_limits<double>::infinity()};
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        const double d = pictureDistance(tile, it.value());
        if (d < best.distance) {
            best = {it.key(), d};
        }
    }
    return best;
}
