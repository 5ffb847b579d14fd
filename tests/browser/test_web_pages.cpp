// The demo shop's web pages in headless Chromium, in Persian (right to left) and English: filled
// in and sent as a shopper does, the outcome read back from the shop's API and database, and each
// page looked at and pictured at a phone's and a desktop's width.
#include "harness.h"
#include "page_checks.h"
#include "shop_fixture.h"

using namespace testing;
using webdriver::Browser;

namespace {

// One language a test runs in: the shop's language, the code added to picture names, and whether
// the pages must run right to left.
struct Lang {
    shop::Lang lang;
    const char *code;
    bool rtl;
};
// Persian comes first, then English. Every test below repeats its whole story once per entry, with
// a fresh shop each time.
constexpr Lang kLangs[] = {{shop::Lang::Fa, "fa", true}, {shop::Lang::En, "en", false}};

// Shop options with only the language changed from what a default Options holds.
shop::Options options_for(const Lang &l)
{
    shop::Options o;
    o.lang = l.lang;
    return o;
}

// Each layout problem becomes its own failed check. The page name carries the language code, so
// the Persian checkout is pictured as checkout-fa-phone.png and checkout-fa-desktop.png.
void check_looks(Browser &b, const std::string &name, const Lang &l)
{
    for (const std::string &p : webdriver::look_at(b, name + "-" + l.code, l.rtl))
        CHECK_MSG(false, p);
}

// Puts a product in the signed-in user's cart through the API, with no attribute chosen. The
// quantity is sent as text.
Reply add_to_cart(ShopUnderTest &s, const std::string &tok, const std::string &product, const std::string &qty)
{
    return s.api("/cart/update", {{"token_device", "value"}, {"product_id", product}, {"key", K}, {"user_code", tok}, {"quantity", qty},
                                  {"selectedAttr", ""}});
}

// The buyer's details typed over what the shop remembers.
void fill_details(Browser &b, const Lang &l)
{
    // The Persian shop gets Persian text, so its own script goes through the form. Postcode, phone
    // and the place choice are the same in both languages.
    const bool fa = l.lang == shop::Lang::Fa;
    b.type("input[name=billing_first_name]", fa ? "مهتاب" : "Mahtab");
    b.type("input[name=billing_last_name]", fa ? "کرمانی" : "Kermani");
    b.type("input[name=billing_address_1]", fa ? "خیابان یاس، پلاک ۷" : "7 Jasmine Street");
    b.type("input[name=billing_postcode]", "1563914471");
    b.type("input[name=billing_phone]", "09120000000");
    // Picks the option whose value is exactly THR/tehran; choose clicks that option inside the
    // select.
    b.choose("select[name=place]", "THR/tehran");
}

// Reads a form field's current value from the page. If no element has that name, the script fails
// and so does the call.
std::string field(Browser &b, const std::string &name)
{
    return b.script("return document.querySelector('[name=' + arguments[0] + ']').value", Json::array({name})).get<std::string>();
}

} // namespace

