// The cart's rules and the in-app checkout: billing, shipping, coupons, wallet, gateways and the bank page.
#include "crypto.h"
#include "harness.h"
#include "shop_fixture.h"

#include <atomic>
#include <thread>

using namespace testing;

namespace {

// Sets the signed-in shopper's or guest's cart line for `product` to `qty`. By default no
// attributes are sent and the device name is "value". Cart tests that give no device all share the
// same guest cart.
Reply update(ShopUnderTest &s, const std::string &token, const std::string &product, const std::string &qty,
             const std::string &attrs = "", const std::string &device = "value")
{
    return s.api("/cart/update", {{"token_device", device}, {"product_id", product}, {"key", K}, {"user_code", token}, {"quantity", qty},
                                  {"selectedAttr", attrs}});
}

// Sends the token, key and device fields that every checkout call needs, followed by any extra
// fields. Callers add only the field under test.
Reply checkout_call(ShopUnderTest &s, const std::string &path, const std::string &token, const Fields &extra = {})
{
    Fields f = {{"user_code", token}, {"key", K}, {"token_device", "value"}};
    f.insert(f.end(), extra.begin(), extra.end());
    return s.api(path, f);
}

// Produces the `paymentFields` value: a JSON array of {"key", "value"} objects for eight billing
// fields, with the email left empty. Only first name, state and city vary, so tests can make
// exactly one of them invalid.
std::string billing(const std::string &first, const std::string &state, const std::string &city)
{
    Json list = Json::array();
    const std::pair<const char *, std::string> fields[] = {
        {"billing_first_name", first}, {"billing_last_name", "فراهانی"}, {"billing_state", state}, {"billing_city", city},
        {"billing_address_1", "خیابان بهار ۱۲"}, {"billing_postcode", "1563914471"}, {"billing_phone", "09120000000"}, {"billing_email", ""}};
    for (const auto &[k, v] : fields)
        list.push_back({{"key", k}, {"value", v}});
    return list.dump();
}

} // namespace

SHOP_TEST(cart_rules_table)
{
    ShopUnderTest s;
    const std::string tok = s.sign_in();
    struct Row {
        const char *product, *qty, *attrs;
        int status;
        // Only checked when `status` is 200. Failing rows must instead leave the database
        // unchanged.
        int inCart; // -1: not in the cart afterwards
    };
    // Rows run in order against the same cart, so the three successful lines (114, 134 and 202)
    // add up in the final totals below.
    const Row rows[] = {
        {"114", "50", "", 200, 9},     // clamped to the 9 in stock
        {"134", "3", "", 200, 1},      // a gift card is sold one at a time
        {"104", "1", "", 409, -1},     // out of stock
        {"142", "1", "", 422, -1},     // a variable product needs one of its variations
        {"199", "1", "", 422, -1},     // the wallet top-up is not sold through the cart
        {"301", "1", "", 404, -1},     // a blog post is no product
        {"201", "1", "[{\"pa_size\":\"XXL\"}]", 400, -1},
        {"201", "1", "not json", 400, -1},
        {"118", "1", "[{\"pa_size\":\"کوچک (S)\"}]", 400, -1}, // attributes on a simple product
        {"118", "-1", "", 400, -1},
        {"118", "two", "", 400, -1},
        {"202", "2", "[{\"pa_size\":\"کوچک (S)\"}]", 200, 2},
    };
    for (const auto &row : rows) {
        const std::string before = s.fingerprint();
        const Reply r = update(s, tok, row.product, row.qty, row.attrs);
        const std::string label = std::string(row.product) + " x " + row.qty + " " + row.attrs;
        CHECK_MSG(r.status == row.status, label + " status " + std::to_string(r.status));
        // A refused update must change nothing; its cart line is not inspected.
        if (row.status != 200) {
            CHECK_MSG(s.fingerprint() == before, label);
            continue;
        }
        // The reply carries the updated cart keyed by product id as a string, so the row's id
        // indexes it directly.
        const Json &line = r.json["data"]["cart"][row.product];
        CHECK_MSG(line["in_cart"].get<int>() == row.inCart, label);
    }
    const Json cart = checkout_call(s, "/get_cart", tok).json["data"];
    // Item counts of the three accepted lines: 9 of product 114, 1 gift card and 2 of variation
    // 202.
    CHECK_EQ(cart["item"].get<int>(), 9 + 1 + 2);
    // The variation line names the colour from its own key and the size the shopper chose.
    const Json &labels = cart["cart"]["202"]["variations"];
    REQUIRE(labels.size() == 2);
    CHECK(labels[0]["value"] == "آبی" && labels[1]["value"] == "کوچک (S)");
    CHECK(cart["cart"]["202"]["variable"].get<bool>());
    CHECK_EQ(cart["total_cart"].get<std::string>(), std::string("24,590,000")); // 9 × 2,590,000 + 500,000 + 2 × 390,000

    // A quantity of zero removes the line instead of being refused like the negative one.
    CHECK_EQ(update(s, tok, "114", "0").status, 200);
    CHECK(!checkout_call(s, "/get_cart", tok).json["data"]["cart"].contains("114"));
}

