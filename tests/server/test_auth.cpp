// Accounts: password sign-in, one-time codes from the outbox, both registrations, recovery and the profile.
#include "crypto.h"
#include "harness.h"
#include "shop_fixture.h"

#include <cstdio>
#include <jpeglib.h>
#include <zlib.h>

using namespace testing;

namespace {

// Pictures written here by hand (zlib for the compressed data, libjpeg's encoder for JPEG), so that
// the fixtures do not come from the decoder under test.
std::string be32(std::uint32_t v)
{
    // Packs v into four bytes, most significant first, the byte order PNG uses for lengths, sizes
    // and checksums; for example 0x01020304 gives "\x01\x02\x03\x04".
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// Builds one PNG chunk: the 4-byte length of the data alone, then the type, the data and a CRC-32
// taken over type and data together, but not over the length.
std::string png_chunk(const std::string &type, const std::string &data)
{
    // The type is joined to the data here because the CRC below must cover both in this order.
    const std::string body = type + data;
    return be32(static_cast<std::uint32_t>(data.size())) + body
        + be32(static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef *>(body.data()), static_cast<uInt>(body.size()))));
}

// An RGB picture w × h; `extra` chunks go before the pixel data.
std::string make_png(std::uint32_t w, std::uint32_t h, const std::string &extra = {})
{
    // Raw scanlines: each row is one filter byte followed by w RGB triples, so an 8 × 8 picture
    // takes 8 × (1 + 24) = 200 bytes before compression.
    std::string raw;
    for (std::uint32_t y = 0; y < h; ++y) {
        // Filter byte 0 means the row's bytes are stored as they are.
        raw.push_back('\0'); // no filter
        for (std::uint32_t x = 0; x < w; ++x)
            raw += {static_cast<char>(x * 5), static_cast<char>(y * 7), static_cast<char>(0x80)};
    }
    // compressBound gives the largest size compress can need; compress then writes the real size
    // back into size, and resize trims the buffer to it.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef *>(packed.data()), &size, reinterpret_cast<const Bytef *>(raw.data()), static_cast<uLong>(raw.size()));
    packed.resize(size);
    // IHDR data: width, height, then bit depth 8, colour type 2 (truecolour RGB) and zero
    // compression, filter and interlace methods, 13 bytes in all.
    const std::string ihdr = be32(w) + be32(h) + std::string("\x08\x02\x00\x00\x00", 5);
    // Chunk order is signature, IHDR, any extra chunks, IDAT, IEND, so the extra chunks always sit
    // between the header and the pixel data.
    return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", ihdr) + extra + png_chunk("IDAT", packed) + png_chunk("IEND", "");
}

// Encodes a w × h RGB picture with libjpeg into memory; red follows the column (x * 4), green the
// row (row * 4), and blue is fixed at 0x40.
std::string make_jpeg(int w, int h)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The standard error manager is attached before jpeg_create_compress, as libjpeg requires.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates the output buffer itself and sets buffer and size only when
    // compression finishes.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    // Image size, component count and colour space are set before jpeg_set_defaults, because the
    // defaults it picks depend on in_color_space.
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // One scanline of w RGB triples, refilled for each row.
    std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < w; ++x) {
            row[static_cast<size_t>(x) * 3] = static_cast<unsigned char>(x * 4);
            // next_scanline is the index of the row about to be written, so it serves as y.
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>(cinfo.next_scanline * 4);
            row[static_cast<size_t>(x) * 3 + 2] = 0x40;
        }
        // jpeg_write_scanlines takes an array of row pointers; one row is passed per call.
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // The bytes are copied out after the compressor is destroyed; the buffer came from
    // jpeg_mem_dest and is released with free.
    std::string out(reinterpret_cast<const char *>(buffer), size);
    std::free(buffer);
    return out;
}

// Width and height from a PNG's header or a baseline JPEG's frame; {0, 0} when neither.
std::pair<int, int> picture_size(const std::string &d)
{
    // Reads byte i as unsigned, so values of 0x80 and above are not sign-extended before shifting.
    auto u = [&](size_t i) { return static_cast<unsigned char>(d[i]); };
    // After the 8-byte signature, the IHDR length (4) and type (4), width sits at bytes 16–19 and
    // height at 20–23; the size check keeps all of these in range.
    if (d.size() > 24 && d.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0)
        return {(u(16) << 24) | (u(17) << 16) | (u(18) << 8) | u(19), (u(20) << 24) | (u(21) << 16) | (u(22) << 8) | u(23)};
    // Scans for the FF C0 marker of a baseline frame. After the marker come a 2-byte length and a
    // 1-byte precision, so height is at i+5..i+6 and width at i+7..i+8; i + 9 < size keeps i + 8
    // in range. A progressive JPEG has no such marker and gives {0, 0}.
    for (size_t i = 2; i + 9 < d.size(); ++i)
        if (u(i) == 0xFF && u(i + 1) == 0xC0)
            return {(u(i + 7) << 8) | u(i + 8), (u(i + 5) << 8) | u(i + 6)};
    return {0, 0};
}

