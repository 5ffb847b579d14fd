// Faults acted out on demand (--fault): each kind against a real order, whether the order is still
// placed, and that hanging answers neither starve the shop nor hold up its stop.
#include "harness.h"
#include "options.h"
#include "shop_fixture.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace testing;

namespace {

using Clock = std::chrono::steady_clock;

// Turns each spec into a "--fault SPEC" pair and runs the real option parser on them. The test
// fails unless parsing yields Options rather than an error text. The specs stay in the given
// order, which the tests rely on when they index the resulting faults.
shop::Options with_faults(const std::vector<std::string> &specs)
{
    std::vector<std::string> args;
    for (const auto &spec : specs) {
        args.emplace_back("--fault");
        args.push_back(spec);
    }
    auto parsed = shop::parse_options(args);
    REQUIRE(std::holds_alternative<shop::Options>(parsed.value));
    return std::get<shop::Options>(parsed.value);
}

// A POST that may get no answer at all, with a client time-out.
httplib::Result post(ShopUnderTest &s, const std::string &path, const std::string &body, int timeoutMs)
{
    httplib::Client cli(s.base());
    // The read time-out caps how long a hanging fault can block the caller. A hang or a reset then
    // gives an empty Result, and its error() tells the two apart.
    cli.set_read_timeout(std::chrono::milliseconds(timeoutMs));
    // The path is appended to the API namespace, so callers pass endpoint paths such as
    // "/checkout".
    return cli.Post(shop::kApiNamespace + path, body, "application/x-www-form-urlencoded");
}

long ms_since(Clock::time_point start)
{
    // Whole milliseconds, truncated toward zero.
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

// Signs in and fills the cart and the billing details; returns the token.
std::string ready_to_order(ShopUnderTest &s)
{
    const std::string tok = s.sign_in();
    // This leaves exactly one cart row. The checkout test expects that row to survive a failed
    // order and to be gone after a placed one.
    REQUIRE(s.api("/cart/update", {{"token_device", "value"}, {"product_id", "118"}, {"key", K}, {"user_code", tok}, {"quantity", "1"},
                                   {"selectedAttr", ""}}).status == 200);
    // The billing details go as a JSON array of key/value objects, serialized into the single
    // paymentFields form field.
    Json billing = Json::array();
    for (const auto &[k, v] : std::vector<std::pair<std::string, std::string>>{
             {"billing_first_name", "نیکا"}, {"billing_last_name", "فراهانی"}, {"billing_state", "THR"}, {"billing_city", "tehran"},
             {"billing_address_1", "خیابان بهار ۱۲"}, {"billing_postcode", "1563914471"}, {"billing_phone", "09120000000"}})
        billing.push_back({{"key", k}, {"value", v}});
    REQUIRE(s.api("/checkoutUserData", {{"user_code", tok}, {"key", K}, {"token_device", "value"}, {"paymentFields", billing.dump()}})
                .status == 200);
    return tok;
}

bool categories_answer(ShopUnderTest &s)
{
    // A guest request to an endpoint the fault does not touch, used as a probe that the shop still
    // serves.
    return s.api("/categories", {{"key", K}, {"token_device", "value"}, {"user_code", "is_null"}}).status == 200;
}

} // namespace

SHOP_TEST(faults_each_kind_on_the_order)
{
    // The time-out must exceed the slow:300 delay so that answer still arrives. It is also the
    // least time the hang row must take.
    constexpr int kTimeoutMs = 800;
    const struct {
        const char *kind;
        bool placed; // the order exists afterwards
    } rows[] = {{"500", false}, {"html", true}, {"truncated", true}, {"reset", true}, {"hang", true}, {"slow:300", true}};
    for (const auto &row : rows) {
        const std::string kind = row.kind;
        // Each kind gets a fresh shop, so the counts and the cart start from the same state, and
        // the fault is set on /checkout alone.
        ShopUnderTest s(with_faults({"/checkout=" + kind}));
        const std::string tok = ready_to_order(s);
        // The order count is taken just before the POST, so the later check compares against this
        // baseline.
        const auto orders = s.scalar("SELECT COUNT(*) FROM orders");
        const auto start = Clock::now();
        const auto r = post(s, "/checkout", "user_code=" + tok + "&key=" + K + "&token_device=value&gateway=cod", kTimeoutMs);
        const long ms = ms_since(start);
        // With exceptions off, a bad body gives a discarded value instead of throwing. So json is
        // false for no answer, HTML or a cut-off body.
        const bool json = r && !Json::parse(r->body, nullptr, false).is_discarded();
        if (kind == "500") {
            CHECK_MSG(r && r->status == 500 && json, kind);
        } else if (kind == "html") {
            // rfind(prefix, 0) == 0 is a starts-with test, so a Content-Type with a charset suffix
            // still passes.
            CHECK_MSG(r && r->status == 200 && r->get_header_value("Content-Type").rfind("text/html", 0) == 0, kind);
            CHECK_MSG(r && r->body.find("<html>") != std::string::npos && !json, kind);
        } else if (kind == "truncated") {
            // The real answer's beginning, cut off.
            CHECK_MSG(r && r->status == 200 && r->body.rfind("{\"status\":true", 0) == 0 && !json, kind);
        } else if (kind == "reset") {
            // A reset shows up as a read error before the time-out. A hang, by contrast, only ends
            // when the client gives up at kTimeoutMs.
            CHECK_MSG(!r && r.error() == httplib::Error::Read && ms < kTimeoutMs, kind + " after " + std::to_string(ms) + " ms");
        } else if (kind == "hang") {
            CHECK_MSG(!r && ms >= kTimeoutMs, kind + " after " + std::to_string(ms) + " ms");
        } else {
            // The slow kind still sends a proper JSON answer, just no sooner than its 300 ms
            // delay.
            CHECK_MSG(r && r->status == 200 && json && ms >= 300, kind + " after " + std::to_string(ms) + " ms");
        }
        CHECK_MSG(s.scalar("SELECT COUNT(*) FROM orders") == orders + (row.placed ? 1 : 0), kind + ": orders");
        // The cart's one row is gone exactly when the order was placed.
        CHECK_MSG(s.scalar("SELECT COUNT(*) FROM cart_items") == (row.placed ? 0 : 1), kind + ": cart");
        CHECK_MSG(categories_answer(s), kind + ": the shop goes on answering");
    }
}

SHOP_TEST(faults_hanging_answers_spare_the_rest)
{
    // The shop is held by unique_ptr so the test can destroy it, and so stop the server, while the
    // clients are still waiting.
    auto s = std::make_unique<ShopUnderTest>(with_faults({"/wp-json/zentaro_app/splash=hang"}));
    // More hanging requests than the fixture's 8 workers.
    std::atomic<int> answered{0}, dropped{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < 12; ++i)
        clients.emplace_back([&] {
            // A 60 s time-out outlasts the test, so a client ends only when the server drops its
            // connection. An empty Result counts as dropped.
            const auto r = post(*s, "/splash", "key=" + K + "&token=is_null&token_device=value&android_version=&model=&app_ver=", 60000);
            (r ? answered : dropped)++;
        });
    // The pause gives the twelve requests time to reach the server and hang before the probe is
    // sent.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    auto start = Clock::now();
    const auto other = post(*s, "/categories", "key=" + K + "&token_device=value&user_code=is_null", 3000);
    CHECK(other && other->status == 200);
    // The probe must answer quickly even though more requests hang than there are workers.
    CHECK(ms_since(start) < 2000);
    // None of the hanging requests has ended before the shop is stopped.
    CHECK_EQ(answered.load() + dropped.load(), 0);

    start = Clock::now();
    s.reset(); // stops the server while twelve answers hang
    CHECK(ms_since(start) < 2000);
    for (auto &c : clients)
        c.join();
    CHECK_EQ(answered.load(), 0);
    // Every one of the twelve clients ends with no answer once the server is gone.
    CHECK_EQ(dropped.load(), 12);
}

// "KIND*N": the first N requests misbehave, then the shop recovers, as a retry finds it.
SHOP_TEST(faults_that_pass)
{
    // "500*2" makes the first two categories requests fail, and the third and later ones succeed.
    ShopUnderTest s(with_faults({"/categories=500*2"}));
    CHECK(!categories_answer(s));
    CHECK(!categories_answer(s));
    CHECK(categories_answer(s));
    CHECK(categories_answer(s));
}

SHOP_TEST(faults_command_line)
{
    const auto o = with_faults({"/checkout=html", "/wp-json/zentaro_app/splash=slow:3000", "/ticket/replies=truncated",
                                "/tickets=reset*3"});
    // The order of the specs is kept, so index 0 is "/checkout", 1 the splash path, 2 the replies
    // path and 3 the tickets path.
    REQUIRE(o.faults.size() == 4);
    CHECK(o.faults[3].kind == shop::FaultKind::Reset && o.faults[3].times == 3);
    // Without "*N" the count is 0, and such a fault hits every request, as the hang test's twelve
    // requests show.
    CHECK(o.faults[0].times == 0);
    CHECK(o.faults[0].path == "/checkout" && o.faults[0].kind == shop::FaultKind::Html);
    // The full namespaced path is stored as the short "/splash", so both spellings name the same
    // endpoint.
    CHECK(o.faults[1].path == "/splash" && o.faults[1].kind == shop::FaultKind::Slow && o.faults[1].delayMs == 3000);
    CHECK(o.faults[2].path == "/ticket/replies" && o.faults[2].kind == shop::FaultKind::Truncated);

    // Each entry must be refused with a message that starts with "--fault". The cases are: no "=",
    // no leading slash, an unknown kind, a slow delay that is empty, negative or too large, an
    // empty path or the bare namespace, two faults on one endpoint, and a "*" count that is empty,
    // zero or has no kind.
    const std::vector<std::vector<std::string>> bad = {
        {"--fault", "/checkout"},          {"--fault", "checkout=html"},       {"--fault", "/checkout=boom"},
        {"--fault", "/checkout=slow:"},    {"--fault", "/checkout=slow:-5"},   {"--fault", "/checkout=slow:700000"},
        {"--fault", "=500"},               {"--fault", "/wp-json/zentaro_app/=500"},
        {"--fault", "/checkout=500", "--fault", "/wp-json/zentaro_app/checkout=hang"}, // one fault per endpoint
        {"--fault", "/checkout=500*"},     {"--fault", "/checkout=500*0"},     {"--fault", "/checkout=*3"},
    };
    for (const auto &args : bad) {
        const auto parsed = shop::parse_options(args);
        const auto *text = std::get_if<std::string>(&parsed.value);
        // args.back() labels the failing case in the message.
        CHECK_MSG(text && text->rfind("--fault", 0) == 0, args.back());
    }

    // A path that is no endpoint stops the server before it serves (or touches its database).
    auto typo = with_faults({"/chekout=html"});
    // The database path does not exist, so the test only passes if the unknown endpoint is
    // rejected by the HttpServer constructor, by a runtime_error naming "--fault /chekout".
    typo.db = "/nonexistent/shop.sqlite";
    typo.pbkdf2Iterations = 1000;
    shop::Shop shop(typo);
    try {
        shop::HttpServer server(shop);
        // This is reached only if the constructor did not throw. A negated string literal is
        // false, so the check fails and shows that text.
        CHECK(!"a fault on an unknown path was accepted");
    } catch (const std::runtime_error &e) {
        CHECK(std::string(e.what()).find("--fault /chekout") != std::string::npos);
    }
}