SHOP_TEST(cart_guests_by_device)
{
    ShopUnderTest s;
    // A guest cart is tied to the device name sent with `is_null` as the token.
    CHECK_EQ(update(s, "is_null", "118", "2", "", "device-a").status, 200);
    // Reads the item count the cart endpoint reports for a given token and device pair.
    auto items = [&](const std::string &tok, const std::string &device) {
        return s.api("/get_cart", {{"key", K}, {"user_code", tok}, {"token_device", device}}).json["data"]["item"].get<int>();
    };
    CHECK_EQ(items("is_null", "device-a"), 2);
    // The same guest on another device sees an empty cart.
    CHECK_EQ(items("is_null", "device-b"), 0);
    CHECK_EQ(items(s.sign_in(), "device-a"), 0); // a signed-in shopper has a cart of their own
    // An empty cart suggests products instead.
    const Json empty = s.api("/get_cart", {{"key", K}, {"user_code", "is_null"}, {"token_device", "device-b"}}).json["data"];
    CHECK(!empty.contains("cart") && empty["prod_products"]["products"].size() > 0);
    // The start-up badge counts the same cart.
    const Json splash = s.api("/splash", {{"key", K}, {"token", "is_null"}, {"token_device", "device-a"}, {"android_version", ""},
                                          {"model", ""}, {"app_ver", ""}}).json["data"];
    // The cart count in the start-up data matches the 2 items that device-a's guest cart holds.
    CHECK_EQ(splash["total_cart"].get<int>(), 2);
}

