/*
 * Runs the shop and its HTTP server inside the test process for as long as one ShopUnderTest
 * object exists, and gives tests HTTP helpers plus direct access to the database and the SMS
 * outbox file. The constructor makes a fresh temporary folder and points the database and outbox
 * there. It then opens the shop, binds the server to a free loopback port, starts it on its own
 * thread and waits for it before returning. The destructor undoes these steps in reverse. Every
 * request opens a new client on that port and goes through to_reply, which throws when no response
 * arrived, so the harness reports it as an exception in the case.
 */
#include "shop_fixture.h"

#include "crypto.h"
#include "harness.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing {

namespace {
// Bytes outside the unreserved set become %XX with upper-case hex, one escape per byte. A space
// gives "%20", and a two-byte UTF-8 letter gives two escapes.
std::string percent(const std::string &s)
{
    static const char *hex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// Fields keep their order and are joined with '&'. For example, {{"a","1"},{"b","x y"}} gives
// "a=1&b=x%20y".
std::string encode(const Fields &fields)
{
    std::string out;
    for (const auto &[k, v] : fields) {
        if (!out.empty())
            out += '&';
        out += percent(k) + "=" + percent(v);
    }
    return out;
}

// JSON is parsed with exceptions off, and a failed parse is stored as null, so tests can index
// json without a try block.
Reply to_reply(const httplib::Result &r)
{
    if (!r)
        throw std::runtime_error("no answer: " + httplib::to_string(r.error()));
    Reply out;
    out.status = r->status;
    out.body = r->body;
    out.location = r->get_header_value("Location");
    out.contentType = r->get_header_value("Content-Type");
    out.cookie = r->get_header_value("Set-Cookie");
    out.json = Json::parse(r->body, nullptr, false);
    if (out.json.is_discarded())
        out.json = nullptr;
    return out;
}
} // namespace

ShopUnderTest::ShopUnderTest(shop::Options options)
{
    // mkdtemp rewrites the XXXXXX in place, which is why the template is a writable array and not
    // a string literal.
    char tmpl[] = "/tmp/orvanta-shop-test-XXXXXX";
    if (!mkdtemp(tmpl))
        throw std::runtime_error("mkdtemp failed");
    m_dir = tmpl;
    options.db = m_dir + "/shop.sqlite";
    options.smsOutbox = m_dir + "/sms-outbox.txt";
    options.quiet = true;
    options.threads = 8;
    // The hash stays salted and slow in production; most tests only need it to work.
    if (options.pbkdf2Iterations == shop::Options{}.pbkdf2Iterations)
        options.pbkdf2Iterations = 1000;
    m_shop = std::make_unique<shop::Shop>(options);
    m_shop->open();
    m_server = std::make_unique<shop::HttpServer>(*m_shop);
    // Port 0 lets the system choose a free port; later requests read it back with port().
    if (!m_server->bind("127.0.0.1", 0))
        throw std::runtime_error("cannot bind");
    // run() is started on its own thread because it blocks; waiting for readiness keeps the first
    // request from racing the start-up.
    m_thread = std::thread([this] { m_server->run(); });
    m_server->wait_until_ready();
}

ShopUnderTest::~ShopUnderTest()
{
    // The server is stopped and its thread joined before either object is freed. The server is
    // reset before the shop because it was built on a reference to *m_shop.
    m_server->stop();
    m_thread.join();
    m_server.reset();
    m_shop.reset();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_dir, ec);
}

std::string ShopUnderTest::base() const { return "http://127.0.0.1:" + std::to_string(m_server->port()); }

Reply ShopUnderTest::raw(const std::string &method, const std::string &path, const std::string &body, const std::string &contentType)
{
    httplib::Client cli("127.0.0.1", m_server->port());
    cli.set_read_timeout(30, 0);
    if (method == "GET")
        return to_reply(cli.Get(path));
    return to_reply(cli.Post(path, body, contentType));
}

Reply ShopUnderTest::api(const std::string &path, const Fields &fields)
{
    return raw("POST", "/wp-json/zentaro_app" + path, encode(fields), "application/x-www-form-urlencoded");
}

