// Limits and boundaries: password tries, one-time code requests, token lifetime, the top-up
// address, the Host header and the modes of the files the shop writes. Time moves by the shop's
// clock, never by sleeping.
#include "crypto.h"
#include "harness.h"
#include "shop_fixture.h"

#include <atomic>
#include <chrono>
#include <sys/stat.h>

using namespace testing;

namespace {

// A clock the test moves by hand, shared with the shop.
struct Clock {
    std::shared_ptr<std::atomic<std::time_t>> t = std::make_shared<std::atomic<std::time_t>>(1'800'000'000);
    void advance(std::time_t seconds) { *t += seconds; }
    shop::Options options() const
    {
        shop::Options o;
        o.clock = [t = t] { return t->load(); };
        return o;
    }
};

Reply sign_in_reply(ShopUnderTest &s, const std::string &user, const std::string &password)
{
    return s.api("/auth/check_pass", {{"username", user}, {"token_device", "value"}, {"password", password}, {"key", K}});
}

bool refused_with(const Reply &r, const char *error)
{
    return r.status == 200 && r.json["status"] == false && r.json["data"].is_null() && r.json["message"].is_string()
        && (error ? r.json.value("error", "") == error : !r.json.contains("error"));
}

Json splash_user(ShopUnderTest &s, const std::string &token)
{
    return s.api("/splash", {{"key", K}, {"token", token}, {"token_device", "value"}, {"android_version", ""}, {"model", ""}, {"app_ver", ""}})
        .json["data"]["user"];
}

Reply with_host(ShopUnderTest &s, const std::string &host, const std::string &path)
{
    httplib::Client cli("127.0.0.1", std::stoi(s.base().substr(s.base().rfind(':') + 1)));
    const httplib::Headers headers = {{"Host", host}};
    const std::string body = "key=" + K + "&token=is_null&token_device=value&android_version=&model=&app_ver=";
    auto r = path.rfind("/wp-json/", 0) == 0 ? cli.Post(path, headers, body, "application/x-www-form-urlencoded") : cli.Get(path, headers);
    REQUIRE(r);
    Reply out;
    out.status = r->status;
    out.body = r->body;
    out.json = Json::parse(r->body, nullptr, false);
    return out;
}

} // namespace

SHOP_TEST(safety_password_tries_wait_longer_each_time)
{
    Clock clock;
    ShopUnderTest s(clock.options());
    // An unknown account, a malformed number and a wrong password read the same.
    const Reply wrong = sign_in_reply(s, "09120000000", "wrong-1");
    CHECK(refused_with(wrong, nullptr));
    for (const char *who : {"09359999999", "12"}) {
        const Reply other = sign_in_reply(s, who, "demo1234");
        CHECK_MSG(refused_with(other, nullptr) && other.json["message"] == wrong.json["message"], who);
    }

    // Five failures in a row are free; the sixth makes the account wait 30 s, then 60 s, and the
    // right password does not get through while it waits.
    for (int i = 2; i <= 6; ++i)
        CHECK_MSG(refused_with(sign_in_reply(s, "09120000000", "wrong-" + std::to_string(i)), nullptr), std::to_string(i));
    const Reply waiting = sign_in_reply(s, "09120000000", "demo1234");
    CHECK(refused_with(waiting, "too_many_tries"));
    CHECK(waiting.json["message"].get<std::string>().find("30") != std::string::npos);
    clock.advance(31);
    CHECK(refused_with(sign_in_reply(s, "09120000000", "wrong-7"), nullptr));
    clock.advance(31);
    CHECK(refused_with(sign_in_reply(s, "09120000000", "demo1234"), "too_many_tries"));
    clock.advance(30);
    const Reply in = sign_in_reply(s, "09120000000", "demo1234");
    CHECK(in.json["data"]["user_code"].is_string());
    // Success clears the account's count.
    CHECK(refused_with(sign_in_reply(s, "09120000000", "wrong-8"), nullptr));
    CHECK(refused_with(sign_in_reply(s, "09120000000", "wrong-9"), nullptr));
}

SHOP_TEST(safety_password_tries_per_client)
{
    Clock clock;
    ShopUnderTest s(clock.options());
    // One failure each on many accounts: the client, not any account, runs out of tries.
    for (int i = 0; i < 21; ++i)
        CHECK_MSG(refused_with(sign_in_reply(s, "0935000" + std::to_string(1000 + i), "guess"), nullptr), std::to_string(i));
    CHECK(refused_with(sign_in_reply(s, "09120000000", "demo1234"), "too_many_tries"));
    clock.advance(31);
    CHECK(sign_in_reply(s, "09120000000", "demo1234").json["data"]["user_code"].is_string());
}

SHOP_TEST(safety_unknown_account_costs_a_hash)
{
    shop::Options o;
    o.pbkdf2Iterations = 300'000;
    ShopUnderTest s(o);
    auto fastest = [&](const std::string &user) {
        auto best = std::chrono::nanoseconds::max();
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            (void)sign_in_reply(s, user, "not-it");
            best = std::min(best, std::chrono::steady_clock::now() - start);
        }
        return std::chrono::duration<double>(best).count();
    };
    // Against the hash alone, not a known account's attempt: that one also writes its failure
    // count, whose disk wait on a busy machine says nothing about the hash.
    const std::string stored = shop::hash_password("some password", o.pbkdf2Iterations);
    auto best = std::chrono::nanoseconds::max();
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        (void)shop::verify_password("not-it", stored);
        best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    const double hash = std::chrono::duration<double>(best).count();
    const double unknown = fastest("09359999999");
    CHECK_MSG(unknown > hash / 2, "unknown " + std::to_string(unknown) + " s, one hash " + std::to_string(hash) + " s");
}

