#pragma once
// The shop: options, database, the table of endpoints and the helpers the endpoint families share.

#include "db.h"
#include "options.h"
#include "picture_codec.h"
#include "text.h"
#include "throttle.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace shop {

using Json = nlohmann::ordered_json;

// A refusal that becomes a non-200 answer; the transaction is rolled back.
struct ApiError {
    int status;
    std::string code;    // stable machine-readable reason
    std::string message; // for people, in the shop's language
};

struct UploadedFile {
    std::string filename;
    std::string contentType;
    std::string content;
};

struct User {
    std::int64_t id = 0;
    std::string username;
    std::string email;
    std::string displayName;
    std::string firstName;
    std::string lastName;
    std::string phone;
    std::string role;
    std::int64_t wallet = 0;
    std::string referralCode;
    int avatarVersion = 0;
    Json billing = Json::object();
};

class Shop;

// What an endpoint's first step worked out before the writer lock was taken: slow hashing and
// picture decoding there do not hold up every other write.
struct Prepared {
    std::optional<std::int64_t> userId; // the account whose password matched
    std::string checkedHash;            // the stored hash it matched
    std::string newHash;                // the hash of a new password to store
    std::optional<Picture> picture;     // an uploaded picture, decoded and encoded afresh
};

// One API request: its fields, the connection inside its transaction, and who sent it.
class Ctx {
public:
    Ctx(Shop &shop, Connection &db, std::map<std::string, std::string> form,
        std::map<std::string, UploadedFile> files, std::string base, std::string client = {});

    Shop &shop;
    Connection &db;
    const std::string base;   // the shop's public scheme, host and port
    const std::string client; // the peer's address, for limits per client
    const std::time_t now;

    [[nodiscard]] Lang lang() const;
    [[nodiscard]] bool has(const std::string &name) const { return m_form.count(name) != 0; }
    // Required text field: 400 when missing, 413 when longer than maxChars, 400 when it holds control characters.
    [[nodiscard]] std::string text(const std::string &name, std::size_t maxChars = 200) const;
    [[nodiscard]] std::optional<std::string> opt_text(const std::string &name, std::size_t maxChars = 200) const;
    // Required whole number within [lo, hi] (Persian digits accepted).
    [[nodiscard]] std::int64_t integer(const std::string &name, std::int64_t lo, std::int64_t hi) const;
    [[nodiscard]] const UploadedFile *file(const std::string &name) const;

    // The user a token field names; nullopt for "is_null", an empty field or an unknown or revoked token.
    [[nodiscard]] std::optional<User> user(const std::string &tokenField);
    // As user(), but 401 when nobody is signed in.
    [[nodiscard]] User require_user(const std::string &tokenField);
    // Cart owner: the signed-in user, else the device token.
    [[nodiscard]] std::string owner(const std::optional<User> &u) const;

    [[nodiscard]] ApiError error(int status, const std::string &code, const std::string &detail = {}) const;
    [[nodiscard]] std::string word(const std::string &key) const;
    [[nodiscard]] std::string img(const std::string &path) const { return base + "/img/" + path; }
    [[nodiscard]] std::string date(std::time_t t) const { return format_date(t, lang()); }

    Prepared prepared;

private:
    std::map<std::string, std::string> m_form;
    std::map<std::string, UploadedFile> m_files;
    std::optional<std::optional<User>> m_user;
};

using Handler = std::function<Json(Ctx &)>;
// Runs in a read snapshot before the handler's transaction; an answer here is the reply and the handler is skipped.
using Prepare = std::function<std::optional<Json>(Ctx &)>;

struct Endpoint {
    std::string path;     // after the namespace, e.g. "/splash"
    std::string keyField; // "key" or "keyApi"
    bool writes = false;  // takes the single-writer lock
    bool multipart = false;
    Handler handler;
    Prepare prepare = nullptr;
};

class Shop {
public:
    explicit Shop(Options options);
    Shop(const Shop &) = delete;
    Shop &operator=(const Shop &) = delete;

    // Creates or migrates the schema and seeds a fresh database. Throws on failure.
    void open();

    [[nodiscard]] const Options &options() const { return m_options; }
    [[nodiscard]] Lang lang() const { return m_options.lang; }
    [[nodiscard]] Database &database() { return m_db; }
    [[nodiscard]] const std::map<std::string, Endpoint> &endpoints() const { return m_endpoints; }
    [[nodiscard]] std::string word(const std::string &key) const;
    [[nodiscard]] const Json &words() const { return m_words; }
    [[nodiscard]] std::string checkoutPath() const; // "/" + md5(api key + secret)
    [[nodiscard]] std::time_t now() const { return m_options.clock ? m_options.clock() : std::time(nullptr); }

    // Failed password sign-ins per account and per client address.
    [[nodiscard]] Throttle &account_tries() { return m_accountTries; }
    [[nodiscard]] Throttle &client_tries() { return m_clientTries; }
    // A hash of the same cost as real ones, checked when an account has none.
    [[nodiscard]] const std::string &decoy_hash() const { return m_decoyHash; }

    // The stand-in for an SMS gateway: one line per message in the outbox file.
    void send_sms(const std::string &to, const std::string &code, const std::string &text);

