// Helpers whose mistakes would spread everywhere: form decoding, search folding, dates, prices,
// password hashes and the command line.
#include "crypto.h"
#include "harness.h"
#include "options.h"
#include "text.h"

#include <tuple>

using namespace shop;

// Checks parse_form on one body that mixes a repeated name, a percent-encoded UTF-8 value with '+'
// for a blank, an empty value, and a bare name, then on bodies that must be refused.
SHOP_TEST(units_form_decoding)
{
    const auto f = parse_form("a=1&b=%D8%B3%D9%84%D8%A7%D9%85+x&a=2&empty=&flag");
    REQUIRE(f.has_value());
    CHECK_EQ(f->at("a"), std::string("1")); // the first of a repeated name wins
    CHECK_EQ(f->at("b"), std::string("سلام x"));
    CHECK_EQ(f->at("empty"), std::string());
    // A name with no '=' still becomes a key in the map; only its presence is checked here, not
    // the value stored for it.
    CHECK(f->count("flag") == 1);
    // Broken escapes and bytes that are not UTF-8 make the whole body unreadable.
    for (const char *bad : {"a=%G1", "a=%4", "a=%FF", "a=%C0%AF", "%ED%A0%80=x"})
        CHECK_MSG(!parse_form(bad).has_value(), bad);
    // An empty body parses to an empty map rather than failing, which is why the optional can be
    // dereferenced without a check.
    CHECK(parse_form("")->empty());
}

// search_fold brings text to the form used for search matching; like_escape prepares user text for
// a SQL LIKE pattern.
SHOP_TEST(units_search_folding)
{
    const std::pair<const char *, const char *> cases[] = {
        {"كتاب  ي", "کتاب ی"},              // Arabic kaf and yeh, doubled blank
        {"  Setareh PHONE ", "setareh phone"}, // case and outer blanks
        {"۱۲۸ گیگ", "128 گیگ"},                // Persian digits
        {"نیم\u200Cفاصله", "نیم فاصله"},        // zero-width non-joiner
    };
    // Each input must fold to exactly the expected string, with no doubled, leading or trailing
    // blanks left over.
    for (const auto &[in, want] : cases)
        CHECK_EQ(search_fold(in), std::string(want));
    CHECK_EQ(like_escape("50%_off\\"), std::string("50\\%\\_off\\\\"));
}

// has_markup and has_link are checked against tables of text and the expected answer; the text
// itself names any failing row.
SHOP_TEST(units_markup_and_links)
{
    // A '<' followed by a letter, '/', '!' or '?' counts as markup; followed by a blank, an ASCII
    // or Persian digit, or nothing at all it does not, and empty text has none.
    const std::pair<const char *, bool> markup[] = {
        {"<b>bold</b>", true},         {"<script>x</script>", true}, {"a</p>", true},      {"<!-- c -->", true},
        {"<?php", true},               {"<IMG src=x>", true},        {"a < b", false},     {"<3 it", false},
        {"2<5 and 7>3", false},        {"ends with <", false},       {"<۳", false},        {"", false},
    };
    for (const auto &[text, want] : markup)
        CHECK_MSG(has_markup(text) == want, text);
    const std::pair<const char *, bool> links[] = {
        {"see http://x.example", true}, {"HTTPS://X.EXAMPLE", true}, {"Www.Example.com", true},
        {"ftp://files", true},          {"no address here", false}, {"what.ever", false},
    };
    for (const auto &[text, want] : links)
        CHECK_MSG(has_link(text) == want, text);
}

// Covers price formatting, amount and integer parsing, and Gregorian to Jalali date conversion.
SHOP_TEST(units_numbers_and_dates)
{
    // Commas go in every three digits from the right: 1250000 becomes "1,250,000", and values
    // below 1000 get none.
    const std::tuple<std::int64_t, const char *> prices[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1250000, "1,250,000"}};
    for (const auto &[v, want] : prices)
        CHECK_EQ(format_price(v), std::string(want));
    // Persian digits and the comma separator are both accepted, so the text reads as 50000;
    // value_or(-1) turns a failed parse into -1 instead of an empty optional.
    CHECK_EQ(parse_amount("۵۰,۰۰۰").value_or(-1), 50000);
    // A trailing non-digit fails the whole amount rather than stopping the parse after "12".
    CHECK(!parse_amount("12a").has_value());
    CHECK(!parse_amount("").has_value());
    // Twenty digits lie beyond the signed 64-bit range, so the parse yields no value instead of
    // wrapping.
    CHECK(!parse_int("99999999999999999999").has_value());

    // Known Nowruz days and one date in the middle of a year.
    const std::tuple<int, int, int, int, int, int> days[] = {
        {2024, 3, 20, 1403, 1, 1}, {2025, 3, 21, 1404, 1, 1}, {2000, 1, 1, 1378, 10, 11}, {2026, 12, 15, 1405, 9, 24}};
    // Each row is a Gregorian year, month and day followed by the expected Jalali year, month and
    // day; a failing row is named by its Gregorian date.
    for (const auto &[gy, gm, gd, jy, jm, jd] : days) {
        const auto j = to_jalali(gy, gm, gd);
        CHECK_MSG(j.year == jy && j.month == jm && j.day == jd, std::to_string(gy) + "-" + std::to_string(gm) + "-" + std::to_string(gd));
    }
}

