/*
 * Registers the gallery scenes for the cart, checkout form, shipping, checkout, thank-you and
 * orders screens. Most scenes call Shop::serve first: it points the client at a loopback
 * RecordingPeer, drops the previous scene's routes, answers only the listed paths, and resets the
 * shop words, cart setting, checkout app flag, login and reachability. Scenes past the form skip
 * the network and fill the checkout controller directly through checkoutReady. Some scenes then
 * act on the shown window by finding an item by object name and invoking its clicked signal, so
 * the picture catches the state that follows.
 */
#include "gallery.h"

#include "controllers/auth_controller.h"
#include "controllers/checkout_controller.h"
#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "core/config.h"
#include "core/navigator.h"
#include "fakes.h"
#include "item_tree.h"
#include "platform/platform.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "services/http_client.h"
#include "shop_entries.h"

#include <QQuickWindow>

// The cart and checkout screens against an in-process shop with a cart and a checkout of its own.
namespace {

// Reads Config::isFa at each call rather than once, so any fixture built after the language is set
// follows it; the chosen C string becomes a std::string.
std::string t(const char *fa, const char *en)
{
    return Config::isFa() ? fa : en;
}

class Shop
{
public:
    // The shop is created on the first call and never deleted, so its peer and client stay alive
    // until the process ends, across every scene.
    static Shop &get()
    {
        static Shop *shop = new Shop;
        return *shop;
    }

    // Answers each path with {"data": …}; a discarded value never answers.
    void serve(std::initializer_list<std::pair<const char *, Json>> routes)
    {
        m_client->install();
        // Clearing drops the routes of the scene before, so only the paths listed here answer and
        // every other path gets the default 404 reply set in the constructor.
        m_peer.clear();
        for (const auto &[path, data] : routes) {
            // A discarded value, as made by pending(), turns into a reply that never arrives,
            // which keeps the screen waiting on that path; anything else is wrapped as {"data":
            // value}.
            m_peer.route(QString::fromLatin1(path), data.is_discarded() ? RecordingPeer::Reply::never()
                                                                         : RecordingPeer::Reply::json(Json{{"data", data}}));
        }
        // The words are written again on every serve, in the language current at the call, so a
        // scene never sees texts left from another language.
        for (const auto &[key, fa, en] : kWords) {
            putWord(galleryRoot().home(), key, t(fa, en));
        }
        // The "input_cart" setting and the "checkout_app" flag are switched on for every scene,
        // whatever the scene's routes.
        putSetting(galleryRoot().home(), "input_cart", true);
        putApp(galleryRoot().home(), "checkout_app", true);
        // Every scene starts signed in and reachable; the offline scene sets reachability to false
        // after calling serve, so its later assignment wins.
        galleryRoot().auth().setIsLogin(true);
        static_cast<FakeReachability &>(Platform::reachability()).reachable = true;
    }

    // The marker serve looks for to leave a path unanswered.
    static Json pending() { return Json(Json::value_t::discarded); }

private:
    Shop()
    {
        // Without a listening peer no scene could load, so the process stops rather than showing
        // broken screens.
        if (!m_peer.listen()) {
            qFatal("the checkout scenes cannot listen on loopback");
        }
        // Paths not routed by a scene get an empty JSON object with status 404.
        m_peer.setDefault(RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 404));
        // The client is built only after the peer listens and is handed the peer; m_peer is
        // declared first, so it is constructed before the client.
        m_client = std::make_unique<TestClient>(m_peer);
    }