SHOP_TEST(web_checkout_to_the_bank)
{
    // One browser serves both languages. Each language gets its own shop, signed-in user and cart.
    Browser b;
    for (const Lang &l : kLangs) {
        ShopUnderTest s(options_for(l));
        const std::string tok = s.sign_in();
        REQUIRE(add_to_cart(s, tok, "114", "1").status == 200);
        // Counted afresh at each call, so it sees orders the page placed between checks.
        const auto orders = [&] { return s.scalar("SELECT COUNT(*) FROM orders"); };
        const std::int64_t before = orders();

        // The cart's link, as the app opens it.
        b.go(s.base() + s.shop().checkoutPath() + "?tok=" + tok);
        // Waiting for the submit button to be shown is what tells the test the form has rendered
        // before it is looked at.
        b.find("form button[type=submit]");
        check_looks(b, "checkout", l);

        // An expired coupon: the page says so, nothing is ordered, and what was typed stays.
        fill_details(b, l);
        b.type("input[name=coupon]", "SUMMER20");
        b.click("form button[type=submit]");
        // The error paragraph is the sign that the submit came back refused. The order count must
        // not have moved.
        b.find("p.error");
        CHECK_EQ(orders(), before);
        CHECK_EQ(field(b, "billing_first_name"), std::string(l.rtl ? "مهتاب" : "Mahtab"));
        CHECK_EQ(field(b, "coupon"), std::string("SUMMER20"));
        check_looks(b, "checkout-refused", l);

        // Without it, to the bank.
        fill_details(b, l);
        // Typing an empty text only clears the field, which the refused page left holding
        // SUMMER20.
        b.type("input[name=coupon]", "");
        b.click("input[name=shipping][value=courier]");
        b.click("input[name=gateway][value=demo_bank]");
        b.click("form button[type=submit]");
        // Sending with the demo bank moves the browser to a /pay/ page. Waiting for its pay button
        // keeps the order count from being read before that page has arrived.
        b.wait_until("the bank page", "return location.pathname.startsWith('/pay/') && !!document.querySelector('button[value=pay]')");
        REQUIRE(orders() == before + 1);
        // Exactly one order was added, so the newest id is taken as the one just placed.
        const std::string id = std::to_string(s.scalar("SELECT MAX(id) FROM orders"));
        // Each comparison comes back as 1 or 0, so several conditions fold into one value. The
        // courier shipping picked above is expected to cost 70000.
        CHECK_EQ(s.scalar("SELECT status = 'pending' AND shipping_cost = 70000 FROM orders WHERE id = " + id), 1);
        CHECK_EQ(s.scalar("SELECT json_extract(billing, '$.billing_first_name') = '" + std::string(l.rtl ? "مهتاب" : "Mahtab")
                          + "' FROM orders WHERE id = " + id),
                 1);
        const std::string page = b.text("main");
        // The bank page must show the order's number as #id; on failure the whole text is printed.
        CHECK_MSG(page.find("#" + id) != std::string::npos, page);
        check_looks(b, "bank", l);

        b.click("button[value=pay]");
        b.find("p.ok");
        // After paying, the order must be processing with a paid time, and the cart must be empty.
        CHECK_EQ(s.scalar("SELECT status = 'processing' AND paid_at IS NOT NULL FROM orders WHERE id = " + id), 1);
        CHECK_EQ(s.scalar("SELECT COUNT(*) FROM cart_items"), 0);
        check_looks(b, "bank-paid", l);
    }
}

SHOP_TEST(web_bank_cancel_returns_stock_and_wallet)
{
    Browser b;
    for (const Lang &l : kLangs) {
        ShopUnderTest s(options_for(l));
        const std::string tok = s.sign_in();
        // The fields naming the signed-in user to the API. Each request below starts from a copy
        // of them.
        const Fields me = {{"user_code", tok}, {"key", K}, {"token_device", "value"}};
        REQUIRE(add_to_cart(s, tok, "114", "1").status == 200);
        Fields details = me;
        Json billing = Json::array();
        // The billing details go as one JSON string of key/value objects in paymentFields.
        for (const auto &[k, v] : std::initializer_list<std::pair<const char *, const char *>>{
                 {"billing_first_name", "Nika"}, {"billing_last_name", "Farahani"}, {"billing_state", "THR"}, {"billing_city", "tehran"},
                 {"billing_address_1", "12 Bahar Street"}, {"billing_postcode", "1563914471"}, {"billing_phone", "09120000000"}, {"billing_email", ""}})
            billing.push_back({{"key", k}, {"value", v}});
        details.push_back({"paymentFields", billing.dump()});
        REQUIRE(s.api("/checkoutUserData", details).status == 200);
        Fields gateway = me;
        gateway.push_back({"gateway", "demo_bank"});
        const Reply order = s.api("/checkout", gateway);
        // payment true, along with a url, means the order waits at the bank rather than being
        // settled already.
        REQUIRE(order.status == 200 && order.json["data"]["payment"] == true);
        // Read only once the order is placed, so the cancel is measured against what the order
        // took: the stock must rise by exactly the one item.
        const std::int64_t stock = s.scalar("SELECT stock FROM products WHERE id = 114");
        const std::int64_t wallet = s.scalar("SELECT wallet FROM users WHERE id = 2");

        b.go(order.json["data"]["url"].get<std::string>());
        b.click("button[value=cancel]");
        b.find("p.error");
        // The newest order must be the one now cancelled.
        CHECK_EQ(s.scalar("SELECT COUNT(*) FROM orders WHERE status = 'cancelled' AND id = (SELECT MAX(id) FROM orders)"), 1);
        CHECK_EQ(s.scalar("SELECT stock FROM products WHERE id = 114"), stock + 1);
        CHECK(s.scalar("SELECT wallet FROM users WHERE id = 2") > wallet); // the wallet share came back
        check_looks(b, "bank-cancelled", l);

        // Opened again, the page says it is settled and offers no button.
        b.go(order.json["data"]["url"].get<std::string>());
        b.find("main .card");
        // Counts every button on the page, not just pay and cancel.
        CHECK_EQ(b.script("return document.querySelectorAll('button').length").get<int>(), 0);
    }
}