Reply ShopUnderTest::form(const std::string &path, const Fields &fields)
{
    return raw("POST", path, encode(fields), "application/x-www-form-urlencoded");
}

Reply ShopUnderTest::multipart(const std::string &path, const Fields &fields, const std::string &fileField,
                               const std::string &fileName, const std::string &content)
{
    // Plain fields go in without a file name. A file part is added only when fileField is
    // non-empty.
    httplib::MultipartFormDataItems items;
    for (const auto &[k, v] : fields)
        items.push_back({k, v, "", ""});
    if (!fileField.empty())
        items.push_back({fileField, content, fileName, "application/octet-stream"});
    httplib::Client cli("127.0.0.1", m_server->port());
    return to_reply(cli.Post("/wp-json/zentaro_app" + path, items));
}

Reply ShopUnderTest::get(const std::string &path, const std::string &cookie)
{
    httplib::Client cli("127.0.0.1", m_server->port());
    httplib::Headers headers;
    if (!cookie.empty())
        headers.emplace("Cookie", cookie);
    auto r = to_reply(cli.Get(path, headers));
    return r;
}

// Reads through its own read-only connection. Tables are taken in name order and rows in rowid
// order, so equal contents give an equal digest. Each column's bytes end with the 0x1F separator
// and each row ends with a newline.
std::string ShopUnderTest::fingerprint()
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2((m_dir + "/shop.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the database");
    std::vector<std::string> tables;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    std::string all;
    for (const auto &t : tables) {
        // One-use tickets are handed out whenever a web page is shown, refused or not.
        if (t == "web_tickets")
            continue;
        const std::string q = "SELECT * FROM \"" + t + "\" ORDER BY rowid";
        sqlite3_prepare_v2(db, q.c_str(), -1, &st, nullptr);
        all += "#" + t + "\n";
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto *p = static_cast<const char *>(sqlite3_column_blob(st, c));
                // A NULL column is written as the six bytes "<null>", which the length 6 matches.
                all.append(p ? p : "<null>", p ? static_cast<size_t>(sqlite3_column_bytes(st, c)) : 6);
                all += '\x1f';
            }
            all += '\n';
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return shop::sha256_hex(all);
}

void ShopUnderTest::sql(const std::string &statement)
{
    // A lease is taken first and then the write mutex, so this script is serialised with the
    // shop's own writes.
    auto lease = m_shop->database().acquire();
    std::lock_guard lock(m_shop->database().write_mutex());
    lease->exec_script(statement.c_str());
}

std::int64_t ShopUnderTest::scalar(const std::string &query)
{
    auto lease = m_shop->database().acquire();
    // -1 stands for a query that yields no value.
    return lease->scalar(query).value_or(-1);
}

// Outbox lines are tab-separated as time, recipient, text. Later lines overwrite earlier matches,
// so the newest code wins. A missing file or no match gives an empty string.
std::string ShopUnderTest::last_code(const std::string &to) const
{
    std::ifstream in(m_dir + "/sms-outbox.txt");
    std::string line;
    std::string code;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string when, who, what;
        std::getline(fields, when, '\t');
        std::getline(fields, who, '\t');
        std::getline(fields, what, '\t');
        if (who == to)
            code = what;
    }
    return code;
}

int ShopUnderTest::outbox_lines() const
{
    std::ifstream in(m_dir + "/sms-outbox.txt");
    std::string line;
    int n = 0;
    while (std::getline(in, line))
        ++n;
    return n;
}

// REQUIRE throws Abort if sign-in fails, ending whichever case called this.
std::string ShopUnderTest::sign_in(const std::string &username, const std::string &password)
{
    const Reply r = api("/auth/check_pass", {{"username", username}, {"token_device", "value"}, {"password", password}, {"key", K}});
    REQUIRE(r.status == 200);
    REQUIRE(r.json["data"].is_object());
    return r.json["data"]["user_code"].get<std::string>();
}

} // namespace testing
