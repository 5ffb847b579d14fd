// Malformed, hostile and unauthorised requests: each gets a clear error status and leaves the
// database exactly as it was.
#include "harness.h"
#include "shop_fixture.h"

using namespace testing;

namespace {

// One table case for the bad-input test: `what` labels failure messages, and `method`, `path`,
// `body` and `type` go unchanged to `ShopUnderTest::raw`. Rows for plain GET requests leave `body`
// and `type` empty. `status` is the exact code the reply must carry.
struct Row {
    const char *what;
    std::string method;
    std::string path;
    std::string body;
    std::string type;
    int status;
};

// Builds a url-encoded form body from name/value pairs, joined by '&'. Names are copied byte for
// byte, but every byte of a value that is not an ASCII letter or digit becomes %XX in upper-case
// hex. For example, quantity "1.5" becomes "quantity=1%2E5", and each byte of a multi-byte UTF-8
// character is escaped separately. Empty fields give an empty string.
std::string form_body(const Fields &fields)
{
    std::string out;
    for (const auto &[k, v] : fields) {
        if (!out.empty())
            out += '&';
        for (const char ch : k + "=")
            out += ch;
        for (const char ch : v) {
            // The cast to unsigned char keeps std::isalnum defined for bytes above 0x7F, which
            // would be negative as plain char.
            const auto c = static_cast<unsigned char>(ch);
            // Four bytes hold the three characters of "%XX" plus the terminating NUL that snprintf
            // writes.
            char buf[4];
            if (std::isalnum(c)) {
                out += ch;
            } else {
                std::snprintf(buf, sizeof buf, "%%%02X", c);
                out += buf;
            }
        }
    }
    return out;
}

} // namespace

