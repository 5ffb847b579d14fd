/*
 * Builds category tiles and blocks from the shop's JSON arrays, skipping entries that are no
 * object. A block's tiles come from its children, or from the category itself when it has none.
 */
#include "models/category_rows.h"

#include "core/helpers.h"
#include "models/server_lists.h"

namespace {
CategoryTile readTile(const Json &category, bool counted)
{
    // With counted, a quantity of "12" gives "+ 12 " followed by the text of the item word;
    // otherwise the count is empty.
    return {json::text(category, "id"), json::text(category, "name"), json::text(category, "image"),
            counted ? QStringLiteral("+ %1 %2").arg(json::text(category, "quantity"), word(QStringLiteral("item")))
                    : QString()};
}
} // namespace

std::vector<CategoryTile> readCategoryTiles(const Json &list, bool counted)
{
    std::vector<CategoryTile> out;
    if (!list.is_array()) {
        return out;
    }
    for (const Json &category : list) {
        if (category.is_object()) {
            out.push_back(readTile(category, counted));
        }
    }
    return out;
}

std::vector<CategoryBlock> readCategoryBlocks(const Json &tree)
{
    std::vector<CategoryBlock> out;
    if (!tree.is_array()) {
        return out;
    }
    for (const Json &category : tree) {
        if (!category.is_object()) {
            continue;
        }
        std::vector<CategoryTile> tiles = readCategoryTiles(listAt(category, "children"), true);
        const bool hasChildren = !tiles.empty();
        // A childless category stands as its own counted tile and gets no view-all link.
        if (!hasChildren) {
            tiles.push_back(readTile(category, true));
        }
        out.push_back({json::text(category, "id"), json::text(category, "name"), hasChildren,
                       nestedRows(std::move(tiles))});
    }
    return out;
}
