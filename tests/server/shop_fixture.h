#pragma once
// The demo shop running in this process on a free loopback port, with a fresh database and outbox
// in a temporary folder, and a real HTTP client to talk to it.

#include "http_server.h"
#include "shop.h"

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing {

using Json = shop::Json;
using Fields = std::vector<std::pair<std::string, std::string>>;

inline const std::string K = ORVANTA_DEFAULT_API_KEY;

struct Reply {
    int status = 0;
    std::string body;
    Json json; // null when the body is not JSON
    std::string location;
    std::string contentType;
    std::string cookie; // Set-Cookie
};

class ShopUnderTest {
public:
    explicit ShopUnderTest(shop::Options options = {});
    ~ShopUnderTest();
    ShopUnderTest(const ShopUnderTest &) = delete;
    ShopUnderTest &operator=(const ShopUnderTest &) = delete;

    // POST to the API namespace as the app does: a form-encoded body with the fields in order.
    Reply api(const std::string &path, const Fields &fields);
    Reply raw(const std::string &method, const std::string &path, const std::string &body, const std::string &contentType);
    Reply multipart(const std::string &path, const Fields &fields, const std::string &fileField, const std::string &fileName,
                    const std::string &content);
    Reply get(const std::string &path, const std::string &cookie = {});
    Reply form(const std::string &path, const Fields &fields);

    [[nodiscard]] std::string base() const;
    [[nodiscard]] const std::string &dir() const { return m_dir; }
    [[nodiscard]] shop::Shop &shop() { return *m_shop; }
    // A digest of every row of every table but the web pages' one-use tickets, to prove that a refused
    // request stored nothing.
    [[nodiscard]] std::string fingerprint();
    // Runs SQL on the database directly (for setting up situations such as an expired code).
    void sql(const std::string &statement);
    [[nodiscard]] std::int64_t scalar(const std::string &query);
    // The last code written to the outbox for a recipient; empty when none.
    [[nodiscard]] std::string last_code(const std::string &to) const;
    [[nodiscard]] int outbox_lines() const;
    // Signs in with a password and returns the user token.
    std::string sign_in(const std::string &username = "09120000000", const std::string &password = "demo1234");

private:
    std::string m_dir;
    std::unique_ptr<shop::Shop> m_shop;
    std::unique_ptr<shop::HttpServer> m_server;
    std::thread m_thread;
};

} // namespace testing