// Takes the fields by value and appends the key field, so the caller's list is left as it was and
// every request through here carries it.
Reply call(ShopUnderTest &s, const std::string &path, Fields f)
{
    f.emplace_back("key", K);
    return s.api(path, f);
}

// Calls /splash with the given session token and fixed device fields and returns data.user; the
// tests read an empty result as the token not being accepted.
Json splash_user(ShopUnderTest &s, const std::string &token)
{
    return s.api("/splash", {{"key", K}, {"token", token}, {"token_device", "value"}, {"android_version", ""}, {"model", ""}, {"app_ver", ""}})
        .json["data"]["user"];
}

// Refusals arrive with status 200, so the status alone cannot tell them apart; a refusal is
// recognised by null data together with a string message.
bool refused(const Reply &r) { return r.status == 200 && r.json["data"].is_null() && r.json["message"].is_string(); }

} // namespace

// Password sign-in: lookup of known and unknown numbers, failed attempts that change nothing,
// digit normalisation, hashed token storage and token checks through /splash.
SHOP_TEST(auth_password_sign_in)
{
    ShopUnderTest s;
    const Reply known = call(s, "/auth/checkUser", {{"username", "09120000000"}});
    CHECK(known.json["data"]["page"] == "password" && known.json["method"] == "login");
    // A number without the leading zero still counts as a valid number that can register.
    const Reply unknown = call(s, "/auth/checkUser", {{"username", "9351234567"}});
    CHECK(unknown.json["data"]["page"] == "register" && unknown.json["method"] == "register");
    // Five digits do not form a phone number, so the lookup itself is refused.
    CHECK(refused(call(s, "/auth/checkUser", {{"username", "12345"}})));

    // Taken before the two failed sign-ins and compared after them, so the test expects neither a
    // wrong password nor an unknown number to change it.
    const std::string before = s.fingerprint();
    CHECK(refused(call(s, "/auth/check_pass", {{"username", "09120000000"}, {"token_device", "value"}, {"password", "wrong-one"}})));
    CHECK(refused(call(s, "/auth/check_pass", {{"username", "09359999999"}, {"token_device", "value"}, {"password", "demo1234"}})));
    CHECK(s.fingerprint() == before);

    const std::string a = s.sign_in();
    // Persian digits are expected to reach the same account as the ASCII number, yet each sign-in
    // issues a fresh token.
    const std::string b = s.sign_in("۰۹۱۲۰۰۰۰۰۰۰"); // typed with Persian digits
    // 64 characters is the length of a SHA-256 hex digest, the form checked in the tokens table
    // below.
    CHECK(a.size() == 64 && a != b);
    // Only a hash of each token is stored.
    CHECK_EQ(s.scalar("SELECT COUNT(*) FROM tokens WHERE hash = '" + a + "'"), 0);
    // The stored form is sha256_hex of the token handed to the client.
    CHECK_EQ(s.scalar("SELECT COUNT(*) FROM tokens WHERE hash = '" + shop::sha256_hex(a) + "'"), 1);
    const Json user = splash_user(s, a);
    CHECK(user["username"] == "09120000000" && user["role"][0] == "customer" && user["billing_phone"] == "09120000000");
    // A well-formed 64-character hex token that was never issued yields an empty user.
    CHECK(splash_user(s, "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef").empty());
}

