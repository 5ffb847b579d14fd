// Start-up data, the category tree and listing, search and the product page.
#include "harness.h"
#include "shop_fixture.h"

#include <algorithm>
#include <set>

using namespace testing;

namespace {

// The start-up request a guest sends: the token is `is_null` and the device and app details are
// empty.
const Fields kSplashGuest = {{"key", K}, {"token", "is_null"}, {"token_device", "value"}, {"android_version", ""}, {"model", ""}, {"app_ver", ""}};

// Every word key the app looks up in the start-up table.
const char *const kWordKeys[] = {
    "error_text", "currency", "site_error", "alert_error_connect", "error_internet", "internet_req", "home_text", "categories",
    "cart", "profile_text", "d_back", "search_in", "title_new_app", "continue", "app_close", "shop_by_category",
    "title_latest_posts", "subtitle_latest_posts", "view_all", "in_stock", "o_stock", "text_min", "text_comment", "item",
    "no_results_text", "text_login_btn", "favorites", "blog_text", "logout", "ticket", "code_verifcation_btn",
    "text_operation_btn", "rq_field_text", "user_not_found", "pass_title", "pass_subtitle", "password_text", "d_name",
    "referral_code", "account_not_verified", "add_product", "alert_error_more", "text_checkout", "total_amount",
    "hint_text_phone", "notifications", "wallet", "validity", "order_details", "payment_method", "text_payment_method",
    "comment", "comment_subtitle_post", "text_commts_title", "text_commts_subtitle", "title_send_comment", "submit",
    "text_nonet", "text_more_posts", "text_time_study", "amazing_offers", "user_reviews", "vendor", "q_stock",
    "related_products", "product_features", "product_description", "comments", "add_cart", "in_cart", "view",
    "comments_of", "send_comment", "comment_subtitle", "purchaser", "cart_total", "continuation", "price", "price_d",
    "text_login", "text_login_sms", "forget_pass_text", "text_low_app", "viwe_low_text", "support",
    "enter_valid_phonenumber", "username", "send_code", "code_verifcation_title", "code_verifcation_help", "resend",
    "enter_email", "text_lost_pass_btn", "code_sent_to", "contactus", "my_orders", "proccessing", "paid", "cancelled",
    "all_orders", "myaccount_info", "orders", "f_name", "l_name", "email", "r_pass", "update", "no_orders",
    "order_number", "date", "order_status", "no_favorites", "velora_title_categories_post_page",
    "velora_subtitle_categories_post_page", "subject", "is_required", "department", "product", "priority", "message",
    "send_ticket", "all_fiels_are_required", "type_a_message"};

// Turns a card's `sell_price` such as "2,590,000" into 2590000 by dropping the commas. std::stoll
// throws on text with no leading digits, so callers pass only prices made of digits and commas.
std::int64_t price_of(const Json &card)
{
    std::string digits;
    for (const char c : card["sell_price"].get<std::string>())
        if (c != ',')
            digits += c;
    return std::stoll(digits);
}

} // namespace

SHOP_TEST(catalog_startup_data_in_both_languages)
{
    // A fresh shop is started for each language, so nothing from the Persian run carries into the
    // English one.
    for (const auto lang : {shop::Lang::Fa, shop::Lang::En}) {
        shop::Options o;
        o.lang = lang;
        ShopUnderTest s(o);
        const Reply r = s.api("/splash", kSplashGuest);
        REQUIRE(r.status == 200);
        const Json &d = r.json["data"];
        const char *keys[] = {"is_svg", "words", "app", "settings", "colors", "media", "menu_list", "total_cart", "slides",
                              "scrolls_menu", "cats", "sort", "list_social", "heightSlider", "pages", "last_posts", "auth", "user"};
        for (const char *k : keys)
            CHECK_MSG(d.contains(k), k);
        // Every word key must exist and be non-empty in both languages.
        for (const char *w : kWordKeys)
            CHECK_MSG(d["words"].contains(w) && !d["words"][w].get<std::string>().empty(), w);
        CHECK_EQ(d["settings"]["is_fa"].get<bool>(), lang == shop::Lang::Fa);
        // Each colour value must be exactly seven characters long.
        for (const char *c : {"main_color", "sec_color", "btn_color", "splash_color"})
            CHECK_MSG(d["colors"][c].get<std::string>().size() == 7, c);
        for (const char *a : {"splash_2", "splash_time", "app_ver", "checkout_app", "add_cart_quick", "close_app"})
            CHECK_MSG(d["app"].contains(a), a);
        for (const char *a : {"is_sms_reg", "req_auth_app", "dis_register", "is_on_time", "support_contact"})
            CHECK_MSG(d["auth"].contains(a), a);
        // A guest gets an empty user object, not null and not a missing key.
        CHECK(d["user"].is_object() && d["user"].empty());
        CHECK(d["pages"]["faq_page"].get<int>() > 0 && d["pages"]["auth_rules"].get<int>() > 0);
        // Images are absolute addresses on the server the client reached.
        CHECK(d["media"]["splash"].get<std::string>().rfind(s.base() + "/img/", 0) == 0);
    }
}