    // One shop word: its key in the home words and its text in each language.
    struct Word
    {
        const char *key, *fa, *en;
    };
    // Written into the home words by each serve, through t, so the cart and checkout screens show
    // shop texts in the active language.
    static constexpr Word kWords[] = {
        {"cart", "سبد خرید", "Cart"},
        {"cart_total", "جمع سبد خرید", "Cart total"},
        {"continuation", "ادامه فرایند خرید", "Continue"},
        {"price", "قیمت", "Price"},
        {"price_d", "قیمت با تخفیف", "Sale price"},
        {"text_checkout", "تکمیل خرید", "Checkout"},
        {"total_amount", "مبلغ قابل پرداخت", "Amount to pay"},
        {"hint_text_phone", "شماره موبایل", "Mobile number"},
        {"order_number", "شماره سفارش", "Order number"},
        {"order_details", "جزئیات سفارش", "Order details"},
        {"date", "تاریخ", "Date"},
        {"order_status", "وضعیت سفارش", "Status"},
        {"payment_method", "روش پرداخت", "Payment method"},
        {"orders", "سفارش‌های من", "My orders"},
        {"no_orders", "هنوز سفارشی ثبت نکرده‌اید", "You have no orders yet"},
        {"increase_quantity", "یکی بیشتر", "One more"},
        {"decrease_quantity", "یکی کمتر", "One less"},
        {"delete_from_cart", "حذف از سبد خرید", "Remove from the cart"},
        {"try_again", "دوباره تلاش کنید", "Try again"},
        {"add_cart", "افزودن به سبد خرید", "Add to cart"},
    };

    RecordingPeer m_peer;
    std::unique_ptr<TestClient> m_client;
};

// Builds a cart line from fixed defaults, then copies each key of extra over them; for item 205
// the variations, discount 15, sell_price "420,000" and variable true replace the defaults while
// stock stays 10.
Json cartItem(int id, const char *fa, const char *en, int inCart, Json extra = Json::object())
{
    Json it = {{"id", id},        {"title", t(fa, en)}, {"img", ""},       {"variations", Json::array()},
               {"discount", 0},   {"sell_price", "1,250,000"}, {"in_cart", inCart}, {"stock", 10},
               {"sold_indivisually", false}, {"variable", false}};
    // Extra keys replace matching defaults and add new ones; the default empty object changes
    // nothing.
    for (auto e = extra.begin(); e != extra.end(); ++e) {
        it[e.key()] = e.value();
    }
    return it;
}

// The cart is an object keyed by the item id as a string.
Json cartAnswer()
{
    Json cart = Json::object();
    cart["101"] = cartItem(101, "چراغ مطالعه برنجی", "Brass desk lamp", 2);
    cart["205"] = cartItem(205, "تی‌شرت نخی", "Cotton T-shirt", 1,
                           {{"variations", Json::array({{{"name", t("رنگ", "Colour")}, {"value", t("سبز", "Green")}},
                                                        {{"name", t("اندازه", "Size")}, {"value", "XL"}}})},
                            {"discount", 15},
                            {"sell_price", "420,000"},
                            {"variable", true}});
    // The totals match the lines: item 4 is 2 + 1 + 1 units, and total_cart is 2 × 1,250,000 +
    // 420,000 + 500,000 = 3,420,000.
    cart["310"] = cartItem(310, "کارت هدیه", "Gift card", 1, {{"sold_indivisually", true}, {"sell_price", "500,000"}});
    return {{"total_cart", "3,420,000"}, {"item", 4}, {"cart", cart}};
}

// An empty cart answer: zero total and items, plus a suggestion block of three products with ids
// 400, 401 and 402 and a null stock.
Json emptyAnswer()
{
    Json products = Json::array();
    for (int i = 0; i < 3; ++i) {
        products.push_back({{"id", 400 + i},
                            {"title", t("کوله‌پشتی سفری", "Travel backpack")},
                            {"img", ""},
                            {"sell_price", "890,000"},
                            {"dis_price", "0"},
                            {"discount", 0},
                            {"stock_s", "instock"},
                            {"variable", false},
                            {"stock", nullptr}});
    }
    return {{"total_cart", "0"},
            {"item", 0},
            {"prod_products", {{"title", t("شاید این‌ها را بپسندید", "You may like these")}, {"products", products}}}};
}

// One form field: its translated label, whether it is required, its type and the value it starts
// with.
Json field(const char *fa, const char *en, bool required, const char *type, const std::string &value)
{
    return {{"label", t(fa, en)}, {"required", required}, {"value", value}, {"type", type}};
}

