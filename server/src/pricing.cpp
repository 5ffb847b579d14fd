// Prices, stock, the cart, coupons, and placing and settling orders.
#include "crypto.h"
#include "seed.h"
#include "shop.h"
#include "words.h"

#include <algorithm>

namespace shop {

namespace {
// read_product reads these columns by index in this order, so the two must change together.
constexpr const char *kProductColumns =
    "SELECT id, parent_id, kind, title, content, regular_price, sale_price, offer_end, offer_cycle, stock, stock_status, "
    "sold_individually, gallery_count, vendor, guarantee, weight, dimensions, features, attributes, defaults, combo, "
    "sales, created_at FROM products WHERE id = ?";

// Nullable columns become optionals, and sold_individually, stored as an integer, becomes a bool.
ProductRow read_product(const Statement &st)
{
    ProductRow p;
    p.id = st.i64(0);
    p.parent = st.opt_i64(1);
    p.kind = st.text(2);
    p.title = st.text(3);
    p.content = st.text(4);
    p.regular = st.opt_i64(5);
    p.sale = st.opt_i64(6);
    p.offerEnd = st.opt_i64(7);
    p.offerCycle = st.i64(8);
    p.stock = st.opt_i64(9);
    p.stockStatus = st.text(10);
    p.soldIndividually = st.i64(11) != 0;
    p.galleryCount = st.i32(12);
    p.vendor = st.text(13);
    p.guarantee = st.text(14);
    p.weight = st.text(15);
    p.dimensions = st.text(16);
    p.features = st.text(17);
    p.attributes = st.text(18);
    p.defaults = st.text(19);
    p.combo = st.text(20);
    p.sales = st.i64(21);
    p.createdAt = st.i64(22);
    return p;
}

// all_of returns true for an empty vector; checkout_totals checks for emptiness first.
bool topup_only(const std::vector<CartLine> &lines)
{
    return std::all_of(lines.begin(), lines.end(), [](const CartLine &l) { return l.product.kind == "topup"; });
}

struct Method {
    std::string id;
    std::string name;
    std::int64_t cost = 0;
};

// Returns only methods whose min_total the subtotal reaches, in position order, so a method with a
// high minimum appears once the goods reach it.
std::vector<Method> methods_for(Connection &db, std::int64_t subtotal)
{
    std::vector<Method> out;
    auto st = db.query("SELECT id, name, cost FROM shipping_methods WHERE min_total <= ? ORDER BY position", subtotal);
    while (st.step())
        out.push_back({st.text(0), st.text(1), st.i64(2)});
    return out;
}
} // namespace

// A truncated whole percentage: regular 200000 and sale 133333 give 66667*100/200000 = 33. It is 0
// when either price is missing, regular is not positive, or sale is not lower.
int Price::discount() const
{
    if (!sale || !regular || *regular <= 0 || *sale >= *regular)
        return 0;
    return static_cast<int>((*regular - *sale) * 100 / *regular);
}

std::optional<ProductRow> load_product(Connection &db, std::int64_t id)
{
    auto st = db.query(kProductColumns, id);
    if (!st.step())
        return std::nullopt;
    return read_product(st);
}

// A sale price without an end date always applies; with an end date it applies only while the end
// lies in the future.
Price price_of(const ProductRow &p, std::time_t now)
{
    Price pr;
    pr.regular = p.regular;
    if (!p.sale)
        return pr;
    if (!p.offerEnd) {
        pr.sale = p.sale;
        return pr;
    }
    std::int64_t end = *p.offerEnd;
    // Example: end 1000, cycle 604800, now 701000: (700000/604800 + 1)*604800 = 1209600, so end
    // becomes 1210600, the first cycle boundary after now.
    if (end <= now && p.offerCycle > 0) // a weekly demo offer starts over instead of running out
        end += ((now - end) / p.offerCycle + 1) * p.offerCycle;
    // An ended offer with no cycle leaves only the regular price, and offerEnd stays empty.
    if (end > now) {
        pr.sale = p.sale;
        pr.offerEnd = end;
    }
    return pr;
}

// A null stock means the quantity is not tracked; the status must still be instock.
bool in_stock(const ProductRow &p) { return p.stockStatus == "instock" && (!p.stock || *p.stock > 0); }

Json offer_countdown(std::int64_t end, std::time_t now)
{
    std::int64_t left = std::max<std::int64_t>(0, end - now);
    // Days, hours, minutes and seconds left: 90061 seconds gives [1, 1, 1, 1]; a past end gives
    // all zeros.
    return Json::array({left / 86400, left % 86400 / 3600, left % 3600 / 60, left % 60});
}

std::optional<User> load_user(Connection &db, std::int64_t id)
{
    // COALESCE turns a NULL email or referral code into an empty string.
    auto st = db.query("SELECT id, username, COALESCE(email, ''), display_name, first_name, last_name, phone, role, wallet, "
                       "COALESCE(referral_code, ''), avatar_version, billing FROM users WHERE id = ?",
                       id);
    if (!st.step())
        return std::nullopt;
    User u;
    u.id = st.i64(0);
    u.username = st.text(1);
    u.email = st.text(2);
    u.displayName = st.text(3);
    u.firstName = st.text(4);
    u.lastName = st.text(5);
    u.phone = st.text(6);
    u.role = st.text(7);
    u.wallet = st.i64(8);
    u.referralCode = st.text(9);
    u.avatarVersion = st.i32(10);
    // Parsing without exceptions means malformed billing text cannot throw; anything that is not
    // an object is replaced, so user_map can always search billing.
    u.billing = Json::parse(st.text(11), nullptr, false);
    if (!u.billing.is_object())
        u.billing = Json::object();
    return u;
}

std::optional<User> find_user(Connection &db, const std::string &login)
{
    // The login may match one user's username and another user's non-empty email; ordering by the
    // username match makes the username win.
    const auto id = db.scalar("SELECT id FROM users WHERE username = ?1 OR (email = ?1 AND email <> '') "
                              "ORDER BY username = ?1 DESC LIMIT 1",
                              login);
    if (!id)
        return std::nullopt;
    return load_user(db, *id);
}

// The avatar URL carries the avatar version, so a new upload gets a new URL; it is empty when
// avatarVersion is 0. Billing phone and email fall back to the profile's when missing, not a
// string, or empty.
Json user_map(Ctx &ctx, const User &u)
{
    const auto billing = [&](const char *key, const std::string &fallback) {
        const auto it = u.billing.find(key);
        return it != u.billing.end() && it->is_string() && !it->get<std::string>().empty() ? it->get<std::string>() : fallback;
    };
    return {{"id", u.id},
            {"username", u.username},
            {"display_name", u.displayName},
            {"first_name", u.firstName},
            {"last_name", u.lastName},
            {"email", u.email},
            {"avatar", u.avatarVersion > 0
                 ? ctx.base + "/img/avatar/" + std::to_string(u.id) + "/" + std::to_string(u.avatarVersion)
                 : std::string()},
            {"role", Json::array({u.role})},
            {"billing_phone", billing("billing_phone", u.phone)},
            {"billing_email", billing("billing_email", u.email)},
            {"referral_code", u.referralCode}};
}

void add_notification(Connection &db, std::optional<std::int64_t> userId, const std::string &title,
                      const std::string &content, std::time_t now)
{
    db.run("INSERT INTO notifications(user_id, title, content, created_at) VALUES(?, ?, ?, ?)", userId, title, content, now);
}

// amount is always positive and type decides the sign: "credit" adds and any other type subtracts.
// Nothing is written for zero or negative amounts, so callers can pass a zero wallet part
// unchecked. The balance is not checked here.
void wallet_move(Connection &db, std::int64_t userId, const std::string &type, std::int64_t amount, const std::string &note,
                 std::optional<std::int64_t> orderId, std::time_t now)
{
    if (amount <= 0)
        return;
    db.run("UPDATE users SET wallet = wallet + ? WHERE id = ?", type == "credit" ? amount : -amount, userId);
    db.run("INSERT INTO wallet_tx(user_id, type, amount, note, order_id, created_at) VALUES(?, ?, ?, ?, ?, ?)", userId, type,
           amount, note, orderId, now);
}

// ---------------- cart ----------------

std::vector<CartLine> cart_lines(Ctx &ctx, const std::string &owner)
{
    // Rows are read in full and the statement closed at the end of the block, before load_product
    // runs further queries on the same connection.
    struct Row {
        std::int64_t product, quantity;
        std::string labels;
        std::optional<std::int64_t> unit;
    };
    std::vector<Row> rows;
    {
        auto st = ctx.db.query("SELECT product_id, quantity, labels, unit_price FROM cart_items WHERE owner = ? ORDER BY seq", owner);
        while (st.step())
            rows.push_back({st.i64(0), st.i64(1), st.text(2), st.opt_i64(3)});
    }
    std::vector<CartLine> out;
    for (const auto &r : rows) {
        auto p = load_product(ctx.db, r.product);
        // A product deleted after it was added drops out of the cart without an error.
        if (!p)
            continue;
        CartLine line;
        line.product = std::move(*p);
        if (line.product.parent)
            line.parent = load_product(ctx.db, *line.product.parent);
        line.quantity = r.quantity;
        // Top-ups keep the amount stored with the cart line; every other line is repriced at
        // ctx.now, so an offer that has ended raises the cart's price, and a product without a
        // payable price counts as 0.
        line.unitPrice = line.product.kind == "topup" ? r.unit.value_or(0)
                                                      : price_of(line.product, ctx.now).pay().value_or(0);
        line.labels = Json::parse(r.labels, nullptr, false);
        if (!line.labels.is_array())
            line.labels = Json::array();
        out.push_back(std::move(line));
    }
    return out;
}

std::int64_t cart_count(Connection &db, const std::string &owner)
{
    // Sums quantities rather than counting lines: 2 of one product and 3 of another give 5.
    return db.scalar("SELECT COALESCE(SUM(quantity), 0) FROM cart_items WHERE owner = ?", owner).value_or(0);
}

// Keyed by product id as a string. A variation shows its parent's title, image and
// sold-individually flag, and a null stock means the stock is not tracked.
Json cart_map(Ctx &ctx, const std::vector<CartLine> &lines)
{
    Json cart = Json::object();
    for (const auto &l : lines) {
        const ProductRow &shown = l.parent ? *l.parent : l.product;
        const Price pr = price_of(l.product, ctx.now);
        Json item;
        item["id"] = l.product.id;
        item["title"] = l.product.kind == "topup" ? l.product.title + " (" + format_price(l.unitPrice) + ")" : shown.title;
        item["img"] = product_image(ctx, shown.id);
        item["variations"] = l.labels;
        item["discount"] = pr.discount();
        item["sell_price"] = format_price(l.unitPrice);
        item["in_cart"] = l.quantity;
        item["stock"] = l.product.stock ? Json(*l.product.stock) : Json(nullptr);
        item["sold_indivisually"] = shown.soldIndividually || l.product.kind == "topup";
        item["variable"] = l.parent.has_value();
        cart[std::to_string(l.product.id)] = item;
    }
    return cart;
}

// Returns the quantity actually stored, which the shop's rules can lower: asking for 5 with a
// stock of 3 stores and returns 3.
std::int64_t set_cart_quantity(Ctx &ctx, const std::string &owner, std::int64_t productId, std::int64_t quantity,
                               const Json &labels)
{
    const auto p = load_product(ctx.db, productId);
    if (!p)
        throw ctx.error(404, "not_found", msg(ctx.lang(), "product"));
    // Removal runs before any other check, so a line stays removable even after its product goes
    // out of stock or loses its price.
    if (quantity == 0) {
        ctx.db.run("DELETE FROM cart_items WHERE owner = ? AND product_id = ?", owner, productId);
        return 0;
    }
    // A variable product is added only through one of its variations, and top-ups are not added
    // through this path.
    if (p->kind == "variable")
        throw ctx.error(422, "choose_variation");
    if (p->kind == "topup")
        throw ctx.error(422, "not_buyable");
    std::optional<ProductRow> parent;
    if (p->parent)
        parent = load_product(ctx.db, *p->parent);
    if (!price_of(*p, ctx.now).pay())
        throw ctx.error(422, "not_buyable");
    if (!in_stock(*p))
        throw ctx.error(409, "out_of_stock");
    // The shop's rules decide the quantity: one piece of a sold-individually product, never more than the stock.
    if (p->soldIndividually || (parent && parent->soldIndividually))
        quantity = 1;
    if (p->stock)
        quantity = std::min(quantity, *p->stock);
    // An update leaves seq unchanged, so the line keeps its place; empty labels on an update keep
    // the labels already stored.
    const bool exists = ctx.db.scalar("SELECT 1 FROM cart_items WHERE owner = ? AND product_id = ?", owner, productId).has_value();
    if (exists) {
        if (labels.empty())
            ctx.db.run("UPDATE cart_items SET quantity = ? WHERE owner = ? AND product_id = ?", quantity, owner, productId);
        else
            ctx.db.run("UPDATE cart_items SET quantity = ?, labels = ? WHERE owner = ? AND product_id = ?", quantity,
                       labels.dump(), owner, productId);
    } else {
        // One past the owner's highest seq, so cart_lines lists lines in the order they were first
        // added.
        const auto seq = ctx.db.scalar("SELECT COALESCE(MAX(seq), 0) + 1 FROM cart_items WHERE owner = ?", owner).value_or(1);
        ctx.db.run("INSERT INTO cart_items(owner, product_id, quantity, labels, seq) VALUES(?, ?, ?, ?, ?)", owner, productId,
                   quantity, labels.dump(), seq);
    }
    return quantity;
}

// ---------------- checkout ----------------

CouponCheck check_coupon(Ctx &ctx, const std::string &code, std::int64_t subtotal)
{
    // A failed check sets only reason, leaving ok false and discount 0.
    CouponCheck c;
    auto st = ctx.db.query("SELECT kind, amount, min_total, expires_at, usage_limit, used FROM coupons WHERE code = ?", code);
    if (!st.step()) {
        c.reason = msg(ctx.lang(), "coupon_unknown", code);
        return c;
    }
    const std::string kind = st.text(0);
    const std::int64_t amount = st.i64(1);
    const std::int64_t minTotal = st.i64(2);
    const auto expires = st.opt_i64(3);
    const auto limit = st.opt_i64(4);
    const std::int64_t used = st.i64(5);
    // Checks run in order (expired, used up, below the minimum), and only the first failing one is
    // reported; an expiry equal to now counts as expired.
    if (expires && *expires <= ctx.now)
        c.reason = msg(ctx.lang(), "coupon_expired", code);
    else if (limit && used >= *limit)
        c.reason = msg(ctx.lang(), "coupon_used_up", code);
    else if (subtotal < minTotal)
        c.reason = msg(ctx.lang(), "coupon_min", format_price(minTotal));
    else {
        c.ok = true;
        // Percent coupons truncate: 10 on 250000 gives 25000. Fixed amounts are capped at the
        // subtotal, so the discount never exceeds the goods.
        c.discount = kind == "percent" ? subtotal * amount / 100 : std::min(amount, subtotal);
    }
    return c;
}

Totals checkout_totals(Ctx &ctx, const std::string &owner, const std::optional<User> &u)
{
    // Top-up lines count toward subtotal and items but not goods, so they take no part in shipping
    // or the coupon. Without a checkouts row, no shipping choice, coupon or wallet use is assumed.
    Totals t;
    const auto lines = cart_lines(ctx, owner);
    std::int64_t goods = 0; // what coupons and shipping apply to
    for (const auto &l : lines) {
        t.subtotal += l.unitPrice * l.quantity;
        t.items += l.quantity;
        if (l.product.kind == "topup")
            t.hasTopup = true;
        else
            goods += l.unitPrice * l.quantity;
    }
    std::string shippingId;
    std::string coupon;
    bool useWallet = false;
    {
        auto st = ctx.db.query("SELECT COALESCE(shipping_id, ''), coupon, use_wallet FROM checkouts WHERE owner = ?", owner);
        if (st.step()) {
            shippingId = st.text(0);
            coupon = st.text(1);
            useWallet = st.i64(2) != 0;
        }
    }
    // Shipping applies only when the cart holds at least one non-top-up line.
    if (!lines.empty() && !topup_only(lines)) {
        const auto methods = methods_for(ctx.db, goods);
        const Method *chosen = nullptr;
        for (const auto &m : methods)
            if (m.id == shippingId)
                chosen = &m;
        // Also covers a stored choice that no longer qualifies because the goods fell below its
        // min_total.
        if (!chosen && !methods.empty()) // free shipping when it applies, else the first method
            chosen = methods.back().cost == 0 ? &methods.back() : &methods.front();
        if (chosen) {
            t.shipping = chosen->cost;
            t.shippingName = chosen->name;
        }
    }
    // The stored coupon is re-checked on every call, and one that no longer passes is left out
    // without an error.
    if (!coupon.empty() && goods > 0) {
        const auto c = check_coupon(ctx, coupon, goods);
        if (c.ok) {
            t.discount = c.discount;
            t.coupon = coupon;
        }
    }
    const std::int64_t due = t.subtotal + t.shipping - t.discount;
    // The wallet is used only on request, by a known user, with no top-up in the cart, and never
    // beyond what is due: due 300000 with a balance of 120000 takes 120000 and leaves a total of
    // 180000.
    if (useWallet && u && !t.hasTopup)
        t.wallet = std::min(u->wallet, due);
    t.total = std::max<std::int64_t>(0, due - t.wallet);
    return t;
}

// The keys must match those place_order accepts; the user is not consulted.
Json gateways(Ctx &ctx, const User &)
{
    return Json::array({
        {{"key", "WC_VELORA_WALLET"}, {"title", msg(ctx.lang(), "gateway_wallet")}, {"icon", ctx.img("ui/gateway-wallet.svg")}},
        {{"key", "demo_bank"}, {"title", msg(ctx.lang(), "gateway_bank")}, {"icon", ctx.img("ui/gateway-bank.svg")}},
        {{"key", "cod"}, {"title", msg(ctx.lang(), "gateway_cod")}, {"icon", ""}},
    });
}

std::string status_text(Lang lang, const std::string &status)
{
    const bool fa = lang == Lang::Fa;
    if (status == "pending")
        return fa ? "در انتظار پرداخت" : "Awaiting payment";
    if (status == "processing")
        return fa ? "در حال پردازش" : "Processing";
    if (status == "completed")
        return fa ? "تکمیل شده" : "Completed";
    if (status == "cancelled")
        return fa ? "لغو شده" : "Cancelled";
    // Any status not listed above, including an unknown one, reads as on hold.
    return fa ? "در انتظار بررسی" : "On hold";
}

Placed place_order(Ctx &ctx, const User &u, const std::string &gateway)
{
    // Every check runs before the first write, so a thrown error leaves the cart, stock and wallet
    // untouched.
    const std::string owner = "u:" + std::to_string(u.id);
    const auto lines = cart_lines(ctx, owner);
    if (lines.empty())
        throw ctx.error(409, "cart_empty");
    const auto billing = ctx.db.scalar_text("SELECT billing FROM checkouts WHERE owner = ? AND billing IS NOT NULL", owner);
    if (!billing)
        throw ctx.error(409, "fill_billing");
    if (gateway != "WC_VELORA_WALLET" && gateway != "demo_bank" && gateway != "cod")
        throw ctx.error(422, "bad_gateway");
    for (const auto &l : lines) {
        if (l.product.kind == "topup")
            continue;
        // Stock is re-checked against the quantities now in the cart, since it may have fallen
        // since they were added.
        if (!in_stock(l.product) || (l.product.stock && *l.product.stock < l.quantity))
            throw ctx.error(409, "stock_changed", l.parent ? l.parent->title : l.product.title);
    }
    Totals t = checkout_totals(ctx, owner, u);
    // A top-up cannot be paid from the wallet or on delivery, each refused with its own error
    // code.
    if (t.hasTopup && gateway != "demo_bank") // a top-up is paid with real money
        throw ctx.error(422, gateway == "cod" ? "bad_gateway" : "wallet_topup");

    std::string status;
    Placed placed;
    std::int64_t walletPart = t.wallet;
    std::int64_t total = t.total;
    // The wallet gateway takes the whole amount due from the wallet, not just the part chosen at
    // checkout, and refuses when the balance is short.
    if (gateway == "WC_VELORA_WALLET") {
        walletPart = t.subtotal + t.shipping - t.discount;
        total = 0;
        if (u.wallet < walletPart)
            throw ctx.error(409, "wallet_low");
        status = "processing";
    } else if (gateway == "demo_bank") {
        // When the wallet already covers the total, the order needs no payment page and starts as
        // processing.
        status = total > 0 ? "pending" : "processing";
    } else {
        status = "processing";
    }
    std::optional<std::string> payToken;
    if (status == "pending")
        payToken = random_hex(16);

    ctx.db.run("INSERT INTO orders(user_id, status, created_at, subtotal, shipping_cost, shipping_name, discount, wallet_part, "
               "total, gateway, coupon, billing, pay_token, paid_at) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               u.id, status, ctx.now, t.subtotal, t.shipping, t.shippingName, t.discount, walletPart, total, gateway, t.coupon,
               *billing, payToken, status == "processing" ? std::optional<std::int64_t>(ctx.now) : std::nullopt);
    const std::int64_t orderId = ctx.db.last_id();
    const std::string number = std::to_string(orderId);
    // Each item keeps its title and unit price as ordered, so later product edits do not change
    // past orders.
    for (const auto &l : lines) {
        ctx.db.run("INSERT INTO order_items(order_id, product_id, title, quantity, unit_price, labels, topup) "
                   "VALUES(?, ?, ?, ?, ?, ?, ?)",
                   orderId, l.product.id, l.parent ? l.parent->title : l.product.title, l.quantity, l.unitPrice,
                   l.labels.dump(), l.product.kind == "topup");
        if (l.product.kind == "topup")
            continue;
        // Only tracked stock is reduced; reaching zero or below marks the product outofstock:
        // stock 2 ordered 2 leaves 0 and outofstock.
        ctx.db.run("UPDATE products SET stock = stock - ?1, "
                   "stock_status = CASE WHEN stock - ?1 <= 0 THEN 'outofstock' ELSE stock_status END "
                   "WHERE id = ?2 AND stock IS NOT NULL",
                   l.quantity, l.product.id);
        // Counts the sale on the variation and on its parent; with no parent both placeholders are
        // the same id, so the product gains the quantity only once.
        ctx.db.run("UPDATE products SET sales = sales + ? WHERE id IN (?, ?)", l.quantity, l.product.id,
                   l.product.parent.value_or(l.product.id));
    }
    if (!t.coupon.empty())
        ctx.db.run("UPDATE coupons SET used = used + 1 WHERE code = ?", t.coupon);
    // The wallet part is taken even while payment is pending; settle_order gives it back if the
    // payment is cancelled.
    wallet_move(ctx.db, u.id, "debit", walletPart, msg(ctx.lang(), "order_payment_note", number), orderId, ctx.now);
    ctx.db.run("DELETE FROM cart_items WHERE owner = ?", owner);
    // The shipping, coupon and wallet choices are cleared, while the stored billing stays for the
    // next order.
    ctx.db.run("UPDATE checkouts SET shipping_id = NULL, coupon = '', use_wallet = 0 WHERE owner = ?", owner);
    add_notification(ctx.db, u.id, msg(ctx.lang(), "notify_order_title", number), msg(ctx.lang(), "notify_order_text"), ctx.now);

    placed.orderId = orderId;
    placed.payment = status == "pending";
    if (placed.payment)
        placed.url = ctx.base + "/pay/" + *payToken;
    return placed;
}

void settle_order(Connection &db, std::int64_t orderId, bool paid, std::time_t now, Lang lang)
{
    // Only a pending order is settled, so a repeated call or an order placed as processing changes
    // nothing.
    auto st = db.query("SELECT user_id, total, wallet_part, coupon, status FROM orders WHERE id = ?", orderId);
    if (!st.step() || st.text(4) != "pending")
        return;
    const std::int64_t userId = st.i64(0);
    const std::int64_t total = st.i64(1);
    const std::int64_t walletPart = st.i64(2);
    const std::string coupon = st.text(3);
    const std::string number = std::to_string(orderId);
    // Every settlement adds a payment row holding the order's total, whether paid or cancelled.
    db.run("INSERT INTO payments(order_id, amount, status, reference, created_at) VALUES(?, ?, ?, ?, ?)", orderId, total,
           paid ? "paid" : "cancelled", "DEMO-" + random_hex(4), now);
    if (paid) {
        db.run("UPDATE orders SET status = 'processing', paid_at = ? WHERE id = ?", now, orderId);
        const auto topup = db.scalar("SELECT SUM(unit_price * quantity) FROM order_items WHERE order_id = ? AND topup = 1", orderId);
        // The check also covers an order with no top-up lines.
        if (topup && *topup > 0)
            wallet_move(db, userId, "credit", *topup, msg(lang, "topup_note", number), orderId, now);
        add_notification(db, userId, msg(lang, "notify_paid_title", number), msg(lang, "notify_paid_text"), now);
        return;
    }
    // Cancelling returns the wallet part and the stock taken by place_order, and gives back the
    // coupon use.
    db.run("UPDATE orders SET status = 'cancelled' WHERE id = ?", orderId);
    wallet_move(db, userId, "credit", walletPart, msg(lang, "order_refund_note", number), orderId, now);
    // Each tracked, non-top-up product in the order regains the summed quantity of its lines and
    // is marked instock again.
    db.run("UPDATE products SET stock = stock + (SELECT SUM(quantity) FROM order_items WHERE order_id = ?1 AND product_id = products.id), "
           "stock_status = 'instock' "
           "WHERE stock IS NOT NULL AND id IN (SELECT product_id FROM order_items WHERE order_id = ?1 AND topup = 0)",
           orderId);
    if (!coupon.empty())
        db.run("UPDATE coupons SET used = MAX(used - 1, 0) WHERE code = ?", coupon);
}

} // namespace shop