SHOP_TEST(checkout_billing_shipping_coupons_wallet)
{
    ShopUnderTest s;
    const std::string tok = s.sign_in();
    // One of product 114, priced at 2,590,000, is the whole cart for the checkout steps below.
    REQUIRE(update(s, tok, "114", "1").status == 200);

    const Reply page = checkout_call(s, "/checkoutPage", tok);
    REQUIRE(page.status == 200);
    const Json &d = page.json["data"];
    CHECK(d["fields"]["billing_country"]["type"] == "country" && d["fields"]["billing_state"]["type"] == "state");
    // The first name is filled in from the signed-in shopper's stored profile.
    CHECK(d["fields"]["billing_email"]["required"] == false && d["fields"]["billing_first_name"]["value"] == "نیکا");
    // Every state in the list has a city list of its own.
    CHECK(d["cities"]["THR"].size() > 0 && d["states"].size() == d["cities"].size());
    // The shopper starts with 500,000 in the wallet and may pay part of an order from it.
    CHECK(d["can_partial_payment_wallet_zent"].get<bool>() && d["wallet"] == "500,000");
    std::set<std::string> gateways;
    for (const auto &g : d["gateways"])
        gateways.insert(g["key"].get<std::string>());
    CHECK(gateways.count("WC_VELORA_WALLET") && gateways.count("demo_bank"));

    // Refused details change nothing.
    for (const auto &bad : {billing("", "THR", "tehran"), billing("نیکا", "THR", "shiraz"), billing("نیکا", "XXX", "tehran")}) {
        const std::string before = s.fingerprint();
        CHECK_EQ(checkout_call(s, "/checkoutUserData", tok, {{"paymentFields", bad}}).status, 422);
        CHECK(s.fingerprint() == before);
    }
    const Reply saved = checkout_call(s, "/checkoutUserData", tok, {{"paymentFields", billing("نیکا", "THR", "tehran")}});
    REQUIRE(saved.status == 200);
    CHECK(saved.json["data"]["options"].size() == 3 && saved.json["data"]["selected"] == "free"); // over 2 million: free shipping
    CHECK(saved.json["data"]["info"]["city"] == "تهران" && !saved.json["data"]["partial"].get<std::string>().empty());
    // 2,590,000 minus the whole 500,000 wallet balance, with shipping free.
    CHECK_EQ(saved.json["data"]["total"].get<std::string>(), std::string("2,090,000")); // the offered share is taken
    // Removing the wallet share restores the full 2,590,000, because shipping is still free.
    CHECK(checkout_call(s, "/wallet/remove", tok).json["data"]["total"] == "2,590,000");

    // An unknown shipping method is not an HTTP error: the reply is 200 with status false and a
    // message string in `data`.
    const Reply badShip = checkout_call(s, "/checkoutSetShipping", tok, {{"shipping", "teleport"}});
    CHECK(badShip.status == 200 && badShip.json["status"] == false && badShip.json["data"].is_string());
    const Reply ship = checkout_call(s, "/checkoutSetShipping", tok, {{"shipping", "courier"}});
    // Choosing courier replaces free shipping: 2,590,000 + 70,000 = 2,660,000.
    CHECK(ship.json["status"] == true && ship.json["data"]["shipping"] == "70,000" && ship.json["data"]["total"] == "2,660,000");

    struct C {
        const char *code;
        bool ok;
        const char *total;
    };
    // Applied in order against the same checkout. The totals show that a second accepted coupon
    // replaces the first instead of adding to it. After SAVE50, off10 gives 2,660,000 − 259,000 =
    // 2,401,000, not 2,610,000 − 259,000.
    const C coupons[] = {
        {"NOPE", false, "2,660,000"},     // unknown
        {"SUMMER20", false, "2,660,000"}, // expired
        {"WELCOME", false, "2,660,000"},  // used up
        {"", false, "2,660,000"},
        {"SAVE50", true, "2,610,000"},    // 50,000 off
        {"off10", true, "2,401,000"},     // 10 % of the products, any letter case
    };
    for (const auto &c : coupons) {
        const Reply r = checkout_call(s, "/checkoutApplyCoupon", tok, {{"coupon", c.code}});
        CHECK_MSG(r.status == 200 && r.json["status"] == c.ok, c.code);
        // An accepted coupon reports the new total under `data`. A refused one reports it at the
        // top level, because `data` then holds the message.
        CHECK_MSG((c.ok ? r.json["data"]["total"] : r.json["total"]) == c.total, c.code);
        if (!c.ok)
            CHECK_MSG(r.json["data"].is_string() && !r.json["data"].get<std::string>().empty(), c.code);
    }
    // Removing the coupon returns the total to courier shipping with no discount.
    CHECK(checkout_call(s, "/checkoutRemoveCoupon", tok).json["data"]["total"] == "2,660,000");
    const Reply apply = checkout_call(s, "/wallet/apply", tok);
    // 2,660,000 − 500,000 = 2,160,000, and the confirmation message names the amount taken.
    CHECK(apply.json["data"]["total"] == "2,160,000" && apply.json["data"]["message"].get<std::string>().find("500,000") != std::string::npos);
    CHECK(checkout_call(s, "/wallet/remove", tok).json["data"]["total"] == "2,660,000");
    // The share is applied again so that the order below is placed with the wallet part in force.
    CHECK(checkout_call(s, "/wallet/apply", tok).status == 200);

    const std::string before = s.fingerprint();
    // An unknown gateway is refused before any order, stock or wallet change is made.
    CHECK_EQ(checkout_call(s, "/checkout", tok, {{"gateway", "bitcoin"}}).status, 422);
    CHECK(s.fingerprint() == before);

    // To the bank; cancelling there undoes the order: stock and wallet return.
    const Reply order = checkout_call(s, "/checkout", tok, {{"gateway", "demo_bank"}});
    REQUIRE(order.status == 200);
    const Json &o = order.json["data"];
    // A bank order starts pending, with the wallet share already taken, so the balance shows 0
    // before the bank page is paid.
    CHECK(o["payment"].get<bool>() && o["order"]["status"] == "pending" && o["wallet"]["balance"] == "0");
    // Placing the order reserves one unit: stock of 114 goes from 9 to 8.
    CHECK_EQ(s.scalar("SELECT stock FROM products WHERE id = 114"), 8);
    // The order reply gives an absolute payment address; cutting off the server base leaves the
    // path for the test client.
    const std::string pay = o["url"].get<std::string>().substr(s.base().size());
    const Reply bank = s.get(pay);
    // The bank page asks for the amount left after the wallet share: 2,160,000.
    CHECK(bank.status == 200 && bank.body.find("2,160,000") != std::string::npos);
    CHECK_EQ(s.form(pay, {{"action", "cancel"}}).status, 200);
    // Cancelling at the bank refunds the 500,000 wallet share to user 2.
    CHECK_EQ(s.scalar("SELECT wallet FROM users WHERE id = 2"), 500000);
    // The reserved unit goes back, so the stock of 114 is 9 again.
    CHECK_EQ(s.scalar("SELECT stock FROM products WHERE id = 114"), 9);
    CHECK_EQ(s.form(pay, {{"action", "pay"}}).status, 409); // settled once only
    // The cart was emptied when the order was placed, and cancelling does not refill it.
    CHECK(checkout_call(s, "/get_cart", tok).json["data"]["item"] == 0);
}