Json checkoutPage()
{
    // billing_last_name is the only required field left empty; billing_email is empty too but not
    // required.
    Json fields = Json::object();
    fields["billing_first_name"] = field("نام", "First name", true, "text", t("سارا", "Sara"));
    fields["billing_last_name"] = field("نام خانوادگی", "Last name", true, "text", "");
    fields["billing_country"] = field("کشور", "Country", true, "country", "IR");
    fields["billing_state"] = field("استان", "Province", true, "state", "THR");
    fields["billing_city"] = field("شهر", "City", true, "city", "tehran");
    fields["billing_address_1"] = field("نشانی", "Address", true, "text", t("خیابان بهار، پلاک ۱۲", "12 Spring Street"));
    fields["billing_postcode"] = field("کد پستی", "Postcode", true, "text", "1234567890");
    fields["billing_email"] = field("ایمیل", "E-mail", false, "email", "");
    Json words = {{"complete_info", t("اطلاعات گیرنده را کامل کنید", "Who receives the order?")},
                  {"save_info", t("ذخیره و ادامه", "Save and continue")},
                  {"province", t("استان", "Province")},
                  {"city", t("شهر", "City")},
                  {"postal_code", t("کد پستی", "Postcode")},
                  {"edit_info", t("ویرایش اطلاعات", "Edit the address")},
                  {"have_coupon", t("کد تخفیف دارید؟", "Have a coupon?")},
                  {"apply_coupon", t("اعمال کد", "Apply")}};
    // Left out on purpose: the built-in Persian texts stand in for the Persian shop.
    if (!Config::isFa()) {
        words["your_bill"] = "Your bill";
        words["products_total"] = "Products";
        words["shipping_cost"] = "Shipping";
        words["pay_with_wallet"] = "Pay part with the wallet";
        words["choose_payment"] = "Choose how to pay";
        words["coupon"] = "Coupon code";
        words["choose_shipping"] = "Choose how to ship";
        words["order_thankyou"] = "Thank you, your order is in.";
        words["go_to_orders"] = "Go to my orders";
    }
    // The cities are keyed by the state values listed under "states", THR and FRS, and
    // billing_state starts at THR with city "tehran" from that list.
    return {{"total_cart", "3,420,000"},
            {"states", Json::array({{{"label", t("تهران", "Tehran")}, {"value", "THR"}},
                                    {{"label", t("فارس", "Fars")}, {"value", "FRS"}}})},
            {"cities", {{"THR", Json::array({{{"label", t("تهران", "Tehran")}, {"value", "tehran"}}})},
                        {"FRS", Json::array({{{"label", t("شیراز", "Shiraz")}, {"value", "shiraz"}}})}}},
            {"words", words},
            {"wallet", "500,000"},
            {"gateways", Json::array({{{"key", "WC_VELORA_WALLET"}, {"title", t("کیف پول", "Wallet")}, {"icon", ""}},
                                      {{"key", "demo_bank"}, {"title", t("درگاه بانک نمونه", "Demo bank")}, {"icon", ""}},
                                      {{"key", "cod"}, {"title", t("پرداخت در محل", "Cash on delivery")}, {"icon", ""}}})},
            {"can_partial_payment_wallet_zent", true},
            {"fields", fields}};
}

Json userData()
{
    // The total equals the cart total plus the selected post option: 3,420,000 + 45,000 =
    // 3,465,000.
    return {{"options", Json::array({{{"id", "post"}, {"name", t("پست پیشتاز", "Express post")}, {"cost", "45,000"}},
                                     {{"id", "courier"}, {"name", t("پیک", "Courier")}, {"cost", "70,000"}}})},
            {"selected", "post"},
            {"total", "3,465,000"},
            {"info", {{"full_name", t("سارا کریمی", "Sara Karimi")}, {"state", "THR"}, {"city", t("تهران", "Tehran")},
                      {"postal_code", "1234567890"}, {"phone", "09120000000"}}},
            {"partial", t("تا ۵۰۰٬۰۰۰ تومان از کیف پول", "Up to 500,000 from your wallet")}};
}

Json order()
{
    return {{"id", 1042},
            {"date", t("۱۴۰۵/۰۹/۲۴", "2026-12-15")},
            {"total", "3,465,000"},
            {"status_t", t("در حال انجام", "Processing")},
            {"payment_method", t("پرداخت در محل", "Cash on delivery")}};
}