    void add(Endpoint e);

private:
    Options m_options;
    Database m_db;
    Json m_words;
    std::map<std::string, Endpoint> m_endpoints;
    std::mutex m_outbox;
    Throttle m_accountTries{{5, 30, 3600}};
    Throttle m_clientTries{{20, 30, 3600}};
    std::string m_decoyHash;
};

// Endpoint families.
void register_catalog(Shop &shop);
void register_content(Shop &shop);
void register_cart(Shop &shop);
void register_auth(Shop &shop);
void register_account(Shop &shop);
void register_tickets(Shop &shop);

// ---- shared by the families ----

struct ProductRow {
    std::int64_t id = 0;
    std::optional<std::int64_t> parent;
    std::string kind; // simple, variable, variation, topup
    std::string title;
    std::string content;
    std::optional<std::int64_t> regular;
    std::optional<std::int64_t> sale;
    std::optional<std::int64_t> offerEnd;
    std::int64_t offerCycle = 0;
    std::optional<std::int64_t> stock;
    std::string stockStatus;
    bool soldIndividually = false;
    int galleryCount = 0;
    std::string vendor;
    std::string guarantee;
    std::string weight;
    std::string dimensions;
    std::string features;
    std::string attributes;
    std::string defaults;
    std::string combo;
    std::int64_t sales = 0;
    std::int64_t createdAt = 0;
};

struct Price {
    std::optional<std::int64_t> regular;
    std::optional<std::int64_t> sale;     // set while an offer runs
    std::optional<std::int64_t> offerEnd; // set when that offer ends at a known time
    [[nodiscard]] std::optional<std::int64_t> pay() const { return sale ? sale : regular; }
    [[nodiscard]] int discount() const;
};

[[nodiscard]] std::optional<ProductRow> load_product(Connection &db, std::int64_t id);
[[nodiscard]] Price price_of(const ProductRow &p, std::time_t now);
[[nodiscard]] bool in_stock(const ProductRow &p);
[[nodiscard]] Json offer_countdown(std::int64_t end, std::time_t now);
// Card map of a product as lists show it.
[[nodiscard]] Json product_card(Ctx &ctx, const ProductRow &p);
[[nodiscard]] Json product_cards(Ctx &ctx, const std::vector<std::int64_t> &ids);
[[nodiscard]] std::string product_image(Ctx &ctx, std::int64_t productId);
// Card map of a blog post.
[[nodiscard]] Json post_card(Ctx &ctx, std::int64_t postId);
[[nodiscard]] Json user_map(Ctx &ctx, const User &u);
[[nodiscard]] std::optional<User> load_user(Connection &db, std::int64_t id);
[[nodiscard]] std::optional<User> find_user(Connection &db, const std::string &login);

// Orders and wallet, as the account screens and the order answer show them.
[[nodiscard]] Json order_map(Ctx &ctx, std::int64_t orderId);
[[nodiscard]] Json orders_by_state(Ctx &ctx, std::int64_t userId);
[[nodiscard]] Json wallet_summary(Ctx &ctx, const User &u);
void add_notification(Connection &db, std::optional<std::int64_t> userId, const std::string &title,
                      const std::string &content, std::time_t now);
void wallet_move(Connection &db, std::int64_t userId, const std::string &type, std::int64_t amount,
                 const std::string &note, std::optional<std::int64_t> orderId, std::time_t now);

// Cart, checkout and orders (pricing.cpp); shared by the API and the web checkout page.
struct CartLine {
    ProductRow product;
    std::optional<ProductRow> parent; // for variations
    std::int64_t quantity = 0;
    std::int64_t unitPrice = 0;
    Json labels = Json::array(); // [{name, value}]
};
struct Totals {
    std::int64_t subtotal = 0;
    std::int64_t shipping = 0;
    std::string shippingName;
    std::int64_t discount = 0;
    std::string coupon;
    std::int64_t wallet = 0;
    std::int64_t total = 0;
    std::int64_t items = 0;
    bool hasTopup = false;
};
[[nodiscard]] std::vector<CartLine> cart_lines(Ctx &ctx, const std::string &owner);
[[nodiscard]] Totals checkout_totals(Ctx &ctx, const std::string &owner, const std::optional<User> &u);
[[nodiscard]] Json cart_map(Ctx &ctx, const std::vector<CartLine> &lines);
[[nodiscard]] std::int64_t cart_count(Connection &db, const std::string &owner);
// Sets a cart line to the quantity the shop's rules allow; returns that quantity.
std::int64_t set_cart_quantity(Ctx &ctx, const std::string &owner, std::int64_t productId, std::int64_t quantity,
                               const Json &labels);

// Coupon check; the refusal reason in the shop's language when it cannot be used.
struct CouponCheck {
    bool ok = false;
    std::string reason;
    std::int64_t discount = 0;
};
[[nodiscard]] CouponCheck check_coupon(Ctx &ctx, const std::string &code, std::int64_t subtotal);

struct Placed {
    std::int64_t orderId = 0;
    bool payment = false; // an online payment must follow
    std::string url;
};
// Turns the owner's cart and checkout state into an order; throws ApiError on refusal.
Placed place_order(Ctx &ctx, const User &u, const std::string &gateway);
// Demo bank outcome for a pending order.
void settle_order(Connection &db, std::int64_t orderId, bool paid, std::time_t now, Lang lang);
[[nodiscard]] Json gateways(Ctx &ctx, const User &u);
[[nodiscard]] std::string status_text(Lang lang, const std::string &status);

} // namespace shop