// Checks salted password hashing and verification, the random hex and digit generators, and one
// fixed digest.
SHOP_TEST(units_passwords_and_secrets)
{
    // The same password hashed twice with the same count of 1000 must give different strings,
    // which holds only when each call draws its own salt.
    const std::string a = hash_password("demo1234", 1000);
    const std::string b = hash_password("demo1234", 1000);
    CHECK(a != b); // salted
    CHECK(a.find("demo1234") == std::string::npos);
    CHECK(verify_password("demo1234", a));
    CHECK(!verify_password("demo1235", a));
    // A stored value that is not in hash form, or one with a field that cannot be read, must fail
    // verification rather than match.
    CHECK(!verify_password("demo1234", "plain-text"));
    CHECK(!verify_password("demo1234", "pbkdf2-sha256$x$salt$hash"));
    // random_hex(n) gives two hex characters per random byte, so 32 bytes come out as 64
    // characters.
    CHECK_EQ(random_hex(32).size(), size_t(64));
    CHECK(random_hex(16) != random_hex(16));
    // random_digits must return exactly the requested count, made only of decimal digits.
    const std::string code = random_digits(5);
    CHECK(code.size() == 5 && code.find_first_not_of("0123456789") == std::string::npos);
    // The web checkout path segment, computed independently of this code base.
    CHECK_EQ(md5_hex(std::string(ORVANTA_DEFAULT_API_KEY) + ORVANTA_DEFAULT_SECRET), std::string("ec7b49b413e47777b5020fd5691d24b0"));
}

// parse_options returns a variant holding either the parsed Options or an error string.
SHOP_TEST(units_command_line)
{
    // With no arguments at all, every field keeps its default.
    const auto defaults = parse_options({});
    REQUIRE(std::holds_alternative<Options>(defaults.value));
    const auto &o = std::get<Options>(defaults.value);
    CHECK_EQ(o.port, 8780);
    CHECK_EQ(o.bind, std::string("127.0.0.1"));
    CHECK_EQ(o.apiKey, std::string("3ff5efe4b40914364269257488bbdf28"));
    CHECK_EQ(o.secret, std::string("Qm6xP0gA5wHa4OjC"));
    CHECK_EQ(o.chatAccount, std::string("orvanta-demo"));
    CHECK(o.lang == Lang::Fa);

    // Flags such as --reset, --dis-register and --no-referral take no value; the rest consume the
    // next argument.
    const auto full = parse_options({"--port", "9000", "--db", "x.sqlite", "--lang", "en", "--sms-outbox", "o.txt", "--reset",
                                     "--latency-ms", "20", "--auth", "otp", "--dis-register", "--display-name", "required",
                                     "--no-referral", "--wallet", "woo", "--splash-seconds", "0"});
    REQUIRE(std::holds_alternative<Options>(full.value));
    const auto &f = std::get<Options>(full.value);
    CHECK(f.port == 9000 && f.db == "x.sqlite" && f.lang == Lang::En && f.outboxPath() == "o.txt" && f.reset && f.latencyMs == 20
          && f.auth == AuthMode::Otp && f.disRegister && f.displayName == DisplayName::Required && !f.referral
          && f.wallet == WalletMode::Woo && f.splashSeconds == 0);
    // o still refers to the defaults parsed above, so this checks the default wallet mode.
    CHECK(o.wallet == WalletMode::Active);
    // Without --sms-outbox the outbox sits beside the database file: /var/shop/s.sqlite gives
    // /var/shop/sms-outbox.txt.
    CHECK_EQ(std::get<Options>(parse_options({"--db", "/var/shop/s.sqlite"}).value).outboxPath(), std::string("/var/shop/sms-outbox.txt"));

    // Each list must be refused: a non-numeric port or one above 65535, unknown values, --db with
    // nothing after it, an unknown flag, and a wildcard --bind given without --public-base.
    const std::vector<std::vector<std::string>> bad = {
        {"--port", "x"}, {"--port", "70000"}, {"--lang", "de"}, {"--api-key", "ABC"}, {"--secret", "short"},
        {"--bogus"}, {"--db"}, {"--auth", "sso"}, {"--display-name", "maybe"}, {"--public-base", "ftp://x"}, {"--chat-account", "Has Space"},
        {"--wallet", "maybe"}, {"--splash-seconds", "11"}, {"--token-days", "0"}, {"--bind", "0.0.0.0"}, {"--bind", "::"}};
    // args[0] names the failing list in the message.
    for (const auto &args : bad)
        CHECK_MSG(std::holds_alternative<std::string>(parse_options(args).value), args[0]);
    // Listening on every address is fine once clients are told which one to use.
    const auto wide = parse_options({"--bind", "0.0.0.0", "--public-base", "https://shop.example/", "--token-days", "7"});
    // The same wildcard bind is accepted once a public base is also given.
    REQUIRE(std::holds_alternative<Options>(wide.value));
    // A trailing '/' on the public base is dropped, and --token-days takes a positive count.
    CHECK(std::get<Options>(wide.value).publicBase == "https://shop.example" && std::get<Options>(wide.value).tokenDays == 7);
}