SHOP_TEST(catalog_front_page_sections)
{
    ShopUnderTest s;
    const Json d = s.api("/splash", kSplashGuest).json["data"];
    // Every section kind appears in "sort", and each section with its own data carries it under its key.
    std::set<std::string> kinds;
    // Entries of `sort` name the front-page sections. A kind is counted when it appears anywhere
    // in the key, so numbered keys of the same kind are counted once.
    for (const auto &k : d["sort"]) {
        const std::string key = k;
        for (const char *kind : {"slider", "scroll_menu", "cats", "amazing_offers", "custom_list", "banner", "last_posts"})
            if (key.find(kind) != std::string::npos)
                kinds.insert(kind);
        if (key.find("amazing_offers") != std::string::npos) {
            CHECK(d[key]["products"].size() > 0);
            for (const auto &p : d[key]["products"])
                CHECK(p["date"].is_array() && p["date"].size() == 4);
        }
        if (key.find("custom_list") != std::string::npos)
            CHECK(d[key].contains("design") && d[key]["products"].size() > 0);
    }
    // All seven section kinds must appear at least once.
    CHECK_EQ(kinds.size(), size_t(7));
    std::set<std::string> designs;
    std::set<size_t> bannerSizes;
    // Scans every top-level key, since several custom lists and banners can each have a key of
    // their own.
    for (const auto &[key, value] : d.items()) {
        if (key.find("custom_list") != std::string::npos)
            designs.insert(value["design"].get<std::string>());
        if (key.find("banner") != std::string::npos)
            bannerSizes.insert(value.size());
    }
    CHECK(designs.count("1") && designs.count("2"));
    // Both a single banner and a pair of banners must appear.
    CHECK(bannerSizes.count(1) && bannerSizes.count(2));
    std::set<std::string> linkTypes;
    for (const auto &list : {d["slides"], d["scrolls_menu"], d["menu_list"]})
        for (const auto &item : list)
            linkTypes.insert(item["type"].get<std::string>());
    // Slides, scroll menu and main menu together use exactly these four link kinds, no more and no
    // fewer.
    CHECK(linkTypes == std::set<std::string>({"product", "page", "product_cat", "link"}));
    // Every picture address the start-up data names can be fetched.
    for (const auto &addr : {d["media"]["splash"], d["slides"][0]["img"], d["cats"][0]["img"], d["last_posts"][0]["img"],
                             d["amazing_offers"]["products"][0]["img"]}) {
        // Addresses are absolute, so cutting off the server base leaves the path to fetch. Each
        // must return an SVG body.
        const Reply img = s.get(addr.get<std::string>().substr(s.base().size()));
        CHECK_MSG(img.status == 200 && img.contentType == "image/svg+xml" && img.body.rfind("<svg", 0) == 0, addr.get<std::string>());
    }
}