SHOP_TEST(bad_input_table)
{
    ShopUnderTest s;
    // A real session token, so the cases that need a signed-in shopper fail only on the flaw they
    // carry and not on authentication.
    const std::string tok = s.sign_in();
    const std::string form = "application/x-www-form-urlencoded";
    const std::string ns = "/wp-json/zentaro_app";
    // The guest tail ("no user, some device") that most rows append so that only the flaw under
    // test is wrong.
    const std::string guest = "token_device=value&user_code=is_null";
    const std::vector<Row> rows = {
        {"no key", "POST", ns + "/splash", "token=is_null&token_device=value", form, 401},
        {"wrong key", "POST", ns + "/categories", "key=00000000000000000000000000000000&" + guest, form, 401},
        {"key under the other name", "POST", ns + "/search", "key=" + K + "&val=a&token_device=value&user_token=is_null", form, 401},
        {"missing field", "POST", ns + "/sub_categories", "key=" + K + "&cat_id=10&sort=date&" + guest, form, 400},
        {"text for a number", "POST", ns + "/sub_categories", "key=" + K + "&cat_id=10&sort=date&pageKey=abc&" + guest, form, 400},
        {"fraction for a quantity", "POST", ns + "/cart/update",
         form_body({{"token_device", "value"}, {"product_id", "118"}, {"key", K}, {"user_code", tok}, {"quantity", "1.5"}, {"selectedAttr", ""}}), form, 400},
        {"negative id", "POST", ns + "/product", "id=-3&user_code=is_null&token_device=value&key=" + K, form, 400},
        {"unknown product", "POST", ns + "/product", "id=999999&user_code=is_null&token_device=value&key=" + K, form, 404},
        {"unknown blog category", "POST", ns + "/cat_posts", "token_device=value&id=999&keyApi=" + K + "&user_token=is_null", form, 404},
        {"unknown endpoint", "POST", ns + "/nothing", "key=" + K, form, 404},
        {"broken escape", "POST", ns + "/search", "keyApi=" + K + "&val=%G0&token_device=value&user_token=is_null", form, 400},
        {"bytes that are not UTF-8", "POST", ns + "/search", "keyApi=" + K + "&val=%FF%FE&token_device=value&user_token=is_null", form, 400},
        {"control characters", "POST", ns + "/tickets/new",
         form_body({{"keyApi", K}, {"user_token", tok}, {"department", "sales"}, {"product", ""}, {"priority", "فوری"}, {"subject", "a\x01" "b"}, {"content", "c"}}), form, 400},
        {"field too long", "POST", ns + "/comment/save",
         form_body({{"product_id", "114"}, {"token_device", "value"}, {"keyApi", K}, {"user_token", tok}, {"rate", "5"}, {"content", std::string(2500, 'x')}}), form, 413},
        {"body too large", "POST", ns + "/search", "keyApi=" + K + "&val=" + std::string(9000, 'a'), form, 413},
        {"JSON instead of a form", "POST", ns + "/categories", "{\"key\":\"" + K + "\"}", "application/json", 415},
        {"files where none are taken", "POST", ns + "/categories", "--b\r\nContent-Disposition: form-data; name=\"key\"\r\n\r\n" + K + "\r\n--b--\r\n",
         "multipart/form-data; boundary=b", 415},
        {"structured field not JSON", "POST", ns + "/checkoutUserData",
         form_body({{"user_code", tok}, {"key", K}, {"token_device", "value"}, {"paymentFields", "{{{"}}), form, 400},
        {"structured field of the wrong shape", "POST", ns + "/checkoutUserData",
         form_body({{"user_code", tok}, {"key", K}, {"token_device", "value"}, {"paymentFields", "[{\"key\":1,\"value\":[]}]"}}), form, 400},
        {"signed-in endpoint as a guest", "POST", ns + "/checkoutPage", "key=" + K + "&" + guest, form, 401},
        {"made-up token", "POST", ns + "/wallet/get", "keyApi=" + K + "&user_code=" + std::string(64, 'a') + "&token_device=value", form, 401},
        {"API read with GET", "GET", ns + "/splash", "", "", 405},
        {"picture path out of its folder", "GET", "/img/../shop.sqlite", "", "", 404},
        {"escaped dots in a picture path", "GET", "/img/%2e%2e/%2e%2e/etc/passwd", "", "", 404},
        {"unknown picture", "GET", "/img/p/99999.svg", "", "", 404},
        {"unknown payment", "GET", "/pay/00000000000000000000000000000000", "", "", 404},
    };
    // Each row takes its own fingerprint just before its request. A change to the database is
    // therefore caught at the row that made it, and later rows start from whatever state is
    // present.
    for (const auto &row : rows) {
        const std::string before = s.fingerprint();
        const Reply r = s.raw(row.method, row.path, row.body, row.type);
        CHECK_MSG(r.status == row.status, std::string(row.what) + ": status " + std::to_string(r.status));
        // rfind with position 0 is a prefix test. Only paths under the API namespace must answer
        // with a JSON error object; picture and payment paths are checked for status alone.
        if (row.path.rfind(ns, 0) == 0) // API errors explain themselves in the shop's language
            CHECK_MSG(r.json.is_object() && r.json["status"] == false && !r.json["message"].get<std::string>().empty(), row.what);
        CHECK_MSG(s.fingerprint() == before, row.what);
    }

    // Hostile text is only ever data: nothing matches, nothing breaks, nothing is stored.
    const std::string before = s.fingerprint();
    // Text shaped like SQL must be searched for as plain text: the reply is a normal 200 with no
    // matches.
    const Reply injection = s.api("/search", {{"keyApi", K}, {"val", "'; DROP TABLE products; --"}, {"token_device", "value"}, {"user_token", "is_null"}});
    CHECK(injection.status == 200 && injection.json["data"].empty());
    // A quote-based login bypass attempt must find no user, so `data` comes back null rather than
    // an account.
    const Reply login = s.api("/auth/check_pass", {{"username", "' OR '1'='1"}, {"token_device", "value"}, {"password", "' OR '1'='1"}, {"key", K}});
    CHECK(login.status == 200 && login.json["data"].is_null());
    CHECK(s.fingerprint() == before);
    // Besides the fingerprint, a direct query confirms the products table and product 114 are
    // still there after the injection attempts.
    CHECK_EQ(s.scalar("SELECT COUNT(*) FROM products WHERE id = 114"), 1);
    // And the server is still there.
    CHECK_EQ(s.api("/categories", {{"key", K}, {"token_device", "value"}, {"user_code", "is_null"}}).status, 200);
}

