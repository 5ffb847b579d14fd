// Cart and in-app checkout.
#include "seed.h"
#include "shop.h"
#include "words.h"

#include <set>

namespace shop {

namespace {

// Checkout rows are keyed by this string; user 42 becomes "u:42".
std::string owner_of(const User &u) { return "u:" + std::to_string(u.id); }

void ensure_checkout(Connection &db, const std::string &owner)
{
    // INSERT OR IGNORE keeps an existing row's billing, coupon and choices; it must run before the
    // UPDATEs below, which change nothing when the row is missing.
    db.run("INSERT OR IGNORE INTO checkouts(owner) VALUES(?)", owner);
}

// Turns the app's attribute selection ([{slug: label}, …]) into the lines shown under a cart item.
Json selection_labels(Ctx &ctx, const ProductRow &p, const std::string &selectedAttr)
{
    Json selection = Json::array();
    if (!trim(selectedAttr).empty()) {
        // Parsing without exceptions yields a discarded value that is not an array, so malformed
        // JSON falls into the same 400 as a wrong shape.
        selection = Json::parse(selectedAttr, nullptr, false);
        if (!selection.is_array() || selection.size() > 20)
            throw ctx.error(400, "bad_field", "selectedAttr");
        for (const auto &entry : selection) {
            if (!entry.is_object())
                throw ctx.error(400, "bad_field", "selectedAttr");
            for (const auto &[slug, label] : entry.items())
                if (!label.is_string())
                    throw ctx.error(400, "bad_field", "selectedAttr");
        }
    }
    // A product without a parent has no attributes to choose, so any selection sent for it is
    // refused.
    if (!p.parent) {
        if (!selection.empty())
            throw ctx.error(400, "bad_field", "selectedAttr");
        return Json::array();
    }
    const auto parent = load_product(ctx.db, *p.parent);
    Json attrs = parent ? Json::parse(parent->attributes, nullptr, false) : Json::array();
    if (!attrs.is_array())
        attrs = Json::array();
    std::vector<std::string> parts;
    // The variant's combo is split on "_" into one value per parent attribute, by position:
    // "red_each" gives ["red", "each"], and an empty combo gives [""].
    for (size_t start = 0;;) {
        const size_t us = p.combo.find('_', start);
        parts.push_back(p.combo.substr(start, us == std::string::npos ? std::string::npos : us - start));
        if (us == std::string::npos)
            break;
        start = us + 1;
    }
    Json out = Json::array();
    for (size_t i = 0; i < attrs.size(); ++i) {
        const auto &a = attrs[i];
        std::optional<std::string> label;
        // A chosen label must be one of the attribute's param labels; when several entries name
        // the same slug, the last one wins.
        for (const auto &entry : selection) {
            if (!entry.contains(a["slug"].get<std::string>()))
                continue;
            const std::string chosen = entry[a["slug"].get<std::string>()].get<std::string>();
            bool known = false;
            for (const auto &o : a["param"])
                known = known || o["label"] == chosen;
            if (!known)
                throw ctx.error(400, "bad_field", "selectedAttr");
            label = chosen;
        }
        // With no chosen label, the combo value fixes it, unless it is "each", which fixes
        // nothing; in that case the attribute has no line unless the app chose one.
        if (!label && i < parts.size() && parts[i] != "each")
            for (const auto &o : a["param"])
                if (o["value"] == parts[i])
                    label = o["label"].get<std::string>();
        if (label)
            out.push_back({{"name", a["name"]}, {"value", *label}});
    }
    // A slug that is not one of the product's attributes is a broken request.
    for (const auto &entry : selection)
        for (const auto &[slug, label] : entry.items()) {
            bool known = false;
            for (const auto &a : attrs)
                known = known || a["slug"] == slug;
            if (!known)
                throw ctx.error(400, "bad_field", "selectedAttr");
        }
    return out;
}

Json get_cart(Ctx &ctx)
{
    const auto user = ctx.user("user_code");
    const std::string owner = ctx.owner(user);
    const auto lines = cart_lines(ctx, owner);
    std::int64_t total = 0;
    std::int64_t items = 0;
    for (const auto &l : lines) {
        // Totals are the sum of unit price times quantity in the price's integer units; items
        // counts pieces, not lines.
        total += l.unitPrice * l.quantity;
        items += l.quantity;
    }
    Json d = {{"total_cart", format_price(total)}, {"item", items}};
    // An empty cart gets up to six best-selling visible, in-stock simple or variable products
    // instead of a cart list.
    if (!lines.empty()) {
        d["cart"] = cart_map(ctx, lines);
    } else {
        std::vector<std::int64_t> ids;
        auto st = ctx.db.query("SELECT id FROM products WHERE hidden = 0 AND kind IN ('simple','variable') "
                               "AND stock_status = 'instock' ORDER BY sales DESC LIMIT 6");
        while (st.step())
            ids.push_back(st.i64(0));
        d["prod_products"] = {{"title", ctx.lang() == Lang::Fa ? "شاید این‌ها را بپسندید" : "You may like these"},
                              {"products", product_cards(ctx, ids)}};
    }
    return {{"status", true}, {"data", d}};
}

Json cart_update(Ctx &ctx)
{
    const std::int64_t productId = ctx.integer("product_id", 1, 1'000'000'000);
    const std::int64_t quantity = ctx.integer("quantity", 0, 100000);
    const std::string selectedAttr = ctx.opt_text("selectedAttr", 2000).value_or("");
    const auto user = ctx.user("user_code");
    const std::string owner = ctx.owner(user);
    const auto p = load_product(ctx.db, productId);
    if (!p)
        throw ctx.error(404, "not_found", msg(ctx.lang(), "product"));
    // The selection is checked and turned into labels before the cart changes, so a bad selection
    // changes nothing.
    const Json labels = selection_labels(ctx, *p, selectedAttr);
    (void)set_cart_quantity(ctx, owner, productId, quantity, labels);
    const auto lines = cart_lines(ctx, owner);
    std::int64_t total = 0;
    std::int64_t items = 0;
    for (const auto &l : lines) {
        total += l.unitPrice * l.quantity;
        items += l.quantity;
    }
    // Here "total" is the price and "total_cart" the piece count, while get_cart uses "total_cart"
    // for the price and "item" for the count.
    return {{"status", true}, {"data", {{"total", format_price(total)}, {"total_cart", items}, {"cart", cart_map(ctx, lines)}}}};
}

// ---------------- checkout ----------------

struct FieldDef {
    const char *key;
    const char *fa;
    const char *en;
    bool required;
    const char *type;
};

// The order of these fields is the order of the checkout form and of the missing-field list in
// checkout_user_data.
const FieldDef kFields[] = {
    {"billing_first_name", "نام", "First name", true, "text"},
    {"billing_last_name", "نام خانوادگی", "Last name", true, "text"},
    {"billing_country", "کشور", "Country", true, "country"},
    {"billing_state", "استان", "Province", true, "state"},
    {"billing_city", "شهر", "City", true, "city"},
    {"billing_address_1", "نشانی", "Address", true, "text"},
    {"billing_postcode", "کد پستی", "Postcode", true, "text"},
    {"billing_phone", "شماره موبایل", "Mobile number", true, "tel"},
    {"billing_email", "ایمیل", "E-mail", false, "email"},
};

Json saved_billing(Ctx &ctx, const User &u)
{
    // Billing saved on the checkout row wins over the profile's; only a non-NULL billing there
    // counts.
    const auto own = ctx.db.scalar_text("SELECT billing FROM checkouts WHERE owner = ? AND billing IS NOT NULL", owner_of(u));
    Json b = own ? Json::parse(*own, nullptr, false) : u.billing;
    if (!b.is_object())
        b = Json::object();
    // Profile values fill only keys the saved billing lacks and never put an empty string in.
    auto fallback = [&](const char *key, const std::string &v) {
        if (!b.contains(key) && !v.empty())
            b[key] = v;
    };
    fallback("billing_first_name", u.firstName);
    fallback("billing_last_name", u.lastName);
    fallback("billing_phone", u.phone);
    fallback("billing_email", u.email);
    // Country is always set to "IR", whatever was saved.
    b["billing_country"] = "IR";
    return b;
}

struct MethodRow {
    std::string id, name;
    std::int64_t cost;
};

std::vector<MethodRow> shipping_options(Ctx &ctx, const std::string &owner)
{
    // Top-up lines are left out, so shipping options depend only on physical goods.
    std::int64_t goods = 0;
    for (const auto &l : cart_lines(ctx, owner))
        if (l.product.kind != "topup")
            goods += l.unitPrice * l.quantity;
    std::vector<MethodRow> out;
    if (goods == 0)
        return out; // a top-up alone ships nothing
    // Only methods whose min_total is at or below the goods total are offered, in their position
    // order.
    auto st = ctx.db.query("SELECT id, name, cost FROM shipping_methods WHERE min_total <= ? ORDER BY position", goods);
    while (st.step())
        out.push_back({st.text(0), st.text(1), st.i64(2)});
    return out;
}

User checkout_user(Ctx &ctx)
{
    (void)ctx.text("token_device", 200);
    return ctx.require_user("user_code");
}

Json checkout_page(Ctx &ctx)
{
    const User u = checkout_user(ctx);
    const std::string owner = owner_of(u);
    // An empty cart is refused before any totals or address lists are built.
    if (cart_lines(ctx, owner).empty())
        throw ctx.error(409, "cart_empty");
    const Totals t = checkout_totals(ctx, owner, u);
    Json states = Json::array();
    Json cities = Json::object();
    {
        auto st = ctx.db.query("SELECT value, label FROM provinces ORDER BY position");
        while (st.step())
            states.push_back({{"label", st.text(1)}, {"value", st.text(0)}});
    }
    // One query per province builds the city lists, keyed by province value so the app can swap
    // them when the province changes.
    for (const auto &s : states) {
        Json list = Json::array();
        auto st = ctx.db.query("SELECT value, label FROM cities WHERE province = ? ORDER BY position", s["value"].get<std::string>());
        while (st.step())
            list.push_back({{"label", st.text(1)}, {"value", st.text(0)}});
        cities[s["value"].get<std::string>()] = list;
    }
    const Json billing = saved_billing(ctx, u);
    Json fields = Json::object();
    for (const auto &f : kFields) {
        const auto it = billing.find(f.key);
        fields[f.key] = {{"label", ctx.lang() == Lang::Fa ? f.fa : f.en},
                         {"required", f.required},
                         {"value", it != billing.end() && it->is_string() ? it->get<std::string>() : std::string()},
                         {"type", f.type}};
    }
    Json d = {{"total_cart", format_price(t.total)},
              {"states", states},
              {"cities", cities},
              {"words", checkout_words(ctx.lang())},
              {"wallet", format_price(u.wallet)},
              {"gateways", gateways(ctx, u)},
              {"can_partial_payment_wallet_zent", u.wallet > 0 && !t.hasTopup},
              {"fields", fields}};
    return {{"status", true}, {"data", d}};
}

Json checkout_user_data(Ctx &ctx)
{
    const User u = checkout_user(ctx);
    const std::string owner = owner_of(u);
    const Json given = Json::parse(ctx.text("paymentFields", 4000), nullptr, false);
    if (!given.is_array() || given.size() > 40)
        throw ctx.error(400, "bad_field", "paymentFields");
    std::map<std::string, std::string> values;
    // Each entry must be an object with string key and value; values are trimmed, must pass
    // plain_text and have at most 300 characters, and a repeated key keeps the last value.
    for (const auto &e : given) {
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || !e.contains("value") || !e["value"].is_string())
            throw ctx.error(400, "bad_field", "paymentFields");
        const std::string v = trim(e["value"].get<std::string>());
        if (!plain_text(v) || utf8_length(v) > 300)
            throw ctx.error(400, "bad_field", e["key"].get<std::string>());
        values[e["key"].get<std::string>()] = v;
    }
    // The cart is checked after the form, so a malformed form is refused with 400 even when the
    // cart is empty.
    if (cart_lines(ctx, owner).empty())
        throw ctx.error(409, "cart_empty");
    std::string missing;
    Json billing = Json::object();
    // Only keys in kFields are kept, so extra keys the app sends are dropped; missing required
    // ones are joined with "، " in Persian and ", " otherwise.
    for (const auto &f : kFields) {
        if (std::string(f.type) == "country") {
            billing[f.key] = "IR";
            continue;
        }
        const auto it = values.find(f.key);
        const std::string v = it == values.end() ? std::string() : it->second;
        if (f.required && v.empty())
            missing += (missing.empty() ? "" : ctx.lang() == Lang::Fa ? "، " : ", ") + std::string(ctx.lang() == Lang::Fa ? f.fa : f.en);
        billing[f.key] = v;
    }
    if (!missing.empty())
        throw ctx.error(422, "required_fields", missing);
    const std::string state = billing["billing_state"];
    // The province must exist and the city must belong to it; the city's label, not its value, is
    // returned in info.
    if (!ctx.db.scalar("SELECT 1 FROM provinces WHERE value = ?", state))
        throw ctx.error(422, "bad_province");
    const auto cityLabel = ctx.db.scalar_text("SELECT label FROM cities WHERE province = ? AND value = ?", state,
                                              billing["billing_city"].get<std::string>());
    if (!cityLabel)
        throw ctx.error(422, "bad_city");
    // After ascii_digits the phone must be 10 or 11 digits, so "9123456789" and "09123456789"
    // pass, and the digits-only form is what gets saved.
    const std::string phone = ascii_digits(billing["billing_phone"].get<std::string>());
    if (phone.size() < 10 || phone.size() > 11 || phone.find_first_not_of("0123456789") != std::string::npos)
        throw ctx.error(422, "bad_phone");
    billing["billing_phone"] = phone;
    const std::string email = billing["billing_email"];
    if (!email.empty() && (email.find('@') == std::string::npos || email.find(' ') != std::string::npos))
        throw ctx.error(422, "bad_email");

    // The billing is saved on both the checkout row and the profile, so saved_billing finds it
    // next time from either.
    ensure_checkout(ctx.db, owner);
    ctx.db.run("UPDATE checkouts SET billing = ? WHERE owner = ?", billing.dump(), owner);
    ctx.db.run("UPDATE users SET billing = ? WHERE id = ?", billing.dump(), u.id);

    // The app shows the wallet share switched on whenever `partial` offers it, so offering it applies it;
    // /wallet/remove and /wallet/apply change that afterwards.
    const bool share = u.wallet > 0 && !checkout_totals(ctx, owner, u).hasTopup;
    ctx.db.run("UPDATE checkouts SET use_wallet = ? WHERE owner = ?", share, owner);

    const auto methods = shipping_options(ctx, owner);
    Json options = Json::array();
    for (const auto &m : methods)
        options.push_back({{"id", m.id}, {"name", m.name}, {"cost", format_price(m.cost)}});
    // Totals are recomputed after the wallet flag is written so the total shown includes the
    // share.
    const Totals t = checkout_totals(ctx, owner, u);
    std::string selected;
    // The selected method is found by matching names with the shipping name in the totals, so an
    // empty string means none matched.
    for (const auto &m : methods)
        if (m.name == t.shippingName)
            selected = m.id;
    Json d = {{"options", options},
              {"selected", selected},
              {"total", format_price(t.total)},
              {"info", {{"full_name", billing["billing_first_name"].get<std::string>() + " " + billing["billing_last_name"].get<std::string>()},
                        {"state", state},
                        {"city", *cityLabel},
                        {"postal_code", billing["billing_postcode"]},
                        {"phone", phone}}},
              {"partial", share ? msg(ctx.lang(), "wallet_offer", format_price(u.wallet)) : std::string()}};
    return {{"status", true}, {"msg", msg(ctx.lang(), "billing_saved")}, {"data", d}};
}

Json set_shipping(Ctx &ctx)
{
    const User u = checkout_user(ctx);
    const std::string owner = owner_of(u);
    const std::string id = ctx.text("shipping", 40);
    bool known = false;
    for (const auto &m : shipping_options(ctx, owner))
        known = known || m.id == id;
    const Totals before = checkout_totals(ctx, owner, u);
    // An unknown id changes nothing and returns the total from before the request.
    if (!known) // the app shows this answer's own text
        return {{"status", false}, {"data", msg(ctx.lang(), "bad_shipping")}, {"total", format_price(before.total)}};
    ensure_checkout(ctx.db, owner);
    ctx.db.run("UPDATE checkouts SET shipping_id = ? WHERE owner = ?", id, owner);
    const Totals t = checkout_totals(ctx, owner, u);
    return {{"status", true},
            {"data", {{"total", format_price(t.total)}, {"coupon", t.coupon}, {"shipping", format_price(t.shipping)}}}};
}

Json apply_coupon(Ctx &ctx)
{
    const User u = checkout_user(ctx);
    const std::string owner = owner_of(u);
    const std::string code = trim(ctx.text("coupon", 60));
    const Totals before = checkout_totals(ctx, owner, u);
    auto refuse = [&](const std::string &why) {
        return Json{{"status", false}, {"data", why}, {"total", format_price(before.total)}};
    };
    if (code.empty())
        return refuse(msg(ctx.lang(), "coupon_empty"));
    std::int64_t goods = 0;
    // Coupons are checked against goods without top-ups; a cart of top-ups only gets
    // "coupon_topup".
    for (const auto &l : cart_lines(ctx, owner))
        if (l.product.kind != "topup")
            goods += l.unitPrice * l.quantity;
    if (goods == 0)
        return refuse(msg(ctx.lang(), before.hasTopup ? "coupon_topup" : "cart_empty"));
    // Only a coupon that check_coupon accepts is stored; a refusal keeps any coupon applied
    // before.
    const auto c = check_coupon(ctx, code, goods);
    if (!c.ok)
        return refuse(c.reason);
    ensure_checkout(ctx.db, owner);
    ctx.db.run("UPDATE checkouts SET coupon = ? WHERE owner = ?", code, owner);
    const Totals t = checkout_totals(ctx, owner, u);
    return {{"status", true}, {"data", {{"total", format_price(t.total)}}}, {"total", format_price(t.total)}};
}

Json remove_coupon(Ctx &ctx)
{
    const User u = checkout_user(ctx);
    const std::string owner = owner_of(u);
    ensure_checkout(ctx.db, owner);
    // An empty string marks no coupon; the row is created first so the call also succeeds on a
    // fresh checkout.
    ctx.db.run("UPDATE checkouts SET coupon = '' WHERE owner = ?", owner);
    const Totals t = checkout_totals(ctx, owner, u);
    return {{"status", true}, {"data", {{"total", format_price(t.total)}}}};
}

Json wallet_apply(Ctx &ctx)
{
    const User u = checkout_user(ctx);
    const std::string owner = owner_of(u);
    // Both refusals throw instead of answering with status false, so the app gets an error status
    // for them.
    if (u.wallet <= 0)
        throw ctx.error(409, "wallet_empty");
    if (checkout_totals(ctx, owner, u).hasTopup)
        throw ctx.error(409, "wallet_topup");
    ensure_checkout(ctx.db, owner);
    ctx.db.run("UPDATE checkouts SET use_wallet = 1 WHERE owner = ?", owner);
    const Totals t = checkout_totals(ctx, owner, u);
    return {{"status", true},
            {"data", {{"total", format_price(t.total)}, {"message", msg(ctx.lang(), "wallet_partial", format_price(t.wallet))}}}};
}

Json wallet_remove(Ctx &ctx)
{
    const User u = checkout_user(ctx);
    const std::string owner = owner_of(u);
    ensure_checkout(ctx.db, owner);
    ctx.db.run("UPDATE checkouts SET use_wallet = 0 WHERE owner = ?", owner);
    const Totals t = checkout_totals(ctx, owner, u);
    return {{"status", true}, {"data", {{"total", format_price(t.total)}}}};
}

Json checkout(Ctx &ctx)
{
    const User u = checkout_user(ctx);
    const std::string gateway = ctx.text("gateway", 40);
    const Placed placed = place_order(ctx, u, gateway);
    // The user is read again so the wallet summary shows the balance after place_order; if the
    // read fails, the balance from before is shown.
    const User after = load_user(ctx.db, u.id).value_or(u);
    Json d = {{"payment", placed.payment},
              {"url", placed.url},
              {"order", order_map(ctx, placed.orderId)},
              {"orders", orders_by_state(ctx, u.id)},
              {"wallet", wallet_summary(ctx, after)}};
    // The message depends on whether place_order left an amount for the bank gateway.
    return {{"status", true}, {"msg", msg(ctx.lang(), placed.payment ? "order_to_bank" : "order_placed")}, {"data", d}};
}

} // namespace

void register_cart(Shop &shop)
{
    shop.add({"/get_cart", "key", false, false, get_cart});
    shop.add({"/cart/update", "key", true, false, cart_update});
    shop.add({"/checkoutPage", "key", false, false, checkout_page});
    shop.add({"/checkoutUserData", "key", true, false, checkout_user_data});
    shop.add({"/checkoutSetShipping", "key", true, false, set_shipping});
    shop.add({"/checkoutApplyCoupon", "key", true, false, apply_coupon});
    shop.add({"/checkoutRemoveCoupon", "key", true, false, remove_coupon});
    shop.add({"/wallet/apply", "key", true, false, wallet_apply});
    shop.add({"/wallet/remove", "key", true, false, wallet_remove});
    shop.add({"/checkout", "key", true, false, checkout});
}

} // namespace shop