// Pictures carry what a web server sends for static files, so a client asks for each once and
// afterwards only confirms it.
SHOP_TEST(catalog_pictures_are_cacheable_and_revalidate)
{
    ShopUnderTest s;
    // One client is reused for every request, so the checks run as a single browser would make
    // them.
    httplib::Client cli(s.base());
    const auto first = cli.Get("/img/p/101.svg");
    REQUIRE(first);
    CHECK_EQ(first->status, 200);
    CHECK(first->get_header_value("Cache-Control").find("max-age=") != std::string::npos);
    const std::string etag = first->get_header_value("ETag");
    // The tag is a quoted string of at least one character.
    CHECK(etag.size() > 2 && etag.front() == '"' && etag.back() == '"');
    CHECK_EQ(cli.Get("/img/p/101.svg")->get_header_value("ETag"), etag); // the same picture, the same tag
    CHECK(cli.Get("/img/p/102.svg")->get_header_value("ETag") != etag);

    const struct {
        const char *ifNoneMatch;
        int status;
    } cases[] = {{"", 200}, {"\"stale\"", 200}, {"\"stale\", TAG", 304}, {"W/TAG", 304}, {"*", 304}};
    for (const auto &c : cases) {
        std::string header = c.ifNoneMatch;
        if (const auto at = header.find("TAG"); at != std::string::npos)
            header.replace(at, 3, etag);
        httplib::Headers headers;
        if (!header.empty())
            headers.emplace("If-None-Match", header);
        const auto r = cli.Get("/img/p/101.svg", headers);
        REQUIRE(r);
        CHECK_MSG(r->status == c.status, header);
        // A 304 carries no body, while a 200 carries the picture. Both repeat the same ETag.
        CHECK_MSG(r->body.empty() == (c.status == 304), header);
        CHECK_MSG(r->get_header_value("ETag") == etag, header);
    }
}

SHOP_TEST(catalog_tree_listing_sorting_paging)
{
    ShopUnderTest s;
    const Reply tree = s.api("/categories", {{"key", K}, {"token_device", "value"}, {"user_code", "is_null"}});
    REQUIRE(tree.status == 200);
    const Json &fashion = tree.json["data"][0];
    // The first top-level category is expected to have exactly three sub-categories.
    CHECK(fashion["children"].size() == 3);
    std::int64_t sum = 0;
    for (const auto &c : fashion["children"])
        sum += c["quantity"].get<std::int64_t>();
    CHECK_EQ(sum, fashion["quantity"].get<std::int64_t>()); // each product sits in one sub-category

    // Fetches one page of a category listing with the given sort key and page number. As the
    // checks below show, a page holds at most ten products.
    auto page = [&](const std::string &cat, const std::string &sort, int n) {
        return s.api("/sub_categories", {{"key", K}, {"cat_id", cat}, {"sort", sort}, {"user_code", "is_null"}, {"token_device", "value"},
                                         {"pageKey", std::to_string(n)}});
    };
    const Reply p1 = page("10", "price", 1);
    const Reply p2 = page("10", "price", 2);
    const Reply p3 = page("10", "price", 3);
    REQUIRE(p1.status == 200 && p2.status == 200 && p3.status == 200);
    CHECK_EQ(p1.json["data"]["products"].size(), size_t(10));
    // Category 10's first two pages together must hold as many products as the first top-level
    // category reports, and the third page is empty.
    CHECK_EQ(p1.json["data"]["products"].size() + p2.json["data"]["products"].size(), size_t(fashion["quantity"].get<int>()));
    CHECK(p3.json["data"]["products"].empty());
    CHECK(p1.json["data"]["is_g"].get<bool>() && p1.json["data"]["has_gallary"].get<bool>());
    CHECK(p1.json["data"]["words"].contains("sort_price_desc"));

    // Each sort key orders the same set of products its own way.
    const Reply asc = page("20", "price", 1);
    const Reply desc = page("20", "price_desc", 1);
    std::vector<std::int64_t> up, down;
    // Only prices made of digits and commas are compared, so price-on-request text is skipped
    // instead of making price_of throw.
    for (const auto &p : asc.json["data"]["products"])
        if (p["sell_price"].get<std::string>().find_first_not_of("0123456789,") == std::string::npos)
            up.push_back(price_of(p));
    for (const auto &p : desc.json["data"]["products"])
        if (p["sell_price"].get<std::string>().find_first_not_of("0123456789,") == std::string::npos)
            down.push_back(price_of(p));
    CHECK(std::is_sorted(up.begin(), up.end()));
    // Walking the descending list backwards must give ascending order.
    CHECK(std::is_sorted(down.rbegin(), down.rend()));
    for (const char *sort : {"date", "popularity", "rating"})
        CHECK_MSG(page("20", sort, 1).json["data"]["products"].size() == 10, sort);
    CHECK_EQ(page("99999", "date", 1).status, 404);
    // An unknown sort key is a bad request, not an empty listing.
    CHECK_EQ(page("10", "cheapest", 1).status, 400);
}

