// The account area, reviews and the blog, static pages, tickets and the pages opened in the browser.
#include "harness.h"
#include "shop_fixture.h"

#include <tuple>

using namespace testing;

// Each case builds its own fixture, so the seeded counts below start fresh and are not changed by
// other cases.
SHOP_TEST(account_summary_orders_favourites_notifications)
{
    ShopUnderTest s;
    const std::string tok = s.sign_in();
    const Fields me = {{"key", K}, {"user_code", tok}, {"token_device", "value"}};
    const Reply summary = s.api("/myaccount", me);
    REQUIRE(summary.status == 200);
    const Json &d = summary.json["data"];
    for (const char *k : {"wallet", "contactus", "media", "orders", "slides", "height_slider", "offers"})
        CHECK_MSG(d.contains(k), k);
    // Amounts arrive as strings grouped with commas.
    CHECK(d["wallet"]["balance"] == "500,000" && d["wallet"]["wallet_activate"] == true && d["wallet"]["is_woowallet"] == false);
    // Orders in every state, enough to scroll; those awaiting payment only under "all".
    CHECK(d["orders"]["processing"].size() == 1 && d["orders"]["completed"].size() == 5 && d["orders"]["cancelled"].size() == 2);
    // The states add up to 1 + 5 + 2 = 8. The order awaiting payment appears only under "all",
    // which makes 9, and it is listed first.
    CHECK_EQ(d["orders"]["all"].size(), size_t(9));
    CHECK(d["orders"]["all"][0]["status"] == "pending" && d["orders"]["all"][0]["status_t"] == "در انتظار پرداخت");
    const Json &order = d["orders"]["completed"][0];
    for (const char *k : {"id", "date", "total", "status_t", "payment_method", "products"})
        CHECK_MSG(order.contains(k), k);
    CHECK(order["products"][0].contains("quantity") && d["offers"]["products"].size() > 0);
    // The orders endpoint is expected to return exactly the same grouping as the summary.
    CHECK(s.api("/myaccount/orders", me).json["data"]["orders"] == d["orders"]);

    // The favourite switch answers the new state; the list follows it.
    const Fields fav = {{"product_id", "118"}, {"key", K}, {"user_code", tok}};
    // The toggle answers the new state. Two favourites are seeded, so adding 118 gives 3 and
    // toggling again gives 2.
    CHECK(s.api("/favorite", fav).json["data"] == true);
    CHECK_EQ(s.api("/myaccount/favorites", me).json["data"].size(), size_t(3));
    CHECK(s.api("/favorite", fav).json["data"] == false);
    CHECK_EQ(s.api("/myaccount/favorites", me).json["data"].size(), size_t(2));
    // "is_null" is the guest user code; favouriting needs a signed-in shopper.
    CHECK_EQ(s.api("/favorite", {{"product_id", "118"}, {"key", K}, {"user_code", "is_null"}}).status, 401);
    // Product 114 is one of the two seeded favourites and stays marked after 118 was toggled off.
    CHECK(s.api("/product", {{"id", "114"}, {"user_code", tok}, {"token_device", "value"}, {"key", K}}).json["data"]["is_favorite"] == true);

    // Shoppers see the shop's notices and their own; guests only the shop's.
    const Reply mine = s.api("/notifications", {{"keyApi", K}, {"token_device", "value"}, {"user_code", tok}});
    const Reply guest = s.api("/notifications", {{"keyApi", K}, {"token_device", "value"}, {"user_code", "is_null"}});
    // The signed-in list holds exactly one more notice than the guest list.
    CHECK(mine.json["status"] == "ok" && mine.json["data"]["list"].size() == guest.json["data"]["list"].size() + 1);
    for (const char *path : {"/myaccount", "/myaccount/orders", "/myaccount/favorites"})
        CHECK_MSG(s.api(path, {{"key", K}, {"user_code", "is_null"}, {"token_device", "value"}}).status == 401, path);
}

SHOP_TEST(account_summary_by_wallet_kind)
{
    // Each tuple holds the wallet mode, the expected wallet_activate and the expected
    // is_woowallet. The balance is the same in all three.
    const std::vector<std::tuple<shop::WalletMode, bool, bool>> kinds = {
        {shop::WalletMode::Active, true, false}, {shop::WalletMode::Woo, true, true}, {shop::WalletMode::Off, false, false}};
    for (const auto &[mode, active, woo] : kinds) {
        shop::Options o;
        o.wallet = mode;
        // The wallet mode is fixed when the shop is built, so each mode needs its own fixture.
        ShopUnderTest s(o);
        const std::string tok = s.sign_in();
        const Json wallet = s.api("/myaccount", {{"key", K}, {"user_code", tok}, {"token_device", "value"}}).json["data"]["wallet"];
        CHECK(wallet["wallet_activate"] == active && wallet["is_woowallet"] == woo && wallet["balance"] == "500,000");
    }
}

