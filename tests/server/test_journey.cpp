// One shopper from first start to a paid order, the way the app walks through the endpoints.
#include "harness.h"
#include "shop_fixture.h"

using namespace testing;

SHOP_TEST(journey_guest_to_paid_order)
{
    ShopUnderTest s;
    const std::string device = "value";
    // Passing "is_null" as the token asks as a guest, and passing the user token asks as the
    // signed-in shopper.
    auto splash = [&](const std::string &token) {
        return s.api("/splash", {{"key", K}, {"token", token}, {"token_device", device}, {"android_version", ""}, {"model", ""}, {"app_ver", ""}});
    };
    // A guest browses.
    REQUIRE(splash("is_null").json["data"]["user"].empty());
    REQUIRE(s.api("/categories", {{"key", K}, {"token_device", device}, {"user_code", "is_null"}}).status == 200);
    REQUIRE(s.api("/sub_categories", {{"key", K}, {"cat_id", "21"}, {"sort", "date"}, {"user_code", "is_null"}, {"token_device", device}, {"pageKey", "1"}}).status == 200);
    const Json phone = s.api("/product", {{"id", "144"}, {"user_code", "is_null"}, {"token_device", device}, {"key", K}}).json["data"];
    // Product 144 reports a preselected variation. Its id is the product put in the cart and
    // checked for stock at the end.
    REQUIRE(phone["is_selected"] == true);
    const std::string variation = std::to_string(phone["current_product"]["id"].get<int>());
    REQUIRE(!s.api("/search", {{"keyApi", K}, {"val", "ستاره"}, {"token_device", device}, {"user_token", "is_null"}}).json["data"].empty());

    // Signs up with the code from the outbox, invited by the demo shopper.
    const std::string number = "09187654321";
    const Reply check = s.api("/auth/checkUser", {{"username", number}, {"key", K}});
    REQUIRE(check.json["method"] == "register" && check.json["data"]["page"] == "register");
    REQUIRE(s.api("/auth/resendCode", {{"username", number}, {"key", K}}).json["data"]["s"] == "0");
    // last_code reads the code the shop wrote to the outbox for this number.
    const std::string code = s.last_code(number);
    REQUIRE(code.size() == 5);
    const Reply reg = s.api("/auth/reg_sms", {{"username", number}, {"password", "raha-pass-1"}, {"display", "رها"}, {"token_device", device},
                                              {"code", code}, {"referral_code", "NIKA50"}, {"key", K}});
    REQUIRE(reg.json["data"].is_object());
    // The user_code from registration is the token for every later call.
    const std::string tok = reg.json["data"]["user_code"];

    // Fills the cart: the preselected phone variation and two cables.
    auto cart = [&](const std::string &id, const std::string &qty, const std::string &attrs) {
        return s.api("/cart/update", {{"token_device", device}, {"product_id", id}, {"key", K}, {"user_code", tok}, {"quantity", qty}, {"selectedAttr", attrs}});
    };
    // The variation is sent with "[]" as selectedAttr, and the plain cable with an empty string.
    REQUIRE(cart(variation, "1", "[]").status == 200);
    const Reply filled = cart("118", "2", "");
    REQUIRE(filled.status == 200);
    // total_cart counts units, one phone plus two cables making 3, while the order later lists 2
    // products.
    CHECK(filled.json["data"]["total"] == "14,280,000" && filled.json["data"]["total_cart"] == 3);
    const Json back = splash(tok).json["data"];
    CHECK(back["user"]["display_name"] == "رها" && back["total_cart"] == 3);

    // Checks out with a coupon and the wallet gift.
    const Fields me = {{"user_code", tok}, {"key", K}, {"token_device", device}};
    // extra is taken by value and appended after the identity fields, so each step sends the
    // token, the key and the device first.
    auto step = [&](const std::string &path, Fields extra = {}) {
        Fields f = me;
        f.insert(f.end(), extra.begin(), extra.end());
        return s.api(path, f);
    };
    const Reply page = step("/checkoutPage");
    REQUIRE(page.status == 200 && page.json["data"]["wallet"] == "50,000");
    Json fields = Json::array();
    const std::pair<const char *, const char *> values[] = {
        {"billing_first_name", "رها"}, {"billing_last_name", "کاظمی"}, {"billing_state", "GIL"}, {"billing_city", "rasht"},
        {"billing_address_1", "خیابان باران"}, {"billing_postcode", "4143915678"}, {"billing_phone", "09187654321"}, {"billing_email", ""}};
    for (const auto &[k, v] : values)
        fields.push_back({{"key", k}, {"value", v}});
    const Reply details = step("/checkoutUserData", {{"paymentFields", fields.dump()}});
    REQUIRE(details.status == 200 && details.json["data"]["options"].size() == 3);
    // The offered wallet gift is taken from the start: 14,325,000 − 50,000.
    REQUIRE(!details.json["data"]["partial"].get<std::string>().empty());
    // 14,275,000 is 14,325,000 less the 50,000 wallet gift, which is 45,000 above the cart total
    // of 14,280,000.
    REQUIRE(step("/checkoutSetShipping", {{"shipping", "post"}}).json["data"]["total"] == "14,275,000");
    // OFF10 takes 1,428,000, which is 10% of the cart's 14,280,000: 14,275,000 − 1,428,000 =
    // 12,847,000.
    REQUIRE(step("/checkoutApplyCoupon", {{"coupon", "OFF10"}}).json["data"]["total"] == "12,847,000");
    const Reply wallet = step("/wallet/apply"); // already on: nothing changes
    REQUIRE(wallet.json["data"]["total"] == "12,847,000");
    const Reply placed = step("/checkout", {{"gateway", "demo_bank"}});
    REQUIRE(placed.status == 200 && placed.json["data"]["payment"] == true);
    const std::string orderId = placed.json["data"]["order"]["id"];

    // Pays on the bank page and finds the order in the account.
    const std::string pay = placed.json["data"]["url"].get<std::string>().substr(s.base().size());
    REQUIRE(s.get(pay).status == 200);
    REQUIRE(s.form(pay, {{"action", "pay"}}).status == 200);
    const Json orders = s.api("/myaccount/orders", me).json["data"]["orders"];
    REQUIRE(orders["processing"].size() == 1);
    const Json &o = orders["processing"][0];
    // The order total 12,897,000 is the last checkout total plus the 50,000 wallet share, and the
    // wallet balance then reads 0.
    CHECK(o["id"] == orderId && o["total"] == "12,897,000" && o["products"].size() == 2);
    CHECK_EQ(s.scalar("SELECT stock FROM products WHERE id = " + variation), 4);
    CHECK_EQ(s.scalar("SELECT COUNT(*) FROM payments WHERE order_id = " + orderId + " AND status = 'paid'"), 1);
    CHECK(s.api("/myaccount", me).json["data"]["wallet"]["balance"] == "0");
    CHECK(step("/get_cart").json["data"]["item"] == 0);
    const Json notices = s.api("/notifications", {{"keyApi", K}, {"token_device", device}, {"user_code", tok}}).json["data"]["list"];
    // The newest notification, the first in the list, names the paid order.
    CHECK(notices[0]["title"].get<std::string>().find(orderId) != std::string::npos);
}
