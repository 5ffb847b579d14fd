// The account area: summary, orders, favourites, notifications and the wallet.
#include "seed.h"
#include "sessions.h"
#include "shop.h"
#include "words.h"

namespace shop {

namespace {

// Top-up bounds in the store's price units, both inclusive: 10000 is accepted and 9999 gets
// wallet_min.
constexpr std::int64_t kTopupMin = 10000;
constexpr std::int64_t kTopupMax = 50'000'000;

// token_device is read up to 200 characters and its value dropped; the user comes from user_code
// through require_user.
User account_user(Ctx &ctx)
{
    (void)ctx.text("token_device", 200);
    return ctx.require_user("user_code");
}

std::vector<std::int64_t> offer_ids(Ctx &ctx, size_t limit)
{
    std::vector<std::int64_t> all;
    {
        auto st = ctx.db.query("SELECT id FROM products WHERE hidden = 0 AND kind = 'simple' AND sale_price IS NOT NULL "
                               "ORDER BY sales DESC");
        while (st.step())
            all.push_back(st.i64(0));
    }
    std::vector<std::int64_t> out;
    for (const auto id : all) {
        const auto p = load_product(ctx.db, id);
        // Keeps sales order and stops adding at `limit`; a product with sale_price set is still
        // left out when price_of reports no sale at ctx.now.
        if (p && price_of(*p, ctx.now).sale && out.size() < limit)
            out.push_back(id);
    }
    return out;
}

Json myaccount(Ctx &ctx)
{
    const User u = account_user(ctx);
    const bool fa = ctx.lang() == Lang::Fa;
    // At most eight offers, the best-selling products currently on sale.
    Json d = {{"wallet", wallet_summary(ctx, u)},
              {"contactus", {{"contactus_activate", true}, {"contactus_icon", ctx.img("ui/contact.svg")}, {"contactus_phone", "02100000000"}}},
              {"media", {{"proccessing_img", ctx.img("ui/order-processing.svg")},
                         {"completed_img", ctx.img("ui/order-completed.svg")},
                         {"cancelled_img", ctx.img("ui/order-cancelled.svg")},
                         {"all_orders_img", ctx.img("ui/order-all.svg")}}},
              {"orders", orders_by_state(ctx, u.id)},
              {"slides", Json::array({{{"img", ctx.img("ui/slide-2.svg")}, {"type", "product"}, {"value", 144}},
                                      {{"img", ctx.img("ui/slide-1.svg")}, {"type", "product_cat"}, {"value", "10"}}})},
              {"height_slider", "150"},
              {"offers", {{"title", fa ? "پیشنهادهای ویژه شما" : "Offers for you"}, {"products", product_cards(ctx, offer_ids(ctx, 8))}}}};
    return {{"status", true}, {"data", d}};
}

Json my_orders(Ctx &ctx)
{
    const User u = account_user(ctx);
    return {{"status", true}, {"data", {{"orders", orders_by_state(ctx, u.id)}}}};
}

Json my_favorites(Ctx &ctx)
{
    const User u = account_user(ctx);
    std::vector<std::int64_t> ids;
    // Newest favourites first; product_id breaks ties so the order is stable.
    auto st = ctx.db.query("SELECT product_id FROM favorites WHERE user_id = ? ORDER BY created_at DESC, product_id", u.id);
    while (st.step())
        ids.push_back(st.i64(0));
    return {{"status", true}, {"data", product_cards(ctx, ids)}};
}

Json notifications(Ctx &ctx)
{
    (void)ctx.text("token_device", 200);
    // Signed-out callers get notifications too: with no user, -1 is bound, so rows with a NULL
    // user_id (or a user_id of -1) match, newest 50.
    const auto u = ctx.user("user_code");
    Json list = Json::array();
    auto st = ctx.db.query("SELECT title, content, created_at FROM notifications WHERE user_id IS NULL OR user_id = ? "
                           "ORDER BY created_at DESC, id DESC LIMIT 50",
                           u ? u->id : -1);
    while (st.step())
        list.push_back({{"title", st.text(0)}, {"content", st.text(1)}, {"date", ctx.date(st.i64(2))}});
    return {{"status", "ok"}, {"data", {{"list", list}}}};
}

Json wallet_get(Ctx &ctx)
{
    const User u = account_user(ctx);
    Json trans = Json::array();
    // The whole history, newest first, with id breaking ties within one timestamp.
    auto st = ctx.db.query("SELECT type, amount, note, created_at FROM wallet_tx WHERE user_id = ? ORDER BY created_at DESC, id DESC", u.id);
    while (st.step())
        trans.push_back({{"type_op", st.text(0)}, {"amount", format_price(st.i64(1))}, {"note", st.text(2)}, {"date", ctx.date(st.i64(3))}});
    return {{"status", "ok"},
            {"data", {{"words", wallet_words(ctx.lang())},
                      {"wallet", format_price(u.wallet)},
                      {"trans", trans},
                      {"max_price", kTopupMin},
                      {"max", format_price(kTopupMin)}}}};
}

Json wallet_add(Ctx &ctx)
{
    const User u = account_user(ctx);
    // Unparsable amounts give 400; parsed ones outside the bounds give 422, for example 5000 gives
    // wallet_min and 60,000,000 gives wallet_max.
    const auto amount = parse_amount(ctx.text("credit_velora_wallet", 30));
    if (!amount)
        throw ctx.error(400, "bad_field", "credit_velora_wallet");
    if (*amount < kTopupMin)
        throw ctx.error(422, "wallet_min", format_price(kTopupMin));
    if (*amount > kTopupMax)
        throw ctx.error(422, "wallet_max", format_price(kTopupMax));
    // The top-up is bought like a product: it waits in the cart and is paid at checkout, in the app or on the web page.
    const std::string owner = "u:" + std::to_string(u.id);
    // Deleting any earlier top-up line first leaves at most one in the cart, so a new request
    // replaces its amount.
    ctx.db.run("DELETE FROM cart_items WHERE owner = ? AND product_id = ?", owner, seeded::kTopupProduct);
    // The line goes after the cart's last one: seq 3 becomes 4, and an empty cart gives 1.
    const auto seq = ctx.db.scalar("SELECT COALESCE(MAX(seq), 0) + 1 FROM cart_items WHERE owner = ?", owner).value_or(1);
    ctx.db.run("INSERT INTO cart_items(owner, product_id, quantity, labels, unit_price, seq) VALUES(?, ?, 1, '[]', ?, ?)", owner,
               seeded::kTopupProduct, *amount, seq);
    // Wallet payment is switched off on this owner's checkout row.
    ctx.db.run("UPDATE checkouts SET use_wallet = 0 WHERE owner = ?", owner);
    // The address goes to a browser, its history and perhaps a log: it carries a one-use ticket, not the token.
    return {{"status", "ok"}, {"data", {{"url", ctx.base + ctx.shop.checkoutPath() + "?tok=" + issue_web_ticket(ctx.db, u.id, ctx.now)}}}};
}

std::string gateway_title(Lang lang, const std::string &gateway)
{
    // Any gateway other than the two named falls back to the gateway_cod message.
    if (gateway == "WC_VELORA_WALLET")
        return msg(lang, "gateway_wallet");
    if (gateway == "demo_bank")
        return msg(lang, "gateway_bank");
    return msg(lang, "gateway_cod");
}

} // namespace

Json order_map(Ctx &ctx, std::int64_t orderId)
{
    auto st = ctx.db.query("SELECT created_at, total, status, gateway, wallet_part FROM orders WHERE id = ?", orderId);
    // An unknown id gives null, which callers place into their lists as it is.
    if (!st.step())
        return nullptr;
    Json products = Json::array();
    {
        auto q = ctx.db.query("SELECT title, quantity, unit_price, labels FROM order_items WHERE order_id = ? ORDER BY rowid", orderId);
        while (q.step()) {
            std::string title = q.text(0);
            // Parsing without exceptions: a malformed labels column becomes a discarded value, not
            // an array, and the title stays bare.
            const Json labels = Json::parse(q.text(3), nullptr, false);
            if (labels.is_array() && !labels.empty()) {
                std::string extra;
                for (const auto &l : labels)
                    if (l.is_object() && l.contains("value") && l["value"].is_string())
                        extra += (extra.empty() ? "" : "، ") + l["value"].get<std::string>();
                // Labels [{"value":"Red"},{"value":"L"}] turn "Shirt" into "Shirt (Red، L)";
                // entries without a string value are skipped.
                title += " (" + extra + ")";
            }
            // The line total is quantity times unit price: 2 × 15000 gives 30000, formatted.
            products.push_back({{"title", title}, {"quantity", std::to_string(q.i64(1))}, {"total", format_price(q.i64(1) * q.i64(2))}});
        }
    }
    // The shown total adds back the wallet part: a total of 70000 with wallet_part 30000 shows
    // 100000.
    const std::int64_t walletPart = st.i64(4);
    std::string method = gateway_title(ctx.lang(), st.text(3));
    // A split payment names both: a bank gateway with wallet_part 30000 reads as its title plus
    // the wallet suffix.
    if (walletPart > 0 && st.text(3) != "WC_VELORA_WALLET")
        method += ctx.lang() == Lang::Fa ? " + کیف پول" : " + wallet";
    return {{"id", std::to_string(orderId)},
            {"date", ctx.date(st.i64(0))},
            {"total", format_price(st.i64(1) + walletPart)},
            {"status", st.text(2)},
            {"status_t", status_text(ctx.lang(), st.text(2))},
            {"payment_method", method},
            {"products", products}};
}

Json orders_by_state(Ctx &ctx, std::int64_t userId)
{
    Json out = {{"processing", Json::array()}, {"completed", Json::array()}, {"cancelled", Json::array()}, {"all", Json::array()}};
    std::vector<std::pair<std::int64_t, std::string>> rows;
    {
        auto st = ctx.db.query("SELECT id, status FROM orders WHERE user_id = ? ORDER BY created_at DESC, id DESC", userId);
        while (st.step())
            rows.emplace_back(st.i64(0), st.text(1));
    }
    for (const auto &[id, status] : rows) {
        const Json o = order_map(ctx, id);
        // Every order goes into all, but only processing, completed and cancelled get their own
        // list, so any other status appears under all alone.
        if (out.contains(status))
            out[status].push_back(o);
        out["all"].push_back(o);
    }
    return out;
}

Json wallet_summary(Ctx &ctx, const User &u)
{
    // wallet_activate is true for any mode but Off; is_woowallet is true only for Woo.
    const WalletMode mode = ctx.shop.options().wallet;
    return {{"wallet_activate", mode != WalletMode::Off},
            {"is_woowallet", mode == WalletMode::Woo},
            {"wallet_icon", ctx.img("ui/wallet.svg")},
            {"balance", format_price(u.wallet)}};
}

void register_account(Shop &shop)
{
    // Each path maps to its handler; only /wallet/add sets the third field.
    shop.add({"/myaccount", "key", false, false, myaccount});
    shop.add({"/myaccount/orders", "key", false, false, my_orders});
    shop.add({"/myaccount/favorites", "key", false, false, my_favorites});
    shop.add({"/notifications", "keyApi", false, false, notifications});
    shop.add({"/wallet/get", "keyApi", false, false, wallet_get});
    shop.add({"/wallet/add", "keyApi", true, false, wallet_add});
}

} // namespace shop