SHOP_TEST(checkout_wallet_and_cash_gateways)
{
    ShopUnderTest s;
    const std::string tok = s.sign_in();
    REQUIRE(update(s, tok, "118", "2").status == 200); // 380,000
    // The Isfahan province code with a city in it selects express post at 45,000, as the balance
    // below shows.
    REQUIRE(checkout_call(s, "/checkoutUserData", tok, {{"paymentFields", billing("نیکا", "ISF", "kashan")}}).status == 200);
    const Reply paid = checkout_call(s, "/checkout", tok, {{"gateway", "WC_VELORA_WALLET"}});
    REQUIRE(paid.status == 200);
    // A wallet payment needs no bank step, so the order goes straight to processing.
    CHECK(!paid.json["data"]["payment"].get<bool>() && paid.json["data"]["order"]["status"] == "processing");
    CHECK(paid.json["data"]["wallet"]["balance"] == "75,000"); // 500,000 − 380,000 − 45,000 post
    // The reply's order listing is expected to hold two processing orders at this point.
    CHECK(paid.json["data"]["orders"]["processing"].size() == 2);

    REQUIRE(update(s, tok, "114", "1").status == 200);
    REQUIRE(checkout_call(s, "/checkoutUserData", tok, {{"paymentFields", billing("نیکا", "ISF", "kashan")}}).status == 200);
    // 2,590,000 plus postage exceeds the 75,000 left in the wallet, so the order is refused with
    // 409.
    CHECK_EQ(checkout_call(s, "/checkout", tok, {{"gateway", "WC_VELORA_WALLET"}}).status, 409); // not enough in the wallet
    const Reply cash = checkout_call(s, "/checkout", tok, {{"gateway", "cod"}});
    CHECK(cash.status == 200 && cash.json["data"]["order"]["status"] == "processing" && !cash.json["data"]["payment"].get<bool>());
    // The cash order emptied the cart, so a second checkout has nothing to order.
    CHECK_EQ(checkout_call(s, "/checkout", tok, {{"gateway", "cod"}}).status, 409); // the cart is empty now
}

SHOP_TEST(checkout_concurrent_orders_never_oversell)
{
    ShopUnderTest s;
    // Only three units exist, while six shoppers each try to buy one at the same moment.
    s.sql("UPDATE products SET stock = 3 WHERE id = 124");
    std::vector<std::string> tokens;
    for (int i = 0; i < 6; ++i) {
        // Each shopper gets a fresh random token. Only its SHA-256 hash is stored in the tokens
        // table, and the plain token is sent with requests.
        const std::string token = shop::random_hex(32);
        const std::string id = std::to_string(100 + i);
        // User ids 100 to 105 and usernames ending in the loop index keep the six users distinct.
        s.sql("INSERT INTO users(id, username, created_at) VALUES(" + id + ", '0935000000" + std::to_string(i) + "', 0);"
              "INSERT INTO tokens(hash, user_id, created_at, expires_at) VALUES('" + shop::sha256_hex(token) + "', " + id + ", 0, 4102444800);");
        // Every cart line is accepted while stock is still 3, because stock is only taken at
        // checkout.
        REQUIRE(update(s, token, "124", "1").status == 200);
        REQUIRE(checkout_call(s, "/checkoutUserData", token, {{"paymentFields", billing("کیان", "FRS", "shiraz")}}).status == 200);
        tokens.push_back(token);
    }
    std::atomic<int> placed{0}, refused{0}, other{0}, readsOk{0};
    std::vector<std::thread> threads;
    for (const auto &token : tokens)
        threads.emplace_back([&, token] {
            const int st = checkout_call(s, "/checkout", token, {{"gateway", "cod"}}).status;
            (st == 200 ? placed : st == 409 ? refused : other)++;
        });
    // Four reader threads, five product reads each (20 in all), run alongside the orders and must
    // all succeed.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            for (int k = 0; k < 5; ++k)
                if (s.api("/product", {{"id", "124"}, {"user_code", "is_null"}, {"token_device", "value"}, {"key", K}}).status == 200)
                    ++readsOk;
        });
    for (auto &t : threads)
        t.join();
    // Exactly three orders succeed and three are refused: stock is never sold below zero, even
    // under concurrent checkouts.
    CHECK_EQ(placed.load(), 3);
    CHECK_EQ(refused.load(), 3);
    CHECK_EQ(other.load(), 0);
    CHECK_EQ(readsOk.load(), 20);
    CHECK_EQ(s.scalar("SELECT stock FROM products WHERE id = 124"), 0);
    // Selling the last unit also marks the product out of stock.
    CHECK_EQ(s.scalar("SELECT COUNT(*) FROM products WHERE id = 124 AND stock_status = 'outofstock'"), 1);
}

