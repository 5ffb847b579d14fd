#pragma once

#include <QByteArray>
#include <QString>

// Pictures the catalog scenes serve in place of a shop's: products, category tiles and
// gallery banners, drawn here so the gallery needs no network and no borrowed images.
// `name` is the file name without extension ("p101", "c10", "g1").
[[nodiscard]] QByteArray catalogPicture(const QString &name);
