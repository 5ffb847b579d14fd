// Accounts: password sign-in, one-time codes from the outbox, both registrations, recovery and the profile.
#include "crypto.h"
#include "harness.h"
#include "shop_fixture.h"

using namespace testing;

namespace {

Reply call(ShopUnderTest &s, const std::string &path, Fields f)
{
    f.emplace_back("key", K);
    return s.api(path, f);
}

Json splash_user(ShopUnderTest &s, const std::string &token)
{
    return s.api("/splash", {{"key", K}, {"token", token}, {"token_device", "value"}, {"android_version", ""}, {"model", ""}, {"app_ver", ""}})
        .json["data"]["user"];
}

bool refused(const Reply &r) { return r.status == 200 && r.json["data"].is_null() && r.json["message"].is_string(); }

} // namespace

SHOP_TEST(auth_password_sign_in)
{
    ShopUnderTest s;
    const Reply known = call(s, "/auth/checkUser", {{"username", "09120000000"}});
    CHECK(known.json["data"]["page"] == "password" && known.json["method"] == "login");
    const Reply unknown = call(s, "/auth/checkUser", {{"username", "9351234567"}});
    CHECK(unknown.json["data"]["page"] == "register" && unknown.json["method"] == "register");
    CHECK(refused(call(s, "/auth/checkUser", {{"username", "12345"}})));

    const std::string before = s.fingerprint();
    CHECK(refused(call(s, "/auth/check_pass", {{"username", "09120000000"}, {"token_device", "value"}, {"password", "wrong-one"}})));
    CHECK(refused(call(s, "/auth/check_pass", {{"username", "09359999999"}, {"token_device", "value"}, {"password", "demo1234"}})));
    CHECK(s.fingerprint() == before);

    const std::string a = s.sign_in();
    const std::string b = s.sign_in("۰۹۱۲۰۰۰۰۰۰۰"); // typed with Persian digits
    CHECK(a.size() == 64 && a != b);
    // Only a hash of each token is stored.
    CHECK_EQ(s.scalar("SELECT COUNT(*) FROM tokens WHERE hash = '" + a + "'"), 0);
    CHECK_EQ(s.scalar("SELECT COUNT(*) FROM tokens WHERE hash = '" + shop::sha256_hex(a) + "'"), 1);
    const Json user = splash_user(s, a);
    CHECK(user["username"] == "09120000000" && user["role"][0] == "customer" && user["billing_phone"] == "09120000000");
    CHECK(splash_user(s, "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef").empty());
}

SHOP_TEST(auth_sms_registration_with_referral)
{
    ShopUnderTest s;
    const std::string number = "09351234567";
    const Reply sent = call(s, "/auth/resendCode", {{"username", "+989351234567"}});
    REQUIRE(sent.status == 200 && sent.json["data"].is_object());
    CHECK(sent.json["data"]["h"] == "0" && sent.json["data"]["i"] == "2" && sent.json["data"]["s"] == "0");
    const std::string code = s.last_code(number);
    REQUIRE(code.size() == 5);
    const Fields base = {{"username", number}, {"password", "sara-1234"}, {"display", "سارا"}, {"token_device", "value"}};
    auto reg = [&](const std::string &c, const std::string &referral) {
        Fields f = base;
        f.emplace_back("code", c);
        f.emplace_back("referral_code", referral);
        return call(s, "/auth/reg_sms", f);
    };
    CHECK(refused(reg(code == "00000" ? "11111" : "00000", "NIKA50")));
    CHECK(refused(reg(code, "NO-SUCH-CODE")));
    const Reply ok = reg(code, "nika50");
    REQUIRE(ok.status == 200 && ok.json["data"].is_object());
    const std::string token = ok.json["data"]["user_code"];
    CHECK(ok.json["data"]["user"]["display_name"] == "سارا");
    CHECK(refused(reg(code, ""))); // the number is taken and the code is spent
    CHECK(refused(call(s, "/auth/aut_onetime_code", {{"username", number}, {"code", code}, {"token_device", "value"}, {"displayName", "null"}, {"referral_code", "null"}})));
    // Both sides of the referral got their gift; the new shopper can sign in with the password.
    CHECK_EQ(s.scalar("SELECT wallet FROM users WHERE username = '09351234567'"), 50000);
    CHECK_EQ(s.scalar("SELECT wallet FROM users WHERE id = 2"), 550000);
    CHECK(s.sign_in(number, "sara-1234").size() == 64);
    CHECK(splash_user(s, token)["username"] == number);
}