SHOP_TEST(bad_input_binary_and_huge_uploads)
{
    ShopUnderTest s;
    const std::string before = s.fingerprint();
    // The length 11 is given explicitly because the literal starts with a NUL byte, which would
    // otherwise end the string at once. Three raw bytes plus " garbage" make 11.
    const Reply binary = s.raw("POST", "/wp-json/zentaro_app/splash", std::string("\0\xff\xfe garbage", 11), "application/x-www-form-urlencoded");
    CHECK_EQ(binary.status, 400);
    // An upload over the size limit is refused before it reaches the shop.
    const Reply huge = s.multipart("/auth/saveProfile", {{"key", K}, {"user_code", "is_null"}}, "updoc", "big.png", std::string(4 * 1024 * 1024, 'x'));
    CHECK_EQ(huge.status, 413);
    // Neither refused request may leave any trace in the database.
    CHECK(s.fingerprint() == before);
    // A normal request afterwards must still succeed, showing the server kept running after the
    // oversized upload.
    CHECK_EQ(s.api("/categories", {{"key", K}, {"token_device", "value"}, {"user_code", "is_null"}}).status, 200);
}

SHOP_TEST(bad_input_every_endpoint)
{
    ShopUnderTest s;
    // Every field name the app sends anywhere; each endpoint takes the ones it knows.
    const char *const names[] = {"token", "token_device", "user_code", "user_token", "android_version", "model", "app_ver", "cat_id", "sort",
                                 "pageKey", "val", "id", "product_id", "rate", "content", "post_id", "quantity", "selectedAttr",
                                 "paymentFields", "shipping", "coupon", "gateway", "page", "department", "product", "priority", "subject",
                                 "ticketID", "user_answer", "tik_id", "username", "password", "display", "referral_code", "code",
                                 "displayName", "l_name", "f_name", "email", "phone", "d_name", "r_pass", "credit_velora_wallet"};
    const std::string before = s.fingerprint();
    // Walks every endpoint the shop registers; `keyField` is the name that endpoint expects for
    // the API key, which differs between endpoints ("key" or "keyApi" in the requests above).
    for (const auto &[path, endpoint] : s.shop().endpoints()) {
        // With no fields at all, every endpoint must refuse for the missing key before looking at
        // anything else.
        CHECK_MSG(s.api(path, {}).status == 401, path + " without a key");
        const int keyOnly = s.api(path, {{endpoint.keyField, K}}).status;
        // With only a valid key, an endpoint either lacks required fields (400) or needs a
        // signed-in shopper (401); any other code fails the check.
        CHECK_MSG(keyOnly == 400 || keyOnly == 401, path + " with only the key: " + std::to_string(keyOnly));
        // Each value is applied to every field at once. They are: empty; quotes, angle brackets,
        // percent, an SQL comment and a right-to-left override character; a negative number; a
        // number far outside any integer range; and a JSON array.
        for (const std::string value : {"", "'\"<>%;-- \u202E", "-1", "1e99", "[]"}) {
            Fields f = {{endpoint.keyField, K}};
            for (const char *n : names)
                f.emplace_back(n, value);
            const int st = s.api(path, f).status;
            // Here any answer below 500 is accepted; the point is that no combination makes the
            // server fail internally.
            CHECK_MSG(st < 500, path + " with every field set to [" + value + "]: " + std::to_string(st));
        }
    }
    // All the guest requests together must not have changed the database.
    CHECK(s.fingerprint() == before);

    // Signed in, the same values reach deeper; they may be stored (a profile of empty names is allowed) but never break the shop.
    const std::string tok = s.sign_in();
    for (const auto &[path, endpoint] : s.shop().endpoints()) {
        for (const std::string value : {"", "'\"<>%;-- \u202E", "-1", "99999999", "[{\"a\":{}}]"}) {
            Fields f = {{endpoint.keyField, K}};
            for (const char *n : names)
                f.emplace_back(n, std::string(n) == "user_code" || std::string(n) == "user_token" || std::string(n) == "token" ? tok : value);
            const int st = s.api(path, f).status;
            CHECK_MSG(st < 500, path + " signed in, every field set to [" + value + "]: " + std::to_string(st));
        }
    }
    // After the whole signed-in sweep, the start-up request must still succeed, even though some
    // of those values may have been stored.
    CHECK_EQ(s.api("/splash", {{"key", K}, {"token", tok}, {"token_device", "value"}, {"android_version", ""}, {"model", ""}, {"app_ver", ""}}).status, 200);
}