SHOP_TEST(auth_sms_registration_with_referral)
{
    ShopUnderTest s;
    const std::string number = "09351234567";
    // The code is requested with the +98 prefix but read back under the 0-prefixed number, so both
    // forms are expected to name the same phone.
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
    // The wrong code is chosen so that it can never equal the real one; the referral code here is
    // valid, so the code alone causes the refusal.
    CHECK(refused(reg(code == "00000" ? "11111" : "00000", "NIKA50")));
    // The right code with an unknown referral is refused, and the code stays usable, as the next
    // call shows by succeeding with it.
    CHECK(refused(reg(code, "NO-SUCH-CODE")));
    // Lower case "nika50" is accepted where "NIKA50" was offered above, so referral codes are
    // matched without regard to case.
    const Reply ok = reg(code, "nika50");
    REQUIRE(ok.status == 200 && ok.json["data"].is_object());
    // user_code is the new session token, checked through /splash at the end of the test.
    const std::string token = ok.json["data"]["user_code"];
    CHECK(ok.json["data"]["user"]["display_name"] == "سارا");
    CHECK(refused(reg(code, ""))); // the number is taken and the code is spent
    // The spent code is refused on the one-time-code path as well.
    CHECK(refused(call(s, "/auth/aut_onetime_code", {{"username", number}, {"code", code}, {"token_device", "value"}, {"displayName", "null"}, {"referral_code", "null"}})));
    // Both sides of the referral got their gift; the new shopper can sign in with the password.
    CHECK_EQ(s.scalar("SELECT wallet FROM users WHERE username = '09351234567'"), 50000);
    // The account with id 2 is expected to hold 550000 after the referral.
    CHECK_EQ(s.scalar("SELECT wallet FROM users WHERE id = 2"), 550000);
    CHECK(s.sign_in(number, "sara-1234").size() == 64);
    CHECK(splash_user(s, token)["username"] == number);
}

SHOP_TEST(auth_code_attempts_expiry_and_rate)
{
    ShopUnderTest s;
    const std::string number = "09121112233";
    // Every send asks for a fresh code for the same number; the hourly limit below counts these
    // calls.
    auto send = [&] { return call(s, "/auth/resendCode", {{"username", number}}); };
    auto login = [&](const std::string &c) {
        return call(s, "/auth/aut_onetime_code", {{"username", number}, {"code", c}, {"token_device", "value"}, {"displayName", ""}, {"referral_code", ""}});
    };
    // Five wrong guesses use the code up, even for the right digits afterwards.
    REQUIRE(send().status == 200);
    const std::string first = s.last_code(number);
    // The guess is chosen to differ from the real code.
    const std::string wrong = first == "12345" ? "54321" : "12345";
    for (int i = 0; i < 5; ++i)
        CHECK(refused(login(wrong)));
    CHECK(refused(login(first)));

    // A new code replaces the old one; an expired code is refused.
    REQUIRE(send().status == 200);
    const std::string second = s.last_code(number);
    REQUIRE(send().status == 200);
    const std::string third = s.last_code(number);
    // Two codes can come out equal by chance; the old one can only be shown refused when they
    // differ.
    if (second != third)
        CHECK(refused(login(second)));
    // Setting expires_at to 0 makes every stored code expired at once.
    s.sql("UPDATE codes SET expires_at = 0");
    CHECK(refused(login(third)));
    REQUIRE(send().status == 200);
    const Reply in = login(s.last_code(number));
    CHECK(in.status == 200 && in.json["data"]["user_code"].is_string()); // an unknown number registers by code

    // Five codes an hour per number; the sixth is refused and nothing is sent.
    REQUIRE(send().json["data"].is_object()); // the fifth
    // Outbox line count before the sixth send; an equal count afterwards shows that no message
    // went out.
    const int lines = s.outbox_lines();
    CHECK(refused(send()));
    CHECK_EQ(s.outbox_lines(), lines);
}

SHOP_TEST(auth_recovery_revokes_old_sessions)
{
    ShopUnderTest s;
    const std::string old = s.sign_in();
    // An unknown number gets no recovery code.
    CHECK(refused(call(s, "/auth/recovery_code", {{"username", "09350000001"}})));
    const Reply sent = call(s, "/auth/recovery_code", {{"username", "09120000000"}});
    // The test expects "2" in i, as in the registration send.
    REQUIRE(sent.status == 200 && sent.json["data"]["i"] == "2");
    const std::string code = s.last_code("09120000000");
    auto reset = [&](const std::string &c, const std::string &pass) {
        return call(s, "/auth/resetPass", {{"username", "09120000000"}, {"code", c}, {"password", pass}});
    };
    CHECK(refused(reset(code, "123"))); // too short; the code stays usable
    const Reply ok = reset(code, "new-secret-9");
    REQUIRE(ok.status == 200 && ok.json["data"]["user_code"].is_string());
    // A successful reset ends the session that existed before it.
    CHECK(splash_user(s, old).empty());
    CHECK(!splash_user(s, ok.json["data"]["user_code"].get<std::string>()).empty());
    // The old password no longer works after the reset.
    CHECK(refused(call(s, "/auth/check_pass", {{"username", "09120000000"}, {"token_device", "value"}, {"password", "demo1234"}})));
    CHECK(s.sign_in("09120000000", "new-secret-9").size() == 64);
}