// Serves no routes, so any request gets the 404 default, then fills the checkout controller in
// place: user state cleared first, then the page, the user data and the shipping answer.
void checkoutReady()
{
    Shop::get().serve({});
    auto *c = &galleryRoot().checkout();
    c->clearUserState();
    c->applyPage(checkoutPage());
    c->applyUserData(userData());
    c->applyShipping(Json{{"total", "3,465,000"}, {"coupon", "OFF10"}, {"shipping", "45,000"}});
}

// Searches the window's item tree for an object of that name; the result is null when none
// matches.
QObject *find(QQuickWindow &window, const char *name)
{
    return findInItemTree(window.contentItem(), QLatin1String(name));
}

} // namespace

// Each scene names its picture, the screen to open and, where given, what to prepare before it
// opens, what to do on the open window and a wait in milliseconds.
static GalleryScenes checkoutScenes{
    {.name = QStringLiteral("checkout-cart-loading"),
     .screen = Screen::Cart,
     .prepare = [] { Shop::get().serve({{"/get_cart", Shop::pending()}}); }},
    {.name = QStringLiteral("checkout-cart-items"),
     .screen = Screen::Cart,
     .prepare = [] { Shop::get().serve({{"/get_cart", cartAnswer()}}); },
     .settleMs = 700},
    {.name = QStringLiteral("checkout-cart-empty"),
     .screen = Screen::Cart,
     .prepare = [] { Shop::get().serve({{"/get_cart", emptyAnswer()}}); },
     .settleMs = 700},
    {.name = QStringLiteral("checkout-cart-offline"),
     .screen = Screen::Cart,
     .prepare =
         [] {
             Shop::get().serve({});
             // Runs after serve, which sets reachability to true, so the cart opens unreachable.
             static_cast<FakeReachability &>(Platform::reachability()).reachable = false;
         },
     .settleMs = 500},
    {.name = QStringLiteral("checkout-form"),
     .screen = Screen::CheckoutForm,
     .prepare = [] { Shop::get().serve({{"/checkoutPage", checkoutPage()}}); },
     .settleMs = 700},
    {.name = QStringLiteral("checkout-form-missing"),
     .screen = Screen::CheckoutForm,
     .prepare = [] { Shop::get().serve({{"/checkoutPage", checkoutPage()}}); },
     .act =
         [](QQuickWindow &w) {
             // When the button is not found the scene goes on and shows the form untouched.
             if (QObject *button = find(w, "saveButton")) {
                 QMetaObject::invokeMethod(button, "clicked");
             }
         },
     .settleMs = 700},
    {.name = QStringLiteral("checkout-shipping"), .screen = Screen::Shipping, .prepare = checkoutReady},
    {.name = QStringLiteral("checkout-screen"),
     .screen = Screen::Checkout,
     .prepare = checkoutReady,
     .act =
         [](QQuickWindow &w) {
             // Picks the cash-on-delivery gateway, if its item is there, before the picture is
             // taken.
             if (QObject *gate = find(w, "gateway_cod")) {
                 QMetaObject::invokeMethod(gate, "clicked");
             }
         }},
    {.name = QStringLiteral("checkout-screen-busy"),
     .screen = Screen::Checkout,
     .prepare =
         [] {
             checkoutReady();
             // This second serve replaces the empty route set left by checkoutReady, so only the
             // coupon path hangs; the controller data applied earlier stays.
             Shop::get().serve({{"/checkoutApplyCoupon", Shop::pending()}});
         },
     .act =
         [](QQuickWindow &w) {
             // Applying the coupon starts a request that never answers, so the screen stays busy.
             if (QObject *apply = find(w, "applyCoupon")) {
                 QMetaObject::invokeMethod(apply, "clicked");
             }
         }},
    {.name = QStringLiteral("checkout-thankyou"),
     .prepare =
         [] {
             checkoutReady();
             // With no screen of its own the scene navigates itself, clearing the stack and
             // pushing the thank-you screen with the order turned into a QVariant.
             Navigator::instance()->clearAndPush(Screen::ThankYou,
                                                 {{QStringLiteral("order"), json::toVariant(order())}});
         }},
    {.name = QStringLiteral("checkout-orders"),
     .screen = Screen::Orders,
     .prepare =
         [] {
             Shop::get().serve({});
             // Two copies of the same order under "all" give the orders screen a list of two.
             galleryRoot().account().setOrders(Json{{"all", Json::array({order(), order()})}});
         }},
};
