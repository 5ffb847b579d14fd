#pragma once

#include "core/json.h"
#include "models/value_rows.h"

#include <QString>

// One of the account page's order tiles: a state, its picture and how many orders are in it.
struct OrderTile
{
    // The state's key in the summary's `orders` map ("processing" … "all").
    QString key;
    QString label;
    QString image;
    // Only a state the summary lists gets a badge, even with no orders in it.
    bool badgeShown = false;
    int count = 0;
    static auto fields()
    {
        return std::tuple{field("key", &OrderTile::key), field("label", &OrderTile::label),
                          field("image", &OrderTile::image), field("badgeShown", &OrderTile::badgeShown),
                          field("count", &OrderTile::count)};
    }
};

// The four tiles in their fixed order, from the summary's `orders` and `media` maps: the
// shop's web picture for a state, else our own drawing.
[[nodiscard]] std::vector<OrderTile> readOrderTiles(const Json &orders, const Json &media);
