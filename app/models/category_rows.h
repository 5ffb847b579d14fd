#pragma once

#include "core/json.h"
#include "models/value_rows.h"

#include <QString>

// A category as a tile: the categories tab's rows and the grid on a category's page.
// (`id` is not a name a QML property may take.)
struct CategoryTile
{
    QString categoryId;
    QString name;
    QString image;
    // "+ 12 items"; empty where the tile shows no count.
    QString countText;
    bool operator==(const CategoryTile &) const = default;
    static auto fields()
    {
        return std::tuple{field("categoryId", &CategoryTile::categoryId), field("name", &CategoryTile::name),
                          field("image", &CategoryTile::image), field("countText", &CategoryTile::countText)};
    }
};

// A top-level category of the categories tab: its children as tiles with a link to all of
// them or, without children, one tile for the category itself and no link.
struct CategoryBlock
{
    QString categoryId;
    QString name;
    bool viewAll = false;
    NestedRows<RowsOf<CategoryTile>> tiles;
    static auto fields()
    {
        return std::tuple{field("categoryId", &CategoryBlock::categoryId), field("name", &CategoryBlock::name),
                          field("viewAll", &CategoryBlock::viewAll), field("tiles", &CategoryBlock::tiles)};
    }
};

// The categories of a list in the shop's order, entries that are no object left out; with
// `counted`, each says how many products it holds.
[[nodiscard]] std::vector<CategoryTile> readCategoryTiles(const Json &list, bool counted);
// One block per top-level category of the shop's tree, in its order; entries that are no
// object are left out.
[[nodiscard]] std::vector<CategoryBlock> readCategoryBlocks(const Json &tree);