SHOP_TEST(auth_code_attempts_expiry_and_rate)
{
    ShopUnderTest s;
    const std::string number = "09121112233";
    auto send = [&] { return call(s, "/auth/resendCode", {{"username", number}}); };
    auto login = [&](const std::string &c) {
        return call(s, "/auth/aut_onetime_code", {{"username", number}, {"code", c}, {"token_device", "value"}, {"displayName", ""}, {"referral_code", ""}});
    };
    // Five wrong guesses use the code up, even for the right digits afterwards.
    REQUIRE(send().status == 200);
    const std::string first = s.last_code(number);
    const std::string wrong = first == "12345" ? "54321" : "12345";
    for (int i = 0; i < 5; ++i)
        CHECK(refused(login(wrong)));
    CHECK(refused(login(first)));

    // A new code replaces the old one; an expired code is refused.
    REQUIRE(send().status == 200);
    const std::string second = s.last_code(number);
    REQUIRE(send().status == 200);
    const std::string third = s.last_code(number);
    if (second != third)
        CHECK(refused(login(second)));
    s.sql("UPDATE codes SET expires_at = 0");
    CHECK(refused(login(third)));
    REQUIRE(send().status == 200);
    const Reply in = login(s.last_code(number));
    CHECK(in.status == 200 && in.json["data"]["user_code"].is_string()); // an unknown number registers by code

    // Five codes an hour per number; the sixth is refused and nothing is sent.
    REQUIRE(send().json["data"].is_object()); // the fifth
    const int lines = s.outbox_lines();
    CHECK(refused(send()));
    CHECK_EQ(s.outbox_lines(), lines);
}

SHOP_TEST(auth_recovery_revokes_old_sessions)
{
    ShopUnderTest s;
    const std::string old = s.sign_in();
    CHECK(refused(call(s, "/auth/recovery_code", {{"username", "09350000001"}})));
    const Reply sent = call(s, "/auth/recovery_code", {{"username", "09120000000"}});
    REQUIRE(sent.status == 200 && sent.json["data"]["i"] == "2");
    const std::string code = s.last_code("09120000000");
    auto reset = [&](const std::string &c, const std::string &pass) {
        return call(s, "/auth/resetPass", {{"username", "09120000000"}, {"code", c}, {"password", pass}});
    };
    CHECK(refused(reset(code, "123"))); // too short; the code stays usable
    const Reply ok = reset(code, "new-secret-9");
    REQUIRE(ok.status == 200 && ok.json["data"]["user_code"].is_string());
    CHECK(splash_user(s, old).empty());
    CHECK(!splash_user(s, ok.json["data"]["user_code"].get<std::string>()).empty());
    CHECK(refused(call(s, "/auth/check_pass", {{"username", "09120000000"}, {"token_device", "value"}, {"password", "demo1234"}})));
    CHECK(s.sign_in("09120000000", "new-secret-9").size() == 64);
}

SHOP_TEST(auth_one_time_code_mode)
{
    shop::Options o;
    o.auth = shop::AuthMode::Otp;
    ShopUnderTest s(o);
    const Json auth = s.api("/splash", {{"key", K}, {"token", "is_null"}, {"token_device", "value"}, {"android_version", ""}, {"model", ""}, {"app_ver", ""}})
                          .json["data"]["auth"];
    CHECK(auth["is_sms_reg"].get<bool>() && auth["is_on_time"].get<bool>());

    const Reply fresh = call(s, "/auth/checkUser", {{"username", "09127778899"}});
    REQUIRE(fresh.status == 200);
    CHECK(fresh.json["method"] == "register" && fresh.json["data"]["s"] == "0");
    const Reply reg = call(s, "/auth/aut_onetime_code", {{"username", "09127778899"}, {"code", s.last_code("09127778899")}, {"token_device", "value"},
                                                         {"displayName", "کیان"}, {"referral_code", ""}});
    CHECK(reg.json["data"]["user"]["display_name"] == "کیان");

    const Reply known = call(s, "/auth/checkUser", {{"username", "09120000000"}});
    CHECK(known.json["method"] == "login");
    const Reply in = call(s, "/auth/aut_onetime_code", {{"username", "09120000000"}, {"code", s.last_code("09120000000")}, {"token_device", "value"},
                                                        {"displayName", "null"}, {"referral_code", "null"}});
    CHECK(in.json["data"]["user"]["id"] == 2);
}

SHOP_TEST(auth_plain_user_names)
{
    shop::Options o;
    o.auth = shop::AuthMode::Plain;
    ShopUnderTest s(o);
    auto reg = [&](const std::string &user, const std::string &pass, const std::string &display) {
        return call(s, "/auth/reg", {{"username", user}, {"password", pass}, {"display", display}, {"token_device", "value"}, {"referral_code", ""}});
    };
    const Reply ok = reg("Ali.Rezaei", "secret12", "علی");
    REQUIRE(ok.status == 200 && ok.json["data"].is_object());
    CHECK(ok.json["data"]["user"]["username"] == "ali.rezaei");
    CHECK(refused(reg("ali.rezaei", "secret12", "علی")));
    CHECK(refused(reg("bad name!", "secret12", "x")));
    CHECK(refused(reg("mina", "123", "مینا")));
    CHECK(refused(reg("mina", "secret12", "")));
    CHECK(refused(call(s, "/auth/reg_sms", {{"username", "09351112222"}, {"password", "secret12"}, {"display", "x"}, {"token_device", "value"}, {"code", "12345"}, {"referral_code", ""}})));
    CHECK(s.sign_in("demo@orvanta.test", "demo1234").size() == 64); // e-mail works as the identifier
    CHECK(call(s, "/auth/checkUser", {{"username", "ali.rezaei"}}).json["data"]["page"] == "password");
}