SHOP_TEST(auth_one_time_code_mode)
{
    shop::Options o;
    o.auth = shop::AuthMode::Otp;
    ShopUnderTest s(o);
    // The "is_null" token asks /splash for the auth settings without a session.
    const Json auth = s.api("/splash", {{"key", K}, {"token", "is_null"}, {"token_device", "value"}, {"android_version", ""}, {"model", ""}, {"app_ver", ""}})
                          .json["data"]["auth"];
    CHECK(auth["is_sms_reg"].get<bool>() && auth["is_on_time"].get<bool>());

    // In this mode checkUser itself sends the code, which last_code reads in the next call.
    const Reply fresh = call(s, "/auth/checkUser", {{"username", "09127778899"}});
    REQUIRE(fresh.status == 200);
    CHECK(fresh.json["method"] == "register" && fresh.json["data"]["s"] == "0");
    const Reply reg = call(s, "/auth/aut_onetime_code", {{"username", "09127778899"}, {"code", s.last_code("09127778899")}, {"token_device", "value"},
                                                         {"displayName", "کیان"}, {"referral_code", ""}});
    CHECK(reg.json["data"]["user"]["display_name"] == "کیان");

    const Reply known = call(s, "/auth/checkUser", {{"username", "09120000000"}});
    CHECK(known.json["method"] == "login");
    // A known number signs in with the "null" placeholders for display name and referral.
    const Reply in = call(s, "/auth/aut_onetime_code", {{"username", "09120000000"}, {"code", s.last_code("09120000000")}, {"token_device", "value"},
                                                        {"displayName", "null"}, {"referral_code", "null"}});
    // id 2 is the 09120000000 account.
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
    // User names are stored in lower case, so "Ali.Rezaei" becomes "ali.rezaei".
    CHECK(ok.json["data"]["user"]["username"] == "ali.rezaei");
    // The same name in another case counts as taken.
    CHECK(refused(reg("ali.rezaei", "secret12", "علی")));
    // Spaces and "!" are not allowed in a user name.
    CHECK(refused(reg("bad name!", "secret12", "x")));
    // "123" is too short as a password, the same rule as in recovery.
    CHECK(refused(reg("mina", "123", "مینا")));
    // An empty display name is refused.
    CHECK(refused(reg("mina", "secret12", "")));
    // SMS registration is refused when the shop runs in plain mode.
    CHECK(refused(call(s, "/auth/reg_sms", {{"username", "09351112222"}, {"password", "secret12"}, {"display", "x"}, {"token_device", "value"}, {"code", "12345"}, {"referral_code", ""}})));
    CHECK(s.sign_in("demo@orvanta.test", "demo1234").size() == 64); // e-mail works as the identifier
    CHECK(call(s, "/auth/checkUser", {{"username", "ali.rezaei"}}).json["data"]["page"] == "password");
}