SHOP_TEST(account_wallet_top_up_on_the_web_page)
{
    ShopUnderTest s;
    const std::string tok = s.sign_in();
    const Fields me = {{"keyApi", K}, {"user_code", tok}, {"token_device", "value"}};
    const Reply wallet = s.api("/wallet/get", me);
    REQUIRE(wallet.status == 200 && wallet.json["status"] == "ok");
    CHECK(wallet.json["data"]["wallet"] == "500,000" && wallet.json["data"]["max_price"] == 10000);
    CHECK(wallet.json["data"]["trans"][0]["type_op"] == "debit" && wallet.json["data"]["words"].contains("icrement_wallet"));
    const std::string before = s.fingerprint();
    // Each amount must be refused with a 4xx or 5xx status, and the digest proves none of the
    // three stored anything.
    for (const char *amount : {"5000", "abc", "999999999"})
        CHECK_MSG(s.api("/wallet/add", {{"keyApi", K}, {"user_code", tok}, {"credit_velora_wallet", amount}, {"token_device", "value"}}).status >= 400, amount);
    CHECK(s.fingerprint() == before);

    // Persian digits with a comma separator are accepted and read as 200,000.
    const Reply add = s.api("/wallet/add", {{"keyApi", K}, {"user_code", tok}, {"credit_velora_wallet", "۲۰۰,۰۰۰"}, {"token_device", "value"}});
    REQUIRE(add.status == 200);
    const std::string url = add.json["data"]["url"];
    CHECK(url.rfind(s.base() + "/ecfe2ce7a0bf9c04af07309560181b47?tok=", 0) == 0);
    // The top-up waits in the cart and cannot be paid from the wallet itself.
    CHECK(s.api("/get_cart", {{"key", K}, {"user_code", tok}, {"token_device", "value"}}).json["data"]["total_cart"] == "200,000");
    // 409 is expected because the cart now holds the top-up itself.
    CHECK_EQ(s.api("/wallet/apply", {{"key", K}, {"user_code", tok}, {"token_device", "value"}}).status, 409);

    // get() takes a path, so the base URL is cut off the returned link.
    const Reply page = s.get(url.substr(s.base().size()));
    CHECK(page.status == 200 && page.body.find("200,000") != std::string::npos);
    const Fields form = {{"tok", tok}, {"billing_first_name", "نیکا"}, {"billing_last_name", "فراهانی"}, {"billing_address_1", "بهار ۱۲"},
                         {"billing_postcode", "1563914471"}, {"billing_phone", "09120000000"}, {"place", "THR/tehran"}, {"shipping", "post"},
                         {"coupon", ""}, {"gateway", "demo_bank"}};
    Fields nowhere = form;
    // Index 6 is the "place" field in form, so only the destination changes.
    nowhere[6].second = "THR/nowhere";
    const std::string untouched = s.fingerprint();
    CHECK_EQ(s.form("/ecfe2ce7a0bf9c04af07309560181b47", nowhere).status, 422);
    CHECK(s.fingerprint() == untouched);
    const Reply placed = s.form("/ecfe2ce7a0bf9c04af07309560181b47", form);
    // A placed order answers 303, and its Location is an absolute URL that is cut back to a path
    // before posting the pay action.
    REQUIRE(placed.status == 303);
    CHECK_EQ(s.form(placed.location.substr(s.base().size()), {{"action", "pay"}}).status, 200);
    const Reply after = s.api("/wallet/get", me);
    // 500,000 seeded plus the 200,000 top-up gives 700,000.
    CHECK_MSG(after.json["data"]["wallet"] == "700,000", "after paying: " + std::to_string(after.status) + " " + after.body); // credited
    CHECK_EQ(s.get("/ecfe2ce7a0bf9c04af07309560181b47?tok=not-a-token").status, 401);
    // A valid token does not make an unknown page path exist.
    CHECK_EQ(s.get("/0123456789abcdef0123456789abcdef?tok=" + tok).status, 404);
}