SHOP_TEST(auth_profile_and_picture)
{
    ShopUnderTest s;
    const std::string tok = s.sign_in();
    const std::string other = s.sign_in();
    auto fields = [&](const std::string &pass, const std::string &repeat, const std::string &email) {
        return Fields{{"token_device", "value"}, {"l_name", "فراهانی"}, {"f_name", "نیکا"}, {"email", email}, {"phone", "09120000000"},
                      {"password", pass}, {"d_name", "نیکا ف."}, {"r_pass", repeat}, {"user_code", tok}, {"key", K}};
    };
    const std::string before = s.fingerprint();
    CHECK(refused(s.api("/auth/saveProfile", fields("abcdef", "abcdeg", "demo@orvanta.test"))));
    CHECK(refused(s.api("/auth/saveProfile", fields("", "", "not-an-email"))));
    CHECK(refused(s.multipart("/auth/saveProfile", fields("", "", "demo@orvanta.test"), "updoc", "a.png", "this is no picture")));
    CHECK(s.fingerprint() == before);

    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR-rest-of-a-tiny-picture", 37);
    const Reply saved = s.multipart("/auth/saveProfile", fields("brand-new-1", "brand-new-1", "nika@example.org"), "updoc", "me.png", png);
    REQUIRE(saved.status == 200 && saved.json["data"].is_object());
    const Json &user = saved.json["data"]["user"];
    CHECK(user["display_name"] == "نیکا ف." && user["billing_email"] == "nika@example.org");
    const std::string avatar = user["avatar"];
    REQUIRE(avatar.rfind(s.base(), 0) == 0);
    const Reply picture = s.get(avatar.substr(s.base().size()));
    CHECK(picture.status == 200 && picture.contentType == "image/png" && picture.body == png);
    // A new password keeps this session and ends the others.
    CHECK(!splash_user(s, tok).empty());
    CHECK(splash_user(s, other).empty());
    // A plain form without a picture works too and keeps the picture.
    const Reply plain = s.api("/auth/saveProfile", fields("", "", "nika@example.org"));
    CHECK(plain.json["data"]["user"]["avatar"] == avatar);
    CHECK(refused(s.api("/auth/saveProfile", {{"token_device", "value"}, {"l_name", ""}, {"f_name", ""}, {"email", ""}, {"phone", ""},
                                              {"password", ""}, {"d_name", ""}, {"r_pass", ""}, {"user_code", "is_null"}, {"key", K}})));
}

SHOP_TEST(auth_switches_close_registration_and_shape_the_fields)
{
    shop::Options o;
    o.auth = shop::AuthMode::Otp;
    o.disRegister = true;
    o.displayName = shop::DisplayName::Required;
    o.referral = false;
    ShopUnderTest s(o);
    const Json auth = s.api("/splash", {{"key", K}, {"token", "is_null"}, {"token_device", "value"}, {"android_version", ""}, {"model", ""}, {"app_ver", ""}})
                          .json["data"]["auth"];
    CHECK(auth["dis_register"].get<bool>() && auth["is_displayname_required"].get<bool>() && auth["add_displayname_field"].get<bool>());
    CHECK(!auth["activate_referral_code"].get<bool>());

    // Closed: an unknown number gets no code and cannot register by any path.
    const std::string before = s.fingerprint();
    CHECK(refused(call(s, "/auth/checkUser", {{"username", "09127778899"}})));
    CHECK(s.last_code("09127778899").empty());
    CHECK(refused(call(s, "/auth/aut_onetime_code", {{"username", "09127778899"}, {"code", "12345"}, {"token_device", "value"},
                                                     {"displayName", "کیان"}, {"referral_code", ""}})));
    CHECK(s.fingerprint() == before);
    // A known number still signs in, with the placeholders the code screen sends.
    REQUIRE(call(s, "/auth/checkUser", {{"username", "09120000000"}}).json["method"] == "login");
    const Reply in = call(s, "/auth/aut_onetime_code", {{"username", "09120000000"}, {"code", s.last_code("09120000000")},
                                                        {"token_device", "value"}, {"displayName", "null"}, {"referral_code", "null"}});
    CHECK(in.json["data"]["user_code"].is_string());

    // Open again, a required display name is enforced on code registration.
    shop::Options open = o;
    open.disRegister = false;
    ShopUnderTest t(open);
    REQUIRE(call(t, "/auth/checkUser", {{"username", "09127778899"}}).status == 200);
    const std::string code = t.last_code("09127778899");
    CHECK(refused(call(t, "/auth/aut_onetime_code", {{"username", "09127778899"}, {"code", code}, {"token_device", "value"},
                                                     {"displayName", ""}, {"referral_code", ""}})));
    // The referral code is ignored where the shop takes none: an unknown one does not refuse.
    const Reply reg = call(t, "/auth/aut_onetime_code", {{"username", "09127778899"}, {"code", code}, {"token_device", "value"},
                                                         {"displayName", "کیان"}, {"referral_code", "NOPE"}});
    CHECK(reg.json["data"]["user"]["display_name"] == "کیان");
}
