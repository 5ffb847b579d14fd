// Start-up data, categories, search, product pages, favourites and reviews.
#include "seed.h"
#include "shop.h"
#include "words.h"

#include <algorithm>
#include <map>

namespace shop {

namespace {

// Number of product cards on one page of a category listing; sub_categories turns page k into the
// slice starting at (k - 1) * 10.
constexpr int kPageSize = 10;

// Loads the variations of a variable product, ordered by id. An id whose row load_product cannot
// return is skipped, so the result may be shorter than the id list.
std::vector<ProductRow> variations_of(Connection &db, std::int64_t parent)
{
    std::vector<std::int64_t> ids;
    {
        // The ids are collected first and the statement's scope ends before load_product runs, so
        // no two queries are open on the connection at the same time.
        auto st = db.query("SELECT id FROM products WHERE parent_id = ? ORDER BY id", parent);
        while (st.step())
            ids.push_back(st.i64(0));
    }
    std::vector<ProductRow> out;
    for (const auto id : ids)
        if (auto p = load_product(db, id))
            out.push_back(std::move(*p));
    return out;
}

// For a variable product the card shows its cheapest variation that can be bought.
const ProductRow &price_source(const ProductRow &p, const std::vector<ProductRow> &vars, std::time_t now)
{
    // Only variations with a payable price take part. In-stock ones beat out-of-stock ones, and
    // within the same stock state the lower price wins. Example: A pays 500 but is out of stock
    // and becomes the first pick; B pays 700 in stock and replaces it; C pays 600 in stock and
    // replaces B. C is shown.
    const ProductRow *best = nullptr;
    for (const auto &v : vars) {
        const auto pay = price_of(v, now).pay();
        if (!pay)
            continue;
        if (!best || (in_stock(v) && !in_stock(*best))
            || (in_stock(v) == in_stock(*best) && *pay < *price_of(*best, now).pay()))
            best = &v;
    }
    // With no variations, or none with a payable price, the parent row itself supplies the price.
    return best ? *best : p;
}

// A simple product answers from its own stock. A variable product counts as stocked when any
// variation is, whatever the parent row says. With no variations it reports false.
bool any_in_stock(const ProductRow &p, const std::vector<ProductRow> &vars)
{
    if (p.kind != "variable")
        return in_stock(p);
    return std::any_of(vars.begin(), vars.end(), [](const ProductRow &v) { return in_stock(v); });
}

std::string call_for_price(Lang lang) { return lang == Lang::Fa ? "تماس بگیرید" : "Call for price"; }

// Writes the shared price fields of a card or product page. sell_price is the payable amount
// formatted, or the call-for-price text when there is none. dis_price carries the regular price
// only while a sale and a regular price both exist, else "0". date appears only for a timed offer.
void put_prices(Ctx &ctx, Json &m, const ProductRow &source)
{
    const Price pr = price_of(source, ctx.now);
    m["discount"] = pr.discount();
    m["sell_price"] = pr.pay() ? format_price(*pr.pay()) : call_for_price(ctx.lang());
    m["dis_price"] = pr.sale && pr.regular ? format_price(*pr.regular) : std::string("0");
    if (pr.offerEnd)
        m["date"] = offer_countdown(*pr.offerEnd, ctx.now);
}

// One entry of the product page's child map, keyed by the variation's combination. The offer
// countdown is removed after put_prices, so variations carry no date. stock is null when the
// variation tracks no quantity.
Json variation_map(Ctx &ctx, const ProductRow &v)
{
    Json m;
    m["id"] = v.id;
    put_prices(ctx, m, v);
    m.erase("date");
    m["stock_s"] = in_stock(v) ? "instock" : "outofstock";
    m["stock"] = v.stock ? Json(*v.stock) : Json(nullptr);
    return m;
}

// Runs a parameterless query and returns its first column as ids, in the query's own order.
std::vector<std::int64_t> visible_ids(Connection &db, const char *sql)
{
    std::vector<std::int64_t> ids;
    auto st = db.query(sql);
    while (st.step())
        ids.push_back(st.i64(0));
    return ids;
}

// Aggregate of a product's approved top-level reviews that carry a rate; a product with none has
// no entry at all.
struct Rating {
    double average = 0;
    std::int64_t count = 0;
};

// Averages and counts every product in one query, so callers look a single product up in the map
// instead of querying per product. Replies (rows with a parent) and unrated reviews are left out
// of both numbers.
std::map<std::int64_t, Rating> ratings(Connection &db)
{
    std::map<std::int64_t, Rating> out;
    auto st = db.query("SELECT product_id, AVG(rate), COUNT(*) FROM reviews "
                       "WHERE status = 'approved' AND parent_id IS NULL AND rate IS NOT NULL GROUP BY product_id");
    while (st.step())
        out[st.i64(0)] = {st.f64(1), st.i64(2)};
    return out;
}

// Formats with one decimal for the product page's rate field, for example 4.666 as "4.7".
std::string one_decimal(double v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

Json category_image(Ctx &ctx, std::int64_t id) { return ctx.img("c/" + std::to_string(id) + ".svg"); }

// Counts distinct visible products linked directly to this category. Products linked only to its
// subcategories are not added in, and a missing result becomes 0.
std::int64_t category_quantity(Connection &db, std::int64_t id)
{
    return db.scalar("SELECT COUNT(DISTINCT pc.product_id) FROM product_categories pc JOIN products p ON p.id = pc.product_id "
                     "WHERE pc.category_id = ? AND p.hidden = 0",
                     id)
        .value_or(0);
}

// ---------------- /splash ----------------

// A map that also carries a link target.
Json linked(Json m, const char *type, const Json &value)
{
    // Adds the type and value keys the app reads to decide where a tap leads, keeping the other
    // keys of the map.
    m["type"] = type;
    m["value"] = value;
    return m;
}

// Builds the app's start-up payload: words, app and auth settings, colours, media, menus, slides,
// top-level categories, recent posts, the cart count and the home sections. The sort array names
// the order of the sections, and each name is also a key of the data map.
Json splash(Ctx &ctx)
{
    const bool fa = ctx.lang() == Lang::Fa;
    const auto t = [fa](const char *f, const char *e) { return std::string(fa ? f : e); };
    (void)ctx.text("token_device", 200);
    for (const char *f : {"android_version", "model", "app_ver"})
        (void)ctx.opt_text(f, 100);
    const auto user = ctx.user("token");
    const Options &o = ctx.shop.options();
    Json d = Json::object();
    d["is_svg"] = false;
    d["words"] = ctx.shop.words();
    d["app"] = {{"splash_2", true},
                {"splash_time", o.splashSeconds},
                {"app_ver", o.appVersion},
                {"app_desc", t("<p>نسخه تازه اوروانتا سریع‌تر است و <strong>کیف پول</strong> آن تازه شده.</p>",
                               "<p>The new Orvanta is faster and has a refreshed <strong>wallet</strong>.</p>")},
                {"app_link_title", t("دریافت نسخه تازه", "Get the new version")},
                {"app_link", ctx.base + "/app"},
                {"close_app", false},
                {"checkout_app", !o.webCheckout},
                {"add_cart_quick", true}};
    d["settings"] = {{"is_fa", fa},
                     {"restrict_role_shop", ""},
                     {"display_in_stock_label", true},
                     {"activate_goftino", true},
                     {"goftino_x", "left"},
                     {"goftino", o.chatAccount},
                     {"is_ticketing", true},
                     {"input_cart", true}};
    d["colors"] = {{"main_color", "#0F766E"}, {"sec_color", "#F59E0B"}, {"btn_color", "#134E4A"},
                   {"splash_color", "#0F766E"}, {"c_drawer", "#FFFFFF"}};
    d["media"] = {{"splash", ctx.img("ui/splash.svg")},       {"search_img", ctx.img("ui/search.svg")},
                  {"bg_drawer", ctx.img("ui/drawer.svg")},    {"auth_image", ctx.img("ui/auth.svg")},
                  {"cart_image", ctx.img("ui/cart-empty.svg")}};
    d["menu_list"] = Json::array({
        {{"title", t("درباره اوروانتا", "About Orvanta")}, {"type", "page"}, {"value", seeded::kAboutPage}},
        {{"title", t("کالای دیجیتال", "Electronics")}, {"type", "product_cat"}, {"value", 20}},
        {{"title", t("هدفون بی‌سیم نوا", "Nava headphones")}, {"type", "product"}, {"value", 114}},
        {{"title", t("گفتگوی آنلاین", "Live chat")}, {"type", "link"}, {"value", ctx.base + "/c/" + o.chatAccount}},
    });
    // The cart count uses the owner that ctx derives from the optional user, so an anonymous
    // device still gets a count.
    d["total_cart"] = cart_count(ctx.db, ctx.owner(user));
    d["slides"] = Json::array({
        linked(Json{{"img", ctx.img("ui/slide-1.svg")}}, "product_cat", "10"),
        linked(Json{{"img", ctx.img("ui/slide-2.svg")}}, "product", 144),
        linked(Json{{"img", ctx.img("ui/slide-3.svg")}}, "page", seeded::kFaqPage),
        linked(Json{{"img", ctx.img("ui/slide-4.svg")}}, "link", ctx.base + "/c/" + o.chatAccount),
    });
    d["scrolls_menu"] = Json::array({
        linked(Json{{"shape", "circle"}, {"img", ctx.img("ui/menu-offers.svg")}, {"title", t("تخفیف‌ها", "Deals")}}, "product_cat", "20"),
        linked(Json{{"shape", "circle"}, {"img", ctx.img("ui/menu-new.svg")}, {"title", t("تازه‌ها", "New in")}}, "product_cat", "10"),
        linked(Json{{"shape", "flat"}, {"img", ctx.img("ui/menu-gift.svg")}, {"title", t("کارت هدیه", "Gift cards")}}, "product", 134),
        linked(Json{{"shape", "square"}, {"img", ctx.img("ui/menu-help.svg")}, {"title", t("راهنما", "Help")}}, "page", seeded::kFaqPage),
        linked(Json{{"shape", "circle"}, {"img", ctx.img("ui/menu-chat.svg")}, {"title", t("گفتگو", "Chat")}}, "link", ctx.base + "/c/" + o.chatAccount),
    });
    Json cats = Json::array();
    {
        // Only top-level categories are listed here, in their set position, with ids sent as
        // strings.
        auto st = ctx.db.query("SELECT id, name FROM categories WHERE parent_id IS NULL ORDER BY position");
        while (st.step())
            cats.push_back({{"id", std::to_string(st.i64(0))}, {"name", st.text(1)}, {"img", category_image(ctx, st.i64(0))}});
    }
    d["cats"] = cats;
    d["sort"] = Json::array({"slider", "scroll_menu", "cats", "amazing_offers", "custom_list_1", "banner_2",
                             "custom_list_2", "last_posts", "banner_1"});
    d["list_social"] = Json::array({
        {{"img", ctx.img("ui/social-instagram.svg")}, {"link", "https://example.com/orvanta/instagram"}},
        {{"img", ctx.img("ui/social-telegram.svg")}, {"link", "https://example.com/orvanta/telegram"}},
        {{"img", ctx.img("ui/social-mail.svg")}, {"link", "mailto:hello@orvanta.test"}},
    });
    d["heightSlider"] = "180";
    d["pages"] = {{"faq_page", seeded::kFaqPage}, {"auth_rules", seeded::kRulesPage}};
    Json posts = Json::array();
    // The five newest posts, with a tie on time broken by the higher id.
    for (const auto id : visible_ids(ctx.db, "SELECT id FROM posts ORDER BY created_at DESC, id DESC LIMIT 5"))
        posts.push_back(post_card(ctx, id));
    d["last_posts"] = posts;
    const AuthMode mode = o.auth;
    // Each auth flag follows from the configured mode. Otp turns both is_sms_reg and is_on_time
    // on, Plain turns both off, and any other mode turns only is_sms_reg on.
    d["auth"] = {{"is_sms_reg", mode != AuthMode::Plain},
                 {"req_auth_app", false},
                 {"dis_register", o.disRegister},
                 {"is_on_time", mode == AuthMode::Otp},
                 {"add_displayname_field", o.displayName != DisplayName::Off},
                 {"activate_referral_code", o.referral},
                 {"is_displayname_required", o.displayName == DisplayName::Required},
                 {"support_contact", "02100000000"}};
    d["user"] = user ? user_map(ctx, *user) : Json::object();

    // Section data, looked up by the keys in "sort".
    std::vector<std::int64_t> offers;
    // Scans every visible simple or variable product in sales order and keeps those whose
    // displayed price has an offer end. The cards therefore come out best sellers first, with no
    // limit on their number.
    for (const auto id : visible_ids(ctx.db, "SELECT id FROM products WHERE hidden = 0 AND kind IN ('simple','variable') ORDER BY sales DESC")) {
        const auto p = load_product(ctx.db, id);
        if (!p)
            continue;
        // The variations are loaded because the offer is judged on the same price source the card
        // will show.
        const auto vars = p->kind == "variable" ? variations_of(ctx.db, id) : std::vector<ProductRow>{};
        if (price_of(price_source(*p, vars, ctx.now), ctx.now).offerEnd)
            offers.push_back(id);
    }
    d["amazing_offers"] = {{"color", "#0F766E"}, {"img", ctx.img("ui/offers.svg")}, {"products", product_cards(ctx, offers)}};
    // Both custom lists break ties on id so the order is stable when sales or creation times are
    // equal.
    d["custom_list_1"] = {{"title", t("پرفروش‌ترین‌ها", "Best sellers")},
                          {"subtitle", t("محبوب‌ترین کالاهای این ماه", "What everyone buys this month")},
                          {"cat_id", "0"},
                          {"design", "1"},
                          {"products", product_cards(ctx, visible_ids(ctx.db,
                               "SELECT id FROM products WHERE hidden = 0 AND kind IN ('simple','variable') ORDER BY sales DESC, id LIMIT 9"))}};
    d["custom_list_2"] = {{"title", t("کالای دیجیتال", "Electronics")},
                          {"subtitle", ""},
                          {"cat_id", "20"},
                          {"design", "2"},
                          {"products", product_cards(ctx, visible_ids(ctx.db,
                               "SELECT p.id FROM products p JOIN product_categories pc ON pc.product_id = p.id "
                               "WHERE pc.category_id = 20 AND p.hidden = 0 ORDER BY p.created_at DESC, p.id LIMIT 10"))}};
    d["banner_1"] = Json::array({{{"img_0", ctx.img("ui/banner-wide.svg")}, {"type_0", "product_cat"}, {"value_0", "60"}}});
    // Each banner entry uses keys suffixed with its own index, so the second map has img_1, type_1
    // and value_1.
    d["banner_2"] = Json::array({{{"img_0", ctx.img("ui/banner-left.svg")}, {"type_0", "product"}, {"value_0", 141}},
                                 {{"img_1", ctx.img("ui/banner-right.svg")}, {"type_1", "page"}, {"value_1", seeded::kShippingPage}}});
    return {{"status", true}, {"data", d}};
}

// ---------------- categories ----------------

Json categories(Ctx &ctx)
{
    (void)ctx.text("token_device", 200);
    (void)ctx.user("user_code");
    // Only two levels are emitted. Each top-level category carries its direct children, and
    // categories nested deeper appear nowhere in this response.
    struct C {
        std::int64_t id;
        std::optional<std::int64_t> parent;
        std::string name;
    };
    std::vector<C> all;
    {
        // Loaded once and matched in memory, so the children keep the same position order as their
        // parents.
        auto st = ctx.db.query("SELECT id, parent_id, name FROM categories ORDER BY position");
        while (st.step())
            all.push_back({st.i64(0), st.opt_i64(1), st.text(2)});
    }
    Json out = Json::array();
    for (const auto &c : all) {
        if (c.parent)
            continue;
        Json children = Json::array();
        // Children are found with a full scan of the list for each parent, and each child's
        // quantity costs one query.
        for (const auto &k : all)
            if (k.parent == c.id)
                children.push_back({{"id", k.id}, {"name", k.name}, {"image", category_image(ctx, k.id)},
                                    {"quantity", category_quantity(ctx.db, k.id)}});
        out.push_back({{"id", c.id}, {"name", c.name}, {"image", category_image(ctx, c.id)},
                       {"quantity", category_quantity(ctx.db, c.id)}, {"children", children}});
    }
    return {{"status", true}, {"data", out}};
}

// Lists one page of a category's visible products in the chosen sort, together with the category's
// name, layout flag, gallery images and direct subcategories. Sorting happens in memory after
// every product of the category is loaded.
Json sub_categories(Ctx &ctx)
{
    const std::int64_t catId = ctx.integer("cat_id", 1, 1'000'000'000);
    const std::string sort = ctx.text("sort", 20);
    const std::int64_t page = ctx.integer("pageKey", 1, 100000);
    (void)ctx.user("user_code");
    (void)ctx.text("token_device", 200);
    static const std::vector<std::string> sorts = {"date", "popularity", "rating", "price_desc", "price"};
    // Unknown sort names are refused before any query runs; "date" is the only case left to the
    // comparator's final branch.
    if (std::find(sorts.begin(), sorts.end(), sort) == sorts.end())
        throw ctx.error(400, "bad_field", "sort");
    auto st = ctx.db.query("SELECT name, is_grid, gallery_count FROM categories WHERE id = ?", catId);
    // A category id that does not exist gives a 404 rather than an empty page.
    if (!st.step())
        throw ctx.error(404, "not_found", msg(ctx.lang(), "category"));
    const std::string name = st.text(0);
    const bool grid = st.i64(1) != 0;
    const int gallery = st.i32(2);

    struct Row {
        std::int64_t id;
        std::int64_t created;
        std::int64_t sales;
        std::int64_t price;
        double rating;
    };
    const auto rates = ratings(ctx.db);
    std::vector<Row> rows;
    // The lambda collects all ids before the loop loads products, so the id query is finished
    // before load_product runs.
    for (const auto id : [&] {
             std::vector<std::int64_t> ids;
             auto q = ctx.db.query("SELECT p.id FROM products p JOIN product_categories pc ON pc.product_id = p.id "
                                   "WHERE pc.category_id = ? AND p.hidden = 0 AND p.kind IN ('simple','variable')",
                                   catId);
             while (q.step())
                 ids.push_back(q.i64(0));
             return ids;
         }()) {
        const auto p = load_product(ctx.db, id);
        if (!p)
            continue;
        const auto vars = p->kind == "variable" ? variations_of(ctx.db, id) : std::vector<ProductRow>{};
        // The sort price is the payable price of the same source the card shows. A product with no
        // payable price sorts as 0, so it comes first under "price" and last under "price_desc".
        const auto pay = price_of(price_source(*p, vars, ctx.now), ctx.now).pay();
        const auto r = rates.find(id);
        rows.push_back({id, p->createdAt, p->sales, pay.value_or(0), r == rates.end() ? 0.0 : r->second.average});
    }
    // Each sort breaks ties on id, so pages do not shift between requests when the main key is
    // equal. The default "date" sort puts newer products first, and on equal times the higher id
    // first.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row &a, const Row &b) {
        if (sort == "popularity")
            return a.sales != b.sales ? a.sales > b.sales : a.id < b.id;
        if (sort == "rating")
            return a.rating != b.rating ? a.rating > b.rating : a.id < b.id;
        if (sort == "price")
            return a.price != b.price ? a.price < b.price : a.id < b.id;
        if (sort == "price_desc")
            return a.price != b.price ? a.price > b.price : a.id < b.id;
        return a.created != b.created ? a.created > b.created : a.id > b.id;
    });
    std::vector<std::int64_t> pageIds;
    // Page 3 starts at row 20 and takes rows 20 to 29. A page past the end yields an empty product
    // list, not an error.
    const auto first = static_cast<size_t>((page - 1) * kPageSize);
    for (size_t i = first; i < rows.size() && i < first + kPageSize; ++i)
        pageIds.push_back(rows[i].id);

    Json gallary = Json::array();
    // Gallery images follow the numbering c/<id>-1.svg up to the category's gallery_count. A count
    // of 0 leaves the array empty and has_gallary false.
    for (int i = 1; i <= gallery; ++i)
        gallary.push_back(ctx.img("c/" + std::to_string(catId) + "-" + std::to_string(i) + ".svg"));
    Json children = Json::array();
    {
        auto q = ctx.db.query("SELECT id, name FROM categories WHERE parent_id = ? ORDER BY position", catId);
        while (q.step())
            children.push_back({{"id", q.i64(0)}, {"name", q.text(1)}, {"image", category_image(ctx, q.i64(0))}});
    }
    Json d = {{"cat_name", name},
              {"is_g", grid},
              {"words", sort_words(ctx.lang())},
              {"has_gallary", gallery > 0},
              {"gallary", gallary},
              {"children", children},
              {"products", product_cards(ctx, pageIds)}};
    return {{"status", true}, {"data", d}};
}

// Matches the folded query as a substring of each product's stored search text. The response's
// status is the string "ok" where the other handlers here return true.
Json search(Ctx &ctx)
{
    const std::string val = ctx.text("val", 100);
    (void)ctx.text("token_device", 200);
    (void)ctx.user("user_token");
    const std::string folded = search_fold(val);
    std::vector<std::int64_t> ids;
    // A query that folds to nothing returns an empty list without touching the database.
    if (!folded.empty()) {
        // like_escape keeps % and _ typed by the shopper literal, using the backslash named in
        // ESCAPE. Results are the 50 best sellers, with ties ordered by id.
        auto st = ctx.db.query("SELECT id FROM products WHERE hidden = 0 AND kind IN ('simple','variable') "
                               "AND search_text LIKE '%' || ? || '%' ESCAPE '\\' ORDER BY sales DESC, id LIMIT 50",
                               like_escape(folded));
        while (st.step())
            ids.push_back(st.i64(0));
    }
    return {{"status", "ok"}, {"data", product_cards(ctx, ids)}};
}

// ---------------- one product ----------------

// The variation the default options pick: the last of the wildcard combinations that exists, the exact key winning.
std::optional<std::string> match_combination(const std::vector<std::string> &values, const std::map<std::string, ProductRow> &child)
{
    // Each of the 2^n masks picks, position by position, the real value (bit set) or "each". The
    // most significant bit belongs to the first attribute. Example with red and L: the masks give
    // each_each, each_L, red_each, red_L. Because the last key found wins, red_L beats red_each,
    // which beats each_L.
    const size_t n = values.size();
    std::optional<std::string> found;
    for (size_t mask = 0; mask < (size_t{1} << n); ++mask) {
        std::string key;
        for (size_t i = 0; i < n; ++i) {
            if (i)
                key += "_";
            key += (mask >> (n - 1 - i)) & 1 ? values[i] : std::string("each");
        }
        if (child.count(key))
            found = key;
    }
    return found;
}

// Builds the full product page: images, favourite and cart state, stock, prices, categories,
// rating, the three newest reviews, vendor, related cards, features and content. Variable products
// also get their attributes, child map and default selection. Variations and other kinds are
// answered as not found.
Json product(Ctx &ctx)
{
    const std::int64_t id = ctx.integer("id", 1, 1'000'000'000);
    const auto user = ctx.user("user_code");
    const std::string owner = ctx.owner(user);
    const auto p = load_product(ctx.db, id);
    if (!p || (p->kind != "simple" && p->kind != "variable"))
        throw ctx.error(404, "not_found", msg(ctx.lang(), "product"));
    const auto vars = p->kind == "variable" ? variations_of(ctx.db, id) : std::vector<ProductRow>{};
    // The page shows the same price source a card would, so a variable product shows its chosen
    // variation's price.
    const ProductRow &source = price_source(*p, vars, ctx.now);

    Json d;
    d["variable"] = p->kind == "variable";
    d["id"] = p->id;
    d["title"] = p->title;
    d["img"] = product_image(ctx, p->id);
    Json gallery = Json::array();
    for (int i = 1; i <= p->galleryCount; ++i)
        gallery.push_back(ctx.img("p/" + std::to_string(p->id) + "-" + std::to_string(i) + ".svg"));
    d["gallery"] = gallery;
    // is_favorite is false without a user; with one, it is true when a favourites row exists.
    d["is_favorite"] = user && ctx.db.scalar("SELECT 1 FROM favorites WHERE user_id = ? AND product_id = ?", user->id, id);
    // The cart quantity adds up the product and all of its variations for this owner, and 0 when
    // nothing matches.
    d["in_cart"] = ctx.db.scalar("SELECT COALESCE(SUM(quantity), 0) FROM cart_items WHERE owner = ?1 AND "
                                 "product_id IN (SELECT id FROM products WHERE id = ?2 OR parent_id = ?2)",
                                 owner, id)
                       .value_or(0);
    d["stock"] = p->stock ? Json(*p->stock) : Json(nullptr);
    const bool stocked = any_in_stock(*p, vars);
    d["stock_s"] = stocked ? "instock" : "outofstock";
    d["sold_indivisually"] = p->soldIndividually;
    // The add-to-cart button needs both some stock and a payable price on the price source.
    d["show_cart"] = stocked && price_of(source, ctx.now).pay().has_value();
    put_prices(ctx, d, source);
    // The key is always present on the product page, as null when there is no offer.
    if (!d.contains("date"))
        d["date"] = nullptr;
    Json cats = Json::array();
    {
        // Top-level categories are listed before subcategories, each group in position order.
        auto st = ctx.db.query("SELECT c.id, c.name FROM categories c JOIN product_categories pc ON pc.category_id = c.id "
                               "WHERE pc.product_id = ? ORDER BY c.parent_id IS NOT NULL, c.position",
                               id);
        while (st.step())
            cats.push_back({{"id", st.i64(0)}, {"name", st.text(1)}});
    }
    d["cats"] = cats;
    const auto rates = ratings(ctx.db);
    const auto r = rates.find(id);
    // Without approved rated reviews, rate is the string "0" and both counts are 0.
    d["rate"] = r == rates.end() ? std::string("0") : one_decimal(r->second.average);
    d["reviews_count"] = r == rates.end() ? 0 : r->second.count;
    d["number_comment"] = r == rates.end() ? 0 : r->second.count;
    Json comments = Json::array();
    {
        auto st = ctx.db.query("SELECT name, content, created_at, rate FROM reviews WHERE product_id = ? AND status = 'approved' "
                               "AND parent_id IS NULL ORDER BY created_at DESC, id DESC LIMIT 3",
                               id);
        while (st.step())
            comments.push_back({{"name", st.text(0)}, {"content", st.text(1)}, {"date", ctx.date(st.i64(2))},
                                {"rate", std::to_string(st.i64(3))}});
    }
    d["comments"] = comments;
    d["show_vendor"] = !p->vendor.empty();
    d["vendor"] = {{"display_name", p->vendor}};
    d["guarantee"] = p->guarantee;
    d["show_quantity"] = p->stock.has_value();
    std::vector<std::int64_t> related;
    {
        // Related products come from one category of this product, where the sort puts a
        // subcategory ahead of a top-level one. They are the eight best sellers of that category
        // other than this product.
        auto st = ctx.db.query("SELECT DISTINCT p.id FROM products p JOIN product_categories pc ON pc.product_id = p.id "
                               "WHERE pc.category_id = (SELECT c.id FROM categories c JOIN product_categories x ON x.category_id = c.id "
                               "WHERE x.product_id = ?1 ORDER BY c.parent_id IS NULL LIMIT 1) "
                               "AND p.id <> ?1 AND p.hidden = 0 AND p.kind IN ('simple','variable') ORDER BY p.sales DESC LIMIT 8",
                               id);
        while (st.step())
            related.push_back(st.i64(0));
    }
    d["related_products"] = product_cards(ctx, related);
    // Parsing without exceptions turns malformed or non-array feature text into an empty array
    // instead of failing the page.
    Json features = Json::parse(p->features, nullptr, false);
    if (!features.is_array())
        features = Json::array();
    // With a weight set, the features are sent as an object: weight and dimensions beside
    // feature_0, feature_1 and so on. Without one, they stay a plain array.
    if (!p->weight.empty()) {
        // The map form: weight and dimensions beside the other features.
        const bool fa = ctx.lang() == Lang::Fa;
        Json m = Json::object();
        m["weight"] = {{"label", fa ? "وزن" : "Weight"}, {"value", p->weight}};
        m["dimensions"] = {{"label", fa ? "ابعاد" : "Size"}, {"value", p->dimensions}};
        int k = 0;
        for (const auto &f : features)
            m["feature_" + std::to_string(k++)] = f;
        d["feature"] = m;
    } else {
        d["feature"] = features;
    }
    d["content"] = p->content;

    if (p->kind == "variable") {
        // As with the features, malformed attributes or defaults become empty arrays.
        Json attrs = Json::parse(p->attributes, nullptr, false);
        Json defaults = Json::parse(p->defaults, nullptr, false);
        if (!attrs.is_array())
            attrs = Json::array();
        if (!defaults.is_array())
            defaults = Json::array();
        std::map<std::string, ProductRow> child;
        Json childMap = Json::object();
        for (const auto &v : vars) {
            // Both maps are keyed by the variation's combination string, the same key
            // match_combination builds.
            child[v.combo] = v;
            childMap[v.combo] = variation_map(ctx, v);
        }
        Json defaultVariations = Json::array();
        std::vector<std::string> values;
        // Defaults are used only when there is one per attribute. For each attribute, every option
        // whose value equals the default is recorded.
        if (defaults.size() == attrs.size()) {
            for (size_t i = 0; i < attrs.size(); ++i) {
                const std::string value = defaults[i].get<std::string>();
                for (const auto &opt : attrs[i]["param"])
                    if (opt["value"] == value)
                        defaultVariations.push_back({{"name", attrs[i]["name"]}, {"slug", attrs[i]["slug"]}, {"param", opt}});
                values.push_back(value);
            }
        }
        // A selection counts only when every default found a matching option. A default matching
        // nothing leaves is_selected false and current_product null.
        const bool selected = !values.empty() && defaultVariations.size() == attrs.size();
        d["is_selected"] = selected;
        d["default_variations"] = selected ? defaultVariations : Json::array();
        const auto key = selected ? match_combination(values, child) : std::nullopt;
        d["current_product"] = key ? childMap[*key] : Json(nullptr);
        d["variations"] = attrs;
        d["child"] = childMap;
    }
    return {{"status", true}, {"data", d}};
}

// Toggles a favourite for a signed-in user and returns the new state. A product already in the
// favourites is removed and data is false; otherwise it is added and data is true.
Json favorite(Ctx &ctx)
{
    const std::int64_t id = ctx.integer("product_id", 1, 1'000'000'000);
    const User u = ctx.require_user("user_code");
    const auto p = load_product(ctx.db, id);
    // Only simple and variable products can be favourites; a variation id gives a 404.
    if (!p || (p->kind != "simple" && p->kind != "variable"))
        throw ctx.error(404, "not_found", msg(ctx.lang(), "product"));
    const bool was = ctx.db.scalar("SELECT 1 FROM favorites WHERE user_id = ? AND product_id = ?", u.id, id).has_value();
    if (was)
        ctx.db.run("DELETE FROM favorites WHERE user_id = ? AND product_id = ?", u.id, id);
    else
        ctx.db.run("INSERT INTO favorites(user_id, product_id, created_at) VALUES(?, ?, ?)", u.id, id, ctx.now);
    return {{"status", true}, {"data", !was}};
}

// ---------------- reviews and comments ----------------

Json comment_list(Ctx &ctx)
{
    (void)ctx.text("token_device", 200);
    (void)ctx.user("user_code");
    // Lists every approved top-level review of a product, newest first, each with its approved
    // replies in time order. A review is marked as a purchaser's when its author has a processing
    // or completed order holding the product or one of its variations.
    const std::int64_t id = ctx.integer("product_id", 1, 1'000'000'000);
    const auto p = load_product(ctx.db, id);
    if (!p || (p->kind != "simple" && p->kind != "variable"))
        throw ctx.error(404, "not_found", msg(ctx.lang(), "product"));
    struct R {
        std::int64_t id;
        Json map;
    };
    std::vector<R> reviews;
    {
        auto st = ctx.db.query(
            "SELECT r.id, r.name, r.is_vendor, r.rate, r.created_at, r.content, "
            "EXISTS(SELECT 1 FROM orders o JOIN order_items i ON i.order_id = o.id WHERE o.user_id = r.user_id "
            "AND o.status IN ('processing','completed') AND (i.product_id = r.product_id OR i.product_id IN "
            "(SELECT id FROM products WHERE parent_id = r.product_id))) "
            "FROM reviews r WHERE r.product_id = ? AND r.status = 'approved' AND r.parent_id IS NULL "
            "ORDER BY r.created_at DESC, r.id DESC",
            id);
        while (st.step())
            reviews.push_back({st.i64(0),
                               {{"name", st.text(1)}, {"is_vendor", st.i64(2) != 0}, {"is_purchaser", st.i64(6) != 0},
                                {"rate", std::to_string(st.i64(3))}, {"date", ctx.date(st.i64(4))}, {"content", st.text(5)}}});
    }
    Json list = Json::array();
    // Replies cost one query per review. They are attached after the outer statement is done,
    // since its rows were copied into reviews first.
    for (auto &r : reviews) {
        Json childs = Json::array();
        auto st = ctx.db.query("SELECT name, created_at, content FROM reviews WHERE parent_id = ? AND status = 'approved' "
                               "ORDER BY created_at, id",
                               r.id);
        while (st.step())
            childs.push_back({{"name", st.text(0)}, {"date", ctx.date(st.i64(1))}, {"content", st.text(2)}});
        r.map["childs"] = childs;
        list.push_back(r.map);
    }
    // count is the number of top-level reviews as a string; replies are not counted.
    return {{"status", true},
            {"data", {{"count", std::to_string(reviews.size())}, {"list", list}, {"words", review_words(ctx.lang())}}}};
}

// Saves a product review or a post comment, chosen by the kind recorded for the id. Pages, unknown
// ids and products that are not simple or variable give a 404. Content checks run before the login
// check, so a guest sending empty content still gets an error.
Json comment_save(Ctx &ctx)
{
    const std::int64_t id = ctx.integer("product_id", 1, 1'000'000'000);
    (void)ctx.text("token_device", 200);
    const std::string rate = ctx.text("rate", 10);
    const std::string content = trim(ctx.text("content", 2000));
    const auto user = ctx.user("user_token");
    // The not-found message names a post or a product depending on the kind found.
    const auto kind = ctx.db.scalar_text("SELECT kind FROM nodes WHERE id = ?", id);
    const bool isPost = kind && *kind == "post";
    if (!kind || (*kind == "product" && !ctx.db.scalar("SELECT 1 FROM products WHERE id = ? AND kind IN ('simple','variable')", id))
        || *kind == "page")
        throw ctx.error(404, "not_found", msg(ctx.lang(), isPost ? "post" : "product"));
    if (content.empty())
        throw ctx.error(422, "review_empty");
    // Stored as plain text: whatever shows it later, in the app or on a page, finds no markup in it.
    if (has_markup(content))
        throw ctx.error(422, "markup");
    if (!user) // the app passes any 200 text on to the shopper, so a refusal is a message
        return {{"status", true}, {"message", msg(ctx.lang(), "review_login")}};
    if (isPost) {
        // Links are a spam sign: such comments wait for a moderator.
        const bool held = has_link(content);
        ctx.db.run("INSERT INTO post_comments(post_id, user_id, name, content, status, created_at) VALUES(?, ?, ?, ?, ?, ?)", id,
                   user->id, user->displayName.empty() ? user->username : user->displayName, content,
                   held ? "hold" : "approved", ctx.now);
        return {{"status", true}, {"message", msg(ctx.lang(), held ? "comment_held" : "comment_saved")}};
    }
    // The rate is checked only for product reviews; post comments ignore it.
    const auto r = parse_int(rate);
    if (!r || *r < 1 || *r > 5)
        throw ctx.error(422, "review_rate");
    // This is the same purchase test comment_list uses for is_purchaser, so a review saved as
    // approved here will be marked as a purchaser's there.
    const bool bought = ctx.db
                            .scalar("SELECT 1 FROM orders o JOIN order_items i ON i.order_id = o.id WHERE o.user_id = ? "
                                    "AND o.status IN ('processing','completed') AND (i.product_id = ?2 OR i.product_id IN "
                                    "(SELECT id FROM products WHERE parent_id = ?2)) LIMIT 1",
                                    user->id, id)
                            .has_value();
    // Reviews of buyers go live; the rest wait for a moderator.
    ctx.db.run("INSERT INTO reviews(product_id, user_id, name, rate, content, status, created_at) VALUES(?, ?, ?, ?, ?, ?, ?)", id,
               user->id, user->displayName.empty() ? user->username : user->displayName, *r, content,
               bought ? "approved" : "hold", ctx.now);
    return {{"status", true}, {"message", msg(ctx.lang(), bought ? "review_saved" : "review_held")}};
}

} // namespace

// Every product's main image follows the path p/<id>.svg.
std::string product_image(Ctx &ctx, std::int64_t productId) { return ctx.img("p/" + std::to_string(productId) + ".svg"); }

// The card shows the same price source as the product page and the same stock rule: any variation
// in stock counts. stock appears only when the product tracks a quantity.
Json product_card(Ctx &ctx, const ProductRow &p)
{
    // A variable product costs an extra load of its variations for each card.
    const auto vars = p.kind == "variable" ? variations_of(ctx.db, p.id) : std::vector<ProductRow>{};
    Json m;
    m["id"] = p.id;
    m["img"] = product_image(ctx, p.id);
    m["title"] = p.title;
    m["variable"] = p.kind == "variable";
    put_prices(ctx, m, price_source(p, vars, ctx.now));
    const bool stocked = any_in_stock(p, vars);
    m["is_in_stock"] = stocked;
    m["stock_s"] = stocked ? "instock" : "outofstock";
    if (p.stock)
        m["stock"] = *p.stock;
    return m;
}

// Ids that no longer load are dropped, so the cards keep the ids' order but may be fewer than the
// ids.
Json product_cards(Ctx &ctx, const std::vector<std::int64_t> &ids)
{
    Json out = Json::array();
    for (const auto id : ids)
        if (const auto p = load_product(ctx.db, id))
            out.push_back(product_card(ctx, *p));
    return out;
}

// Binds each catalog path to its handler in this file, passing each route's string and two flags
// to shop.add as they stand.
void register_catalog(Shop &shop)
{
    shop.add({"/splash", "key", false, false, splash});
    shop.add({"/categories", "key", false, false, categories});
    shop.add({"/sub_categories", "key", false, false, sub_categories});
    shop.add({"/search", "keyApi", false, false, search});
    shop.add({"/product", "key", false, false, product});
    shop.add({"/favorite", "key", true, false, favorite});
    shop.add({"/comment/list", "key", false, false, comment_list});
    shop.add({"/comment/save", "keyApi", true, false, comment_save});
}

} // namespace shop