SHOP_TEST(safety_password_hashing_leaves_writes_free)
{
    shop::Options o;
    o.pbkdf2Iterations = 1'500'000;
    ShopUnderTest s(o);
    const std::string tok = s.sign_in();
    std::atomic<bool> done = false;
    double signIn = 0;
    std::thread slow([&] {
        const auto start = std::chrono::steady_clock::now();
        (void)sign_in_reply(s, "09120000000", "demo1234");
        signIn = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        done = true;
    });
    // Writes keep going while the password is hashed; none waits for it.
    double longest = 0;
    int writes = 0;
    while (!done || writes == 0) {
        const auto start = std::chrono::steady_clock::now();
        CHECK(s.api("/favorite", {{"token_device", "value"}, {"product_id", "101"}, {"key", K}, {"user_code", tok}}).status == 200);
        longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        ++writes;
    }
    slow.join();
    CHECK_MSG(longest < signIn / 2, "longest write " + std::to_string(longest) + " s beside a sign-in of " + std::to_string(signIn) + " s");
}

SHOP_TEST(safety_code_limits_per_client_and_day)
{
    {
        Clock clock;
        ShopUnderTest s(clock.options());
        auto send = [&](const std::string &number) { return s.api("/auth/resendCode", {{"username", number}, {"key", K}}); };
        // One number a day: five in an hour, ten in a day.
        for (int hour = 0; hour < 2; ++hour) {
            for (int i = 0; i < 5; ++i)
                CHECK_MSG(send("09121112233").json["data"].is_object(), "hour " + std::to_string(hour));
            clock.advance(3601);
        }
        const int lines = s.outbox_lines();
        CHECK(refused_with(send("09121112233"), nullptr));
        CHECK_EQ(s.outbox_lines(), lines);
        clock.advance(86400);
        CHECK(send("09121112233").json["data"].is_object());
    }
    {
        Clock clock;
        ShopUnderTest s(clock.options());
        auto send = [&](int i) { return s.api("/auth/resendCode", {{"username", "0935100" + std::to_string(1000 + i)}, {"key", K}}); };
        // One client, many numbers: twenty an hour.
        for (int i = 0; i < 20; ++i)
            CHECK_MSG(send(i).json["data"].is_object(), std::to_string(i));
        CHECK(refused_with(send(20), nullptr));
        CHECK_EQ(s.outbox_lines(), 20);
        // ...and sixty a day, however they are spread over the hours.
        int sent = 20;
        for (int hour = 1; hour < 4; ++hour) {
            clock.advance(3601);
            for (int i = 0; i < 20; ++i)
                sent += send(100 * hour + i).json["data"].is_object() ? 1 : 0;
        }
        CHECK_EQ(sent, 60);
        CHECK_EQ(s.outbox_lines(), 60);
    }
}