SHOP_TEST(web_wallet_top_up)
{
    Browser b;
    for (const Lang &l : kLangs) {
        ShopUnderTest s(options_for(l));
        const std::string tok = s.sign_in();
        // The wallet endpoints are sent keyApi where the cart calls send key.
        const Fields me = {{"keyApi", K}, {"user_code", tok}, {"token_device", "value"}};
        Fields add = me;
        // Asks to add 250000 to the wallet. The reply's data holds a url of a checkout page for
        // the top-up.
        add.push_back({"credit_velora_wallet", "250000"});
        const Reply r = s.api("/wallet/add", add);
        REQUIRE(r.status == 200);

        b.go(r.json["data"]["url"].get<std::string>());
        b.find("form button[type=submit]");
        const std::string cart = b.text("table");
        // The amount must appear in the table with thousands separators.
        CHECK_MSG(cart.find("250,000") != std::string::npos, cart);
        // A top-up is paid at the bank only, and has nothing to ship, discount or take from the wallet.
        const Json offered = b.script("return [...document.querySelectorAll('form [name]')].map(e => e.name + (e.type === 'radio' ? '=' + e.value : ''))");
        CHECK_MSG(offered == Json::array({"tok", "billing_first_name", "billing_last_name", "billing_address_1", "billing_postcode", "billing_phone",
                                          "place", "gateway=demo_bank"}),
                  offered.dump());
        check_looks(b, "top-up", l);

        fill_details(b, l);
        b.click("form button[type=submit]");
        // Submitting leads to the bank page, where pay settles the top-up.
        b.click("button[value=pay]");
        b.find("p.ok");
        const Reply after = s.api("/wallet/get", me);
        CHECK_MSG(after.json["data"]["wallet"] == "750,000", after.body.substr(0, 300)); // 500,000 + 250,000
    }
}

SHOP_TEST(web_live_chat)
{
    Browser b;
    for (const Lang &l : kLangs) {
        ShopUnderTest s(options_for(l));
        // The chat page's address comes from the shop's options, so it follows whatever account
        // the shop is set up with.
        const std::string chat = s.base() + "/c/" + s.shop().options().chatAccount;
        b.go(chat);
        b.find("textarea[name=text]");
        check_looks(b, "chat", l);

        const std::string said = l.rtl ? "سفارش ۱۲۰۴ من کجاست؟" : "Where is my order 1204?";
        b.type("textarea[name=text]", said);
        b.click("form button[type=submit]");
        // Waits until a message with the shopper's own class shows exactly the typed text. The
        // text goes in as an argument, so its quotes and script need no escaping.
        b.wait_until("the message in the conversation", "return [...document.querySelectorAll('.msg.me')].some(m => m.innerText.trim() === arguments[0])",
                     Json::array({said}));
        // One message from the shopper and one answer from the shop must be stored.
        CHECK_EQ(s.scalar("SELECT COUNT(*) FROM chat_messages WHERE from_shop = 0"), 1);
        CHECK_EQ(s.scalar("SELECT COUNT(*) FROM chat_messages WHERE from_shop = 1"), 1);
        // The conversation is this browser's: it is there when the page is opened again.
        b.go(chat);
        CHECK_EQ(b.script("return document.querySelectorAll('.msg').length").get<int>(), 3); // greeting, message, answer
        check_looks(b, "chat-answered", l);
    }
}