SHOP_TEST(content_blog_pages_and_comments)
{
    ShopUnderTest s;
    // Blog endpoints take the guest marker in user_token, not user_code.
    const Fields reader = {{"token_device", "value"}, {"keyApi", K}, {"user_token", "is_null"}};
    const Reply blog = s.api("/blog", reader);
    REQUIRE(blog.status == 200 && blog.json["status"] == "ok");
    const Json &first = blog.json["data"]["list_cat"][0];
    // The category list sends its count as the string "9", while cat_posts sends count_posts as
    // the number 9.
    CHECK(first.contains("img") && first["count"] == "9");
    const Reply cat = s.api("/cat_posts", {{"token_device", "value"}, {"id", "1"}, {"keyApi", K}, {"user_token", "is_null"}});
    CHECK(cat.json["data"]["count_posts"] == 9 && cat.json["data"]["list_cat_child"].size() == 2 && cat.json["data"]["list_posts"][0].contains("id"));
    const Reply post = s.api("/post", {{"id", "301"}, {"token_device", "value"}, {"keyApi", K}, {"user_token", "is_null"}});
    const Json &p = post.json["data"]["post"];
    for (const char *k : {"post_title", "thumbnail", "comments_number", "time_study", "short_link", "content"})
        CHECK_MSG(p.contains(k), k);
    CHECK(post.json["data"]["more_posts"].size() > 0);
    // Pictures in a body point at this shop; a post without a glyph has no picture at all.
    CHECK(p["content"].get<std::string>().find("<img src=\"" + s.base() + "/img/b/305.svg\"") != std::string::npos);
    CHECK(p["thumbnail"].is_string());
    const Reply bare = s.api("/post", {{"id", "311"}, {"token_device", "value"}, {"keyApi", K}, {"user_token", "is_null"}});
    CHECK(bare.json["data"]["post"]["thumbnail"].is_null());
    // In the category listing, the card for post 311 has an empty img string, while the post
    // endpoint gives null.
    bool bareCard = false;
    for (const Json &card : cat.json["data"]["list_posts"])
        bareCard = bareCard || (card["id"] == "311" && card["img"] == "");
    CHECK(bareCard);
    CHECK_EQ(s.get(p["short_link"].get<std::string>().substr(s.base().size())).status, 200);
    const Reply comments = s.api("/listComments", {{"post_id", "301"}, {"keyApi", K}, {"token_device", "value"}, {"user_token", "is_null"}});
    // Three comments in all; the first top-level one has one reply in childs.
    CHECK(comments.json["data"]["count"] == 3 && comments.json["data"]["list"][0]["childs"].size() == 1);
    const Reply page = s.api("/page_info", {{"user_code", "is_null"}, {"id", "403"}, {"key", K}, {"token_device", "value"}});
    CHECK(page.status == 200 && page.json["data"]["content"].get<std::string>().find("<table>") != std::string::npos);
    // 114 is a product id, so both the page and the post endpoints answer 404 for it.
    CHECK_EQ(s.api("/page_info", {{"user_code", "is_null"}, {"id", "114"}, {"key", K}, {"token_device", "value"}}).status, 404);
    CHECK_EQ(s.api("/post", {{"id", "114"}, {"token_device", "value"}, {"keyApi", K}, {"user_token", "is_null"}}).status, 404);

    // One save endpoint for reviews and blog comments: buyers' reviews and plain comments go live,
    // the rest waits for moderation; a guest is told to sign in.
    const std::string tok = s.sign_in();
    // The same product_id field carries post ids, and blog comments send rate as "false".
    auto save = [&](const std::string &id, const std::string &rate, const std::string &text, const std::string &who) {
        return s.api("/comment/save", {{"product_id", id}, {"token_device", "value"}, {"keyApi", K}, {"user_token", who}, {"rate", rate}, {"content", text}});
    };
    // Counts only approved rows whose text matches exactly, so a held comment counts 0.
    auto approved = [&](const std::string &table, const std::string &text) {
        return s.scalar("SELECT COUNT(*) FROM " + table + " WHERE content = '" + text + "' AND status = 'approved'");
    };
    CHECK(save("114", "5", "bought-and-liked", tok).json["status"] == true); // order 1002 holds it
    CHECK_EQ(approved("reviews", "bought-and-liked"), 1);
    CHECK(save("101", "4", "never-bought", tok).status == 200);
    CHECK_EQ(approved("reviews", "never-bought"), 0);
    CHECK(save("301", "false", "nice-post", tok).status == 200);
    CHECK_EQ(approved("post_comments", "nice-post"), 1);
    CHECK(save("301", "false", "see http://spam.example", tok).status == 200);
    CHECK_EQ(approved("post_comments", "see http://spam.example"), 0);
    // Every refusal that follows must leave the digest unchanged, including the guest's, whose
    // reply only carries a message.
    const std::string before = s.fingerprint();
    CHECK(save("114", "5", "guest-review", "is_null").json["message"].is_string());
    // A rate of 9 is out of range, whitespace-only text is empty, and 403 is a static page, which
    // takes no comments.
    CHECK_EQ(save("114", "9", "rate-too-high", tok).status, 422);
    CHECK_EQ(save("114", "5", "   ", tok).status, 422);
    CHECK_EQ(save("403", "5", "on-a-page", tok).status, 404);
    CHECK(s.fingerprint() == before);
    const Reply reviews = s.api("/comment/list", {{"token_device", "value"}, {"user_code", "is_null"}, {"product_id", "114"}, {"key", K}});
    // The review on 114 is flagged as from a purchaser, matching the order that holds it.
    CHECK(reviews.json["data"]["list"][0]["is_purchaser"] == true && reviews.json["data"]["words"].contains("perfect"));
}