SHOP_TEST(safety_tokens_expire_and_can_be_revoked)
{
    Clock clock;
    ShopUnderTest s(clock.options());
    const std::string a = s.sign_in();
    clock.advance(29 * 86400);
    const std::string b = s.sign_in();
    CHECK(!splash_user(s, a).empty());
    clock.advance(86400 + 1); // a is 30 days old now
    CHECK(splash_user(s, a).empty());
    CHECK(!splash_user(s, b).empty());

    // Signing out ends that token at once and no other.
    const std::string c = s.sign_in();
    const Reply out = s.api("/auth/logout", {{"key", K}, {"user_code", c}});
    CHECK(out.status == 200 && out.json["data"] == true);
    CHECK(splash_user(s, c).empty());
    CHECK(!splash_user(s, b).empty());
    CHECK(s.api("/auth/logout", {{"key", K}, {"user_code", c}}).json["data"] == false);
}

SHOP_TEST(safety_top_up_address_carries_a_one_use_ticket)
{
    Clock clock;
    ShopUnderTest s(clock.options());
    const std::string tok = s.sign_in();
    auto top_up = [&] {
        const Reply r = s.api("/wallet/add", {{"keyApi", K}, {"user_code", tok}, {"credit_velora_wallet", "20000"}, {"token_device", "value"}});
        REQUIRE(r.status == 200);
        return r.json["data"]["url"].get<std::string>().substr(s.base().size());
    };
    const std::string path = top_up();
    CHECK(path.rfind("/ecfe2ce7a0bf9c04af07309560181b47?tok=", 0) == 0);
    CHECK(path.find(tok) == std::string::npos);
    const Reply page = s.get(path);
    CHECK(page.status == 200 && page.body.find("20,000") != std::string::npos);
    CHECK(page.body.find(tok) == std::string::npos); // nor is it in the page's form
    CHECK_EQ(s.get(path).status, 401);                // used up
    // A ticket that waited too long is refused.
    const std::string late = top_up();
    clock.advance(16 * 60);
    CHECK_EQ(s.get(late).status, 401);
    // The app's own web checkout address, with the user token, keeps working.
    CHECK_EQ(s.get("/ecfe2ce7a0bf9c04af07309560181b47?tok=" + tok).status, 200);
}

SHOP_TEST(safety_host_header_is_never_trusted)
{
    ShopUnderTest s;
    const std::string port = s.base().substr(s.base().rfind(':') + 1);
    const std::string ns = "/wp-json/zentaro_app/splash";
    // Loopback names for this port are answered, and the addresses sent come from the bind address.
    for (const std::string &host : std::vector<std::string>{"127.0.0.1:" + port, "localhost:" + port, "LocalHost:" + port, "[::1]:" + port}) {
        const Reply r = with_host(s, host, ns);
        CHECK_MSG(r.status == 200, host);
        CHECK_MSG(r.json["data"]["app"]["app_link"] == s.base() + "/app", host);
    }
    // Any other host, or another port, is refused everywhere.
    for (const std::string &host : std::vector<std::string>{"evil.example", "evil.example:" + port, "127.0.0.1:1", "localhost", ""}) {
        const Reply api = with_host(s, host, ns);
        CHECK_MSG(api.status == 421 && api.json["error"] == "bad_host", host);
        CHECK_MSG(with_host(s, host, "/img/ui/avatar.svg").status == 421, host);
        CHECK_MSG(with_host(s, host, "/c/orvanta-demo").status == 421, host);
    }

    // A public base names the shop in every address and is answered as a host.
    shop::Options o;
    o.publicBase = "https://Shop.Example";
    ShopUnderTest p(o);
    for (const std::string &host : std::vector<std::string>{"shop.example", "shop.example:443", "localhost:" + p.base().substr(p.base().rfind(':') + 1)}) {
        const Reply r = with_host(p, host, ns);
        CHECK_MSG(r.status == 200 && r.json["data"]["app"]["app_link"] == "https://Shop.Example/app", host);
    }
    CHECK_EQ(with_host(p, "shop.example:8443", ns).status, 421);
}

SHOP_TEST(safety_files_are_private)
{
    struct Umask {
        mode_t before = umask(022);
        ~Umask() { umask(before); }
    } umask022;
    {
        ShopUnderTest s;
        (void)s.sign_in();
        REQUIRE(s.api("/auth/resendCode", {{"username", "09121112233"}, {"key", K}}).status == 200);
        for (const char *name : {"shop.sqlite", "shop.sqlite-wal", "shop.sqlite-shm", "sms-outbox.txt"}) {
            struct stat st {};
            REQUIRE(stat((s.dir() + "/" + name).c_str(), &st) == 0);
            CHECK_MSG((st.st_mode & 0777) == 0600, name);
        }
    }
}