SHOP_TEST(checkout_wallet_share_follows_the_offer)
{
    // The app shows the share switched on whenever `partial` offers it: every total it is shown must agree.
    ShopUnderTest s;
    // A wallet of 100,000, smaller than any order total here, so the whole balance is always the
    // share taken.
    s.sql("UPDATE users SET wallet = 100000 WHERE id = 2");
    const std::string tok = s.sign_in();
    REQUIRE(update(s, tok, "118", "2").status == 200); // 380,000; express post 45,000
    const Reply offered = checkout_call(s, "/checkoutUserData", tok, {{"paymentFields", billing("نیکا", "THR", "tehran")}});
    REQUIRE(offered.status == 200);
    CHECK(!offered.json["data"]["partial"].get<std::string>().empty());

    struct Step {
        const char *path;
        Fields extra;
        const char *total;
    };
    // Steps run in order on one checkout, each changing one thing, and each expected total follows
    // from the previous state. For example, after the coupon and the wallet share are removed and
    // post is chosen again: 380,000 + 45,000 − 50,000 = 375,000.
    const Step steps[] = {
        {"/checkoutSetShipping", {{"shipping", "courier"}}, "350,000"}, // 380,000 + 70,000 − 100,000
        {"/checkoutApplyCoupon", {{"coupon", "SAVE50"}}, "300,000"},
        {"/wallet/remove", {}, "400,000"},
        {"/checkoutSetShipping", {{"shipping", "post"}}, "375,000"}, // the share stays off
        {"/wallet/apply", {}, "275,000"},
        {"/wallet/remove", {}, "375,000"},
        // Details sent again come back with the share offered, so it is on again.
        {"/checkoutUserData", {{"paymentFields", billing("نیکا", "THR", "tehran")}}, "275,000"},
    };
    // 380,000 + 45,000 − 100,000, with the share switched on because the details reply offered it.
    CHECK_EQ(offered.json["data"]["total"].get<std::string>(), std::string("325,000"));
    // The failure message shows the total the server answered next to the expected one, so a wrong
    // step in the sequence is easy to spot.
    for (const auto &step : steps) {
        const Reply r = checkout_call(s, step.path, tok, step.extra);
        CHECK_MSG(r.status == 200 && r.json["data"]["total"] == step.total,
                  std::string(step.path) + " answered " + r.json["data"]["total"].dump() + ", want " + step.total);
    }

    const Reply order = checkout_call(s, "/checkout", tok, {{"gateway", "cod"}});
    REQUIRE(order.status == 200);
    CHECK(order.json["data"]["wallet"]["balance"] == "0");
    // The last order records the whole 100,000 wallet balance as its wallet part and 275,000 as
    // its total, so the coupon was still applied.
    CHECK_EQ(s.scalar("SELECT wallet_part FROM orders WHERE id = (SELECT MAX(id) FROM orders)"), 100000);
    CHECK_EQ(s.scalar("SELECT total FROM orders WHERE id = (SELECT MAX(id) FROM orders)"), 275000);

    // With nothing in the wallet no share is offered, and none is taken.
    REQUIRE(update(s, tok, "118", "2").status == 200);
    const Reply none = checkout_call(s, "/checkoutUserData", tok, {{"paymentFields", billing("نیکا", "THR", "tehran")}});
    CHECK(none.json["data"]["partial"] == "" && none.json["data"]["total"] == "425,000");
    // Applying a share from an empty wallet is refused with 409.
    CHECK_EQ(checkout_call(s, "/wallet/apply", tok).status, 409);
}