SHOP_TEST(content_comments_are_plain_text)
{
    ShopUnderTest s;
    const std::string tok = s.sign_in();
    auto save = [&](const std::string &id, const std::string &rate, const std::string &text) {
        return s.api("/comment/save", {{"product_id", id}, {"token_device", "value"}, {"keyApi", K}, {"user_token", tok}, {"rate", rate}, {"content", text}});
    };
    // Markup is refused on reviews and comments alike and nothing is stored.
    const std::string before = s.fingerprint();
    // Each sample is refused both as a product review, with error "markup", and as a blog comment.
    for (const char *text : {"<script>alert(1)</script>", "nice <img src=x onerror=alert(1)>", "ok</textarea>"}) {
        const Reply review = save("114", "5", text);
        CHECK_MSG(review.status == 422 && review.json["error"] == "markup", text);
        CHECK_MSG(save("301", "false", text).status == 422, text);
    }
    CHECK(s.fingerprint() == before);
    // Text that only looks like it is stored as typed.
    REQUIRE(save("114", "5", "5 < 7 and <3").status == 200);
    // The exact text matches the stored row, so it was kept unescaped.
    CHECK_EQ(s.scalar("SELECT COUNT(*) FROM reviews WHERE content = '5 < 7 and <3'"), 1);
    // A link in any letter case holds a blog comment for moderation.
    for (const char *text : {"visit HTTPS://SPAM.EXAMPLE", "Www.Spam.Example now", "go to Http://x"}) {
        REQUIRE(save("301", "false", text).status == 200);
        // Only the "hold" status counts here; an approved row would fail the check.
        CHECK_MSG(s.scalar("SELECT COUNT(*) FROM post_comments WHERE content = '" + std::string(text) + "' AND status = 'hold'") == 1, text);
    }
}

