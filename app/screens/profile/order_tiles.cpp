/*
 * Builds the account page's order tiles from a fixed table, in table order. Each entry names the
 * state's key in the orders map, its media key, a bundled SVG fallback and a label word.
 */
#include "screens/profile/order_tiles.h"

#include "core/helpers.h"
#include "core/web_picture.h"

namespace {

struct Tile
{
    const char *key;
    const char *media;
    const char *asset;
    const char *label;
};
constexpr Tile kTiles[] = {
    {"processing", "proccessing_img", "order-processed", "proccessing"},
    {"completed", "completed_img", "paid", "paid"},
    {"cancelled", "cancelled_img", "canceled", "cancelled"},
    {"all", "all_orders_img", "order_all", "all_orders"},
};

} // namespace

std::vector<OrderTile> readOrderTiles(const Json &orders, const Json &media)
{
    std::vector<OrderTile> out;
    for (const Tile &t : kTiles) {
        const Json &list = json::at(orders, t.key);
        const QString picture = webPicture(json::text(media, t.media));
        // The count is the state's list length, or 0 when the entry is missing or not an array.
        // badgeShown only tells whether the key exists.
        out.push_back({QLatin1String(t.key), word(QLatin1String(t.label)),
                       picture.isEmpty() ? QStringLiteral("qrc:/Orvanta/assets/img/%1.svg").arg(QLatin1String(t.asset))
                                         : picture,
                       orders.contains(t.key), list.is_array() ? int(list.size()) : 0});
    }
    return out;
}