SHOP_TEST(auth_profile_and_picture)
{
    ShopUnderTest s;
    const std::string tok = s.sign_in();
    // A second session for the same account, used to show that a password change ends the other
    // sessions.
    const std::string other = s.sign_in();
    // Builds a full profile form for session tok; key is set here because s.api is called directly
    // rather than through call.
    auto fields = [&](const std::string &pass, const std::string &repeat, const std::string &email) {
        return Fields{{"token_device", "value"}, {"l_name", "فراهانی"}, {"f_name", "نیکا"}, {"email", email}, {"phone", "09120000000"},
                      {"password", pass}, {"d_name", "نیکا ف."}, {"r_pass", repeat}, {"user_code", tok}, {"key", K}};
    };
    const std::string before = s.fingerprint();
    // Password and repeat differ in their last character.
    CHECK(refused(s.api("/auth/saveProfile", fields("abcdef", "abcdeg", "demo@orvanta.test"))));
    CHECK(refused(s.api("/auth/saveProfile", fields("", "", "not-an-email"))));
    // The upload field is named updoc; a .png name over non-picture bytes is refused.
    CHECK(refused(s.multipart("/auth/saveProfile", fields("", "", "demo@orvanta.test"), "updoc", "a.png", "this is no picture")));
    // None of the three refusals may change stored state.
    CHECK(s.fingerprint() == before);

    const std::string png = make_png(8, 8);
    const Reply saved = s.multipart("/auth/saveProfile", fields("brand-new-1", "brand-new-1", "nika@example.org"), "updoc", "me.png", png);
    REQUIRE(saved.status == 200 && saved.json["data"].is_object());
    const Json &user = saved.json["data"]["user"];
    CHECK(user["display_name"] == "نیکا ف." && user["billing_email"] == "nika@example.org");
    const std::string avatar = user["avatar"];
    // The avatar is a full URL starting with the shop's base; the base is stripped below to fetch
    // it as a path.
    REQUIRE(avatar.rfind(s.base(), 0) == 0);
    const Reply picture = s.get(avatar.substr(s.base().size()));
    CHECK(picture.status == 200 && picture.contentType == "image/png" && picture_size(picture.body) == std::make_pair(8, 8));
    // A new password keeps this session and ends the others.
    CHECK(!splash_user(s, tok).empty());
    CHECK(splash_user(s, other).empty());
    // A plain form without a picture works too and keeps the picture.
    const Reply plain = s.api("/auth/saveProfile", fields("", "", "nika@example.org"));
    CHECK(plain.json["data"]["user"]["avatar"] == avatar);
    // The "is_null" placeholder is not a session and is refused.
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
    // Both Required and the Otp mode show up as flags in the /splash auth block.
    CHECK(auth["dis_register"].get<bool>() && auth["is_displayname_required"].get<bool>() && auth["add_displayname_field"].get<bool>());
    CHECK(!auth["activate_referral_code"].get<bool>());

    // Closed: an unknown number gets no code and cannot register by any path.
    const std::string before = s.fingerprint();
    CHECK(refused(call(s, "/auth/checkUser", {{"username", "09127778899"}})));
    // An empty result shows that no code was issued.
    CHECK(s.last_code("09127778899").empty());
    CHECK(refused(call(s, "/auth/aut_onetime_code", {{"username", "09127778899"}, {"code", "12345"}, {"token_device", "value"},
                                                     {"displayName", "کیان"}, {"referral_code", ""}})));
    // The refused lookup and the guessed-code registration must leave state unchanged.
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
    // An empty display name is refused, and the code stays usable, as the call below shows by
    // succeeding with it.
    CHECK(refused(call(t, "/auth/aut_onetime_code", {{"username", "09127778899"}, {"code", code}, {"token_device", "value"},
                                                     {"displayName", ""}, {"referral_code", ""}})));
    // The referral code is ignored where the shop takes none: an unknown one does not refuse.
    const Reply reg = call(t, "/auth/aut_onetime_code", {{"username", "09127778899"}, {"code", code}, {"token_device", "value"},
                                                         {"displayName", "کیان"}, {"referral_code", "NOPE"}});
    CHECK(reg.json["data"]["user"]["display_name"] == "کیان");
}

SHOP_TEST(auth_display_names_are_plain_text)
{
    const std::string name = "<b>Nika</b>";
    // Registration by SMS code with a password: refused before the code is spent.
    {
        ShopUnderTest s;
        REQUIRE(call(s, "/auth/resendCode", {{"username", "09351234567"}}).status == 200);
        const std::string code = s.last_code("09351234567");
        auto reg = [&](const std::string &display) {
            return call(s, "/auth/reg_sms", {{"username", "09351234567"}, {"password", "sara-1234"}, {"display", display},
                                             {"token_device", "value"}, {"code", code}, {"referral_code", ""}});
        };
        // A tag in the display name is refused, and the same code still works in the next call.
        CHECK(refused(reg(name)));
        const Reply ok = reg("Nika <3");
        REQUIRE(ok.status == 200 && ok.json["data"].is_object());
        // "Nika <3" is accepted and stored as typed, so a lone angle bracket is allowed while
        // tag-like text is refused.
        CHECK(ok.json["data"]["user"]["display_name"] == "Nika <3");

        // The profile: display, first and last names.
        const std::string tok = s.sign_in();
        auto save = [&](const std::string &display, const std::string &first) {
            return s.api("/auth/saveProfile", {{"token_device", "value"}, {"l_name", "F"}, {"f_name", first}, {"email", ""}, {"phone", ""},
                                               {"password", ""}, {"d_name", display}, {"r_pass", ""}, {"user_code", tok}, {"key", K}});
        };
        const std::string before = s.fingerprint();
        CHECK(refused(save(name, "Nika")));
        CHECK(refused(save("Nika", "<script>x</script>")));
        CHECK(s.fingerprint() == before);
    }
    // Registration by one-time code and by user name.
    {
        shop::Options o;
        o.auth = shop::AuthMode::Otp;
        ShopUnderTest s(o);
        REQUIRE(call(s, "/auth/checkUser", {{"username", "09127778899"}}).status == 200);
        // A tag-like display name is refused on the one-time-code path, and no user row is
        // created.
        CHECK(refused(call(s, "/auth/aut_onetime_code", {{"username", "09127778899"}, {"code", s.last_code("09127778899")}, {"token_device", "value"},
                                                         {"displayName", name}, {"referral_code", ""}})));
        CHECK_EQ(s.scalar("SELECT COUNT(*) FROM users WHERE username = '09127778899'"), 0);
    }
    {
        shop::Options o;
        o.auth = shop::AuthMode::Plain;
        ShopUnderTest s(o);
        // The same rule holds for user-name registration in plain mode.
        CHECK(refused(call(s, "/auth/reg", {{"username", "nika"}, {"password", "secret12"}, {"display", name}, {"token_device", "value"}, {"referral_code", ""}})));
        CHECK_EQ(s.scalar("SELECT COUNT(*) FROM users WHERE username = 'nika'"), 0);
    }
}