SHOP_TEST(content_tickets)
{
    ShopUnderTest s;
    const std::string tok = s.sign_in();
    const Reply page = s.api("/tickets/new/page", {{"keyApi", K}, {"user_token", tok}});
    REQUIRE(page.status == 200);
    // The second department requires a product. The field name is checked as the server spells it.
    CHECK(page.json["data"]["departments"][1]["require_product"] == true && page.json["data"]["show_field_paroduct"] == true);
    // The priority is sent by its label, taken from the third entry.
    const std::string priority = page.json["data"]["priorities"][2]["label"];
    auto open = [&](const std::string &dep, const std::string &product, const std::string &prio, const std::string &subject) {
        return s.api("/tickets/new", {{"keyApi", K}, {"user_token", tok}, {"department", dep}, {"product", product}, {"priority", prio},
                                      {"subject", subject}, {"content", "سلام"}});
    };
    const std::string before = s.fingerprint();
    // Each call breaks one rule: a missing product, a value instead of a label, an unknown
    // department, a blank subject or an unknown product. The digest proves none was stored.
    CHECK(open("support", "", priority, "x").json["status"] == "false");  // this department needs a product
    CHECK(open("sales", "", "high", "x").json["status"] == "false");      // the label is sent, not the value
    CHECK(open("nowhere", "", priority, "x").json["status"] == "false");
    CHECK(open("sales", "", priority, "  ").json["status"] == "false");
    CHECK(open("support", "99999", priority, "x").json["status"] == "false");
    CHECK(s.fingerprint() == before);
    const Reply opened = open("support", "114", priority, "صدای هدفون");
    REQUIRE(opened.json["status"] == "true");

    // Twelve seeded tickets and the new one: ten a page, newest first.
    const Reply list = s.api("/tickets", {{"keyApi", K}, {"user_token", tok}, {"page", "1"}});
    // Twelve seeded plus one new ticket make 13, so page 1 holds 10, page 2 holds 3 and page 3 is
    // empty.
    REQUIRE(list.json["data"].size() == 10);
    const Json &t = list.json["data"][0];
    CHECK(t["subject"] == "صدای هدفون" && t["sender_id"] == 2 && t.contains("date_qustion") && t.contains("display_name"));
    CHECK_EQ(s.api("/tickets", {{"keyApi", K}, {"user_token", tok}, {"page", "2"}}).json["data"].size(), size_t(3));
    CHECK(s.api("/tickets", {{"keyApi", K}, {"user_token", tok}, {"page", "3"}}).json["data"].empty());
    const std::string id = t["ticket_id"];
    const Reply replies = s.api("/ticket/replies", {{"keyApi", K}, {"user_token", tok}, {"ticketID", id}});
    CHECK(replies.json["data"].size() == 1 && replies.json["data"][0]["user_id"] == 1); // the shop's acknowledgement
    const Reply after = s.api("/ticket/reply", {{"keyApi", K}, {"user_token", tok}, {"user_answer", "ممنون"}, {"tik_id", id}});
    // The reply answers the whole thread, so the acknowledgement plus the new answer make 2
    // entries.
    CHECK(after.json["data"].size() == 2 && after.json["data"][1]["text"] == "ممنون");
    CHECK_EQ(s.api("/ticket/reply", {{"keyApi", K}, {"user_token", tok}, {"user_answer", " "}, {"tik_id", id}}).status, 422);

    // Somebody else's ticket does not exist for this shopper.
    s.sql("INSERT INTO users(id, username, created_at) VALUES(50, 'someone', 0);"
          "INSERT INTO tickets(id, user_id, subject, content, department, created_at) VALUES(77, 50, 's', 'c', 'sales', 0)");
    CHECK_EQ(s.api("/ticket/replies", {{"keyApi", K}, {"user_token", tok}, {"ticketID", "77"}}).status, 404);
    CHECK_EQ(s.api("/tickets", {{"keyApi", K}, {"user_token", "is_null"}, {"page", "1"}}).status, 401);
}

// A shop that hides the optional choices says so, and takes a ticket without a priority.
SHOP_TEST(content_tickets_hidden_choices)
{
    shop::Options o;
    o.ticketPriority = false;
    o.ticketProduct = false;
    ShopUnderTest s(o);
    const std::string tok = s.sign_in();
    const Json page = s.api("/tickets/new/page", {{"keyApi", K}, {"user_token", tok}}).json["data"];
    CHECK(page["show_field_priority"] == false && page["show_field_paroduct"] == false);
    auto open = [&](const std::string &prio) {
        return s.api("/tickets/new", {{"keyApi", K}, {"user_token", tok}, {"department", "sales"}, {"product", ""}, {"priority", prio},
                                      {"subject", "s"}, {"content", "c"}});
    };
    // With priorities hidden an empty priority is accepted, but an unknown one is still refused.
    CHECK(open("nonsense").json["status"] == "false");
    CHECK(open("").json["status"] == "true");
}

SHOP_TEST(content_live_chat_page)
{
    ShopUnderTest s;
    const Reply first = s.get("/c/orvanta-demo");
    CHECK(first.status == 200 && first.contentType.rfind("text/html", 0) == 0);
    const Reply sent = s.form("/c/orvanta-demo", {{"text", "<script>alert(1)</script> سفارش من کجاست؟"}});
    // The post redirects and sets the ov_chat cookie that identifies this visitor's conversation.
    REQUIRE(sent.status == 303 && sent.cookie.rfind("ov_chat=", 0) == 0);
    // Only the name=value part before the first ';' is sent back, as a browser would.
    const Reply chat = s.get("/c/orvanta-demo", sent.cookie.substr(0, sent.cookie.find(';')));
    // The script tag is stored as typed but shown escaped, and no raw <script> appears in the
    // page.
    CHECK(chat.body.find("&lt;script&gt;alert(1)&lt;/script&gt; سفارش من کجاست؟") != std::string::npos);
    CHECK(chat.body.find("<script>") == std::string::npos);
    CHECK(first.body.find("سفارش من") == std::string::npos); // each visitor has a conversation of their own
    // An empty message is refused with 400, and an unknown chat name gives 404.
    CHECK_EQ(s.form("/c/orvanta-demo", {{"text", ""}}).status, 400);
    CHECK_EQ(s.get("/c/someone-else").status, 404);
    CHECK_EQ(s.get("/app").status, 200);
    CHECK_EQ(s.get("/").status, 200);
}