SHOP_TEST(catalog_search_persian_and_english)
{
    ShopUnderTest s;
    // Runs one search, requires a 200 answer with status "ok", and returns the set of product ids
    // found, so results can be compared regardless of order.
    auto search = [&](const std::string &val) {
        const Reply r = s.api("/search", {{"keyApi", K}, {"val", val}, {"token_device", "value"}, {"user_token", "is_null"}});
        REQUIRE(r.status == 200 && r.json["status"] == "ok");
        std::set<std::int64_t> ids;
        for (const auto &p : r.json["data"])
            ids.insert(p["id"].get<std::int64_t>());
        return ids;
    };
    CHECK(search("هدفون").count(114));
    // Upper-case English finds the same headphones as the Persian word, so matching ignores letter
    // case.
    CHECK(search("HEADPHONES").count(114));
    CHECK(search("كتاب") == search("کتاب")); // Arabic and Persian kaf find the same books
    CHECK(!search("کتاب").empty());
    CHECK(search("%").empty()); // a wildcard is matched literally
    CHECK(search("zzzz-nothing").empty());
    // A query of only spaces finds nothing, rather than listing everything.
    CHECK(search("   ").empty());
}

SHOP_TEST(catalog_product_pages)
{
    ShopUnderTest s;
    auto product = [&](const std::string &id) {
        return s.api("/product", {{"id", id}, {"user_code", "is_null"}, {"token_device", "value"}, {"key", K}});
    };
    const Reply simple = product("114");
    REQUIRE(simple.status == 200);
    const Json &p = simple.json["data"];
    // Every key the product page carries for a simple product must be present.
    for (const char *k : {"variable", "id", "title", "img", "gallery", "is_favorite", "in_cart", "stock", "stock_s", "sold_indivisually",
                          "show_cart", "sell_price", "dis_price", "discount", "date", "cats", "rate", "reviews_count", "number_comment",
                          "comments", "show_vendor", "vendor", "guarantee", "show_quantity", "related_products", "feature", "content"})
        CHECK_MSG(p.contains(k), k);
    CHECK(p["feature"].is_object() && p["feature"].contains("weight"));

    const Reply variable = product("142");
    REQUIRE(variable.status == 200);
    const Json &v = variable.json["data"];
    CHECK(v["variable"].get<bool>() && v["is_selected"].get<bool>());
    // Variation keys combine attribute values, with "each" as a wildcard for any value of that
    // attribute.
    CHECK(v["child"].contains("red_each") && v["child"].contains("black_m"));
    // The defaults (red, m) have no exact variation; the wildcard key red_each is the one chosen.
    CHECK_EQ(v["current_product"]["id"], v["child"]["red_each"]["id"]);
    CHECK_EQ(v["default_variations"].size(), v["variations"].size());
    for (const auto &a : v["variations"])
        CHECK(a.contains("name") && a.contains("slug") && a["param"].size() > 0);

    const Reply noDefaults = product("143");
    // Without defaults, no variation is preselected and `current_product` is null.
    CHECK(!noDefaults.json["data"]["is_selected"].get<bool>() && noDefaults.json["data"]["current_product"].is_null());

    // Price on request: shown as text, not offered for sale. An ended offer is back at the regular price.
    const Json onRequest = product("113").json["data"];
    // A price-on-request product hides the add-to-cart button, and its price text contains no
    // digits at all.
    CHECK(!onRequest["show_cart"].get<bool>() && onRequest["sell_price"].get<std::string>().find_first_of("0123456789") == std::string::npos);
    const Json ended = product("120").json["data"];
    // An offer whose time has passed has no countdown date, a zero discount price and the regular
    // price.
    CHECK(ended["date"].is_null() && ended["dis_price"] == "0" && ended["sell_price"] == "150,000");

    for (const std::string bad : {"99999", "301", "201"}) // unknown, a blog post, a variation
        CHECK_MSG(product(bad).status == 404, bad);
    // An id that is not a number is a bad request, unlike an unknown numeric id, which gives 404.
    CHECK_EQ(product("abc").status, 400);
}