SHOP_TEST(auth_pictures_are_decoded_and_made_afresh)
{
    ShopUnderTest s;
    const std::string tok = s.sign_in();
    auto upload = [&](const std::string &content) {
        return s.multipart("/auth/saveProfile", {{"token_device", "value"}, {"l_name", ""}, {"f_name", ""}, {"email", ""}, {"phone", ""}, {"password", ""},
                                                 {"d_name", ""}, {"r_pass", ""}, {"user_code", tok}, {"key", K}},
                           "updoc", "me.png", content);
    };
    // Valid pictures whose truncated or altered copies fill the refused rows below.
    const std::string png = make_png(40, 30);
    const std::string jpeg = make_jpeg(64, 48);
    std::string huge = make_png(1, 1);
    // Bytes 16–23 are the IHDR width and height, so this 1 × 1 picture now claims 20000 × 20000.
    huge.replace(16, 8, be32(20000) + be32(20000)); // the header claims 400 million pixels
    const std::pair<const char *, std::string> refusedRows[] = {
        {"PNG signature, then anything", std::string("\x89PNG\r\n\x1a\n", 8) + "<?php system($_GET[1]); ?>"},
        {"JPEG start, then anything", std::string("\xFF\xD8\xFF\xE0", 4) + "<html><script>x</script>"},
        {"PNG cut short", png.substr(0, png.size() - 20)},
        {"JPEG cut short", jpeg.substr(0, jpeg.size() / 2)},
        {"PNG with a bad checksum", png.substr(0, 29) + "\x01" + png.substr(30)},
        {"PNG claiming a huge size", huge},
        {"GIF", "GIF89a\x01\x00\x01\x00\x00\x00\x00;"},
    };
    const std::string before = s.fingerprint();
    for (const auto &[what, content] : refusedRows)
        CHECK_MSG(refused(upload(content)), what);
    // None of the refused uploads may change stored state.
    CHECK(s.fingerprint() == before);

    // Accepted pictures are served as the shop wrote them: metadata and trailing payloads are gone.
    struct Good {
        const char *what;
        std::string content;
        const char *type;
        std::pair<int, int> size;
    };
    const Good goodRows[] = {
        {"PNG with a text chunk and a trailer", make_png(40, 30, png_chunk("tEXt", std::string("Comment\0secret-place", 20))) + "<script>x</script>",
         "image/png", {40, 30}},
        {"JPEG with a trailer", jpeg + "<html>trailer</html>", "image/jpeg", {64, 48}},
        {"large PNG", make_png(1200, 600), "image/png", {512, 256}},
    };
    for (const auto &row : goodRows) {
        const Reply saved = upload(row.content);
        REQUIRE(saved.status == 200 && saved.json["data"].is_object());
        const std::string avatar = saved.json["data"]["user"]["avatar"];
        const Reply served = s.get(avatar.substr(s.base().size()));
        CHECK_MSG(served.status == 200 && served.contentType == row.type, row.what);
        CHECK_MSG(picture_size(served.body) == row.size, row.what);
        // The markers come from the tEXt chunk and the trailers; none of them may survive in the
        // served bytes.
        for (const char *leftover : {"secret-place", "<script>", "trailer"})
            CHECK_MSG(served.body.find(leftover) == std::string::npos, std::string(row.what) + ": " + leftover);
    }
}
