#include "migrations.h"

#include <string>
#include <vector>

namespace shop {

namespace {

// Numbered steps; never edit a step once released, add a new one.
const char *const kSteps[] = {
    // 1: the shop
    R"SQL(
CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);
-- products, variations, posts and pages share one id space, as the app sends any of them as a "product id"
CREATE TABLE nodes(id INTEGER PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('product','post','page')));
CREATE TABLE categories(
  id INTEGER PRIMARY KEY, parent_id INTEGER REFERENCES categories(id), name TEXT NOT NULL,
  glyph TEXT NOT NULL, color TEXT NOT NULL, position INTEGER NOT NULL, is_grid INTEGER NOT NULL DEFAULT 0,
  gallery_count INTEGER NOT NULL DEFAULT 0);
CREATE TABLE products(
  id INTEGER PRIMARY KEY REFERENCES nodes(id), parent_id INTEGER REFERENCES products(id),
  kind TEXT NOT NULL CHECK(kind IN ('simple','variable','variation','topup')),
  title TEXT NOT NULL, search_text TEXT NOT NULL DEFAULT '', content TEXT NOT NULL DEFAULT '',
  regular_price INTEGER, sale_price INTEGER, offer_end INTEGER, offer_cycle INTEGER NOT NULL DEFAULT 0,
  stock INTEGER, stock_status TEXT NOT NULL DEFAULT 'instock' CHECK(stock_status IN ('instock','outofstock')),
  sold_individually INTEGER NOT NULL DEFAULT 0,
  glyph TEXT NOT NULL DEFAULT 'box', color TEXT NOT NULL DEFAULT '#0F766E', gallery_count INTEGER NOT NULL DEFAULT 0,
  vendor TEXT NOT NULL DEFAULT '', guarantee TEXT NOT NULL DEFAULT '', weight TEXT NOT NULL DEFAULT '',
  dimensions TEXT NOT NULL DEFAULT '', features TEXT NOT NULL DEFAULT '[]', attributes TEXT NOT NULL DEFAULT '[]',
  defaults TEXT NOT NULL DEFAULT '[]', combo TEXT NOT NULL DEFAULT '', sales INTEGER NOT NULL DEFAULT 0,
  created_at INTEGER NOT NULL, hidden INTEGER NOT NULL DEFAULT 0);
CREATE INDEX products_parent ON products(parent_id);
CREATE TABLE product_categories(
  product_id INTEGER NOT NULL REFERENCES products(id), category_id INTEGER NOT NULL REFERENCES categories(id),
  PRIMARY KEY(product_id, category_id));
CREATE INDEX product_categories_cat ON product_categories(category_id);
CREATE TABLE users(
  id INTEGER PRIMARY KEY, username TEXT NOT NULL UNIQUE, email TEXT, pass_hash TEXT,
  display_name TEXT NOT NULL DEFAULT '', first_name TEXT NOT NULL DEFAULT '', last_name TEXT NOT NULL DEFAULT '',
  phone TEXT NOT NULL DEFAULT '', role TEXT NOT NULL DEFAULT 'customer', wallet INTEGER NOT NULL DEFAULT 0 CHECK(wallet >= 0),
  referral_code TEXT UNIQUE, referred_by INTEGER REFERENCES users(id), avatar_version INTEGER NOT NULL DEFAULT 0,
  billing TEXT NOT NULL DEFAULT '{}', created_at INTEGER NOT NULL);
CREATE UNIQUE INDEX users_email ON users(email) WHERE email IS NOT NULL AND email <> '';
CREATE TABLE avatars(user_id INTEGER PRIMARY KEY REFERENCES users(id), mime TEXT NOT NULL, data BLOB NOT NULL);
-- only a hash of each token is kept
CREATE TABLE tokens(hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id),
  created_at INTEGER NOT NULL, revoked_at INTEGER);
CREATE INDEX tokens_user ON tokens(user_id);
CREATE TABLE codes(username TEXT PRIMARY KEY, salt TEXT NOT NULL, hash TEXT NOT NULL, expires_at INTEGER NOT NULL,
  attempts INTEGER NOT NULL DEFAULT 0, created_at INTEGER NOT NULL);
CREATE TABLE code_log(username TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE INDEX code_log_user ON code_log(username, created_at);
CREATE TABLE favorites(user_id INTEGER NOT NULL REFERENCES users(id), product_id INTEGER NOT NULL REFERENCES products(id),
  created_at INTEGER NOT NULL, PRIMARY KEY(user_id, product_id));
CREATE TABLE cart_items(owner TEXT NOT NULL, product_id INTEGER NOT NULL REFERENCES products(id),
  quantity INTEGER NOT NULL CHECK(quantity > 0), labels TEXT NOT NULL DEFAULT '[]', unit_price INTEGER,
  seq INTEGER NOT NULL, PRIMARY KEY(owner, product_id));
CREATE TABLE checkouts(owner TEXT PRIMARY KEY, billing TEXT, shipping_id TEXT, coupon TEXT NOT NULL DEFAULT '',
  use_wallet INTEGER NOT NULL DEFAULT 0);
CREATE TABLE shipping_methods(id TEXT PRIMARY KEY, name TEXT NOT NULL, cost INTEGER NOT NULL, min_total INTEGER NOT NULL DEFAULT 0,
  position INTEGER NOT NULL);
CREATE TABLE coupons(code TEXT PRIMARY KEY COLLATE NOCASE, kind TEXT NOT NULL CHECK(kind IN ('percent','fixed')),
  amount INTEGER NOT NULL, min_total INTEGER NOT NULL DEFAULT 0, expires_at INTEGER, usage_limit INTEGER, used INTEGER NOT NULL DEFAULT 0);
CREATE TABLE provinces(value TEXT PRIMARY KEY, label TEXT NOT NULL, position INTEGER NOT NULL);
CREATE TABLE cities(province TEXT NOT NULL REFERENCES provinces(value), value TEXT NOT NULL, label TEXT NOT NULL,
  position INTEGER NOT NULL, PRIMARY KEY(province, value));
CREATE TABLE orders(
  id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id),
  status TEXT NOT NULL CHECK(status IN ('pending','processing','completed','cancelled','on-hold')),
  created_at INTEGER NOT NULL, subtotal INTEGER NOT NULL, shipping_cost INTEGER NOT NULL DEFAULT 0,
  shipping_name TEXT NOT NULL DEFAULT '', discount INTEGER NOT NULL DEFAULT 0, wallet_part INTEGER NOT NULL DEFAULT 0,
  total INTEGER NOT NULL, gateway TEXT NOT NULL, coupon TEXT NOT NULL DEFAULT '', billing TEXT NOT NULL DEFAULT '{}',
  pay_token TEXT UNIQUE, paid_at INTEGER);
CREATE INDEX orders_user ON orders(user_id);
CREATE TABLE order_items(order_id INTEGER NOT NULL REFERENCES orders(id), product_id INTEGER NOT NULL,
  title TEXT NOT NULL, quantity INTEGER NOT NULL, unit_price INTEGER NOT NULL, labels TEXT NOT NULL DEFAULT '[]',
  topup INTEGER NOT NULL DEFAULT 0);
CREATE TABLE payments(id INTEGER PRIMARY KEY, order_id INTEGER NOT NULL REFERENCES orders(id), amount INTEGER NOT NULL,
  status TEXT NOT NULL, reference TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE TABLE wallet_tx(id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id),
  type TEXT NOT NULL CHECK(type IN ('credit','debit')), amount INTEGER NOT NULL CHECK(amount > 0), note TEXT NOT NULL,
  order_id INTEGER, created_at INTEGER NOT NULL);
CREATE TABLE reviews(id INTEGER PRIMARY KEY, product_id INTEGER NOT NULL REFERENCES products(id), user_id INTEGER,
  name TEXT NOT NULL, rate INTEGER, content TEXT NOT NULL, status TEXT NOT NULL CHECK(status IN ('approved','hold')),
  parent_id INTEGER REFERENCES reviews(id), is_vendor INTEGER NOT NULL DEFAULT 0, created_at INTEGER NOT NULL);
CREATE INDEX reviews_product ON reviews(product_id);
CREATE TABLE blog_categories(id INTEGER PRIMARY KEY, parent_id INTEGER REFERENCES blog_categories(id), name TEXT NOT NULL,
  glyph TEXT NOT NULL, color TEXT NOT NULL, position INTEGER NOT NULL);
CREATE TABLE posts(id INTEGER PRIMARY KEY REFERENCES nodes(id), category_id INTEGER NOT NULL REFERENCES blog_categories(id),
  title TEXT NOT NULL, excerpt TEXT NOT NULL, content TEXT NOT NULL, time_study INTEGER NOT NULL, glyph TEXT NOT NULL,
  color TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE TABLE post_comments(id INTEGER PRIMARY KEY, post_id INTEGER NOT NULL REFERENCES posts(id), user_id INTEGER,
  name TEXT NOT NULL, content TEXT NOT NULL, status TEXT NOT NULL CHECK(status IN ('approved','hold')),
  parent_id INTEGER REFERENCES post_comments(id), created_at INTEGER NOT NULL);
CREATE TABLE pages(id INTEGER PRIMARY KEY REFERENCES nodes(id), slug TEXT NOT NULL UNIQUE, title TEXT NOT NULL, content TEXT NOT NULL);
CREATE TABLE notifications(id INTEGER PRIMARY KEY, user_id INTEGER REFERENCES users(id), title TEXT NOT NULL,
  content TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE TABLE ticket_departments(value TEXT PRIMARY KEY, label TEXT NOT NULL, require_product INTEGER NOT NULL, position INTEGER NOT NULL);
CREATE TABLE ticket_priorities(value TEXT PRIMARY KEY, label TEXT NOT NULL, position INTEGER NOT NULL);
CREATE TABLE tickets(id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id), subject TEXT NOT NULL,
  content TEXT NOT NULL, department TEXT NOT NULL, product TEXT NOT NULL DEFAULT '', priority TEXT NOT NULL DEFAULT '',
  status TEXT NOT NULL DEFAULT 'open', created_at INTEGER NOT NULL);
CREATE INDEX tickets_user ON tickets(user_id);
CREATE TABLE ticket_replies(id INTEGER PRIMARY KEY, ticket_id INTEGER NOT NULL REFERENCES tickets(id),
  user_id INTEGER NOT NULL REFERENCES users(id), text TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE TABLE chat_messages(id INTEGER PRIMARY KEY, account TEXT NOT NULL, visitor TEXT NOT NULL,
  from_shop INTEGER NOT NULL, text TEXT NOT NULL, created_at INTEGER NOT NULL);
CREATE INDEX chat_visitor ON chat_messages(account, visitor);
)SQL",
    // 2: tokens expire; one-use tickets for pages opened in the browser; code requests by client
    R"SQL(
ALTER TABLE tokens ADD COLUMN expires_at INTEGER NOT NULL DEFAULT 0;
UPDATE tokens SET expires_at = created_at + 30 * 86400;
CREATE TABLE web_tickets(hash TEXT PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id), expires_at INTEGER NOT NULL);
ALTER TABLE code_log ADD COLUMN client TEXT NOT NULL DEFAULT '';
CREATE INDEX code_log_client ON code_log(client, created_at);
)SQL",
};

} // namespace

// The version is the number of scripts: with the two scripts here it is 2, and a database at
// version v has run exactly kSteps[0] through kSteps[v-1].
int schema_version() { return static_cast<int>(std::size(kSteps)); }

int migrate(Connection &db)
{
    // A fresh SQLite file reports user_version 0; value_or(0) also gives 0 when the query yields
    // no value, so both cases start from the first step.
    const int before = static_cast<int>(db.scalar("PRAGMA user_version").value_or(0));
    // A count above the list length means steps this build does not know have run, so the schema
    // cannot be trusted and nothing is applied.
    if (before > schema_version())
        throw DbError("the database was made by a newer orvanta-shop (schema " + std::to_string(before) + ")");
    // The loop index doubles as the array index: from before = 0 it runs kSteps[0] then kSteps[1];
    // from before = 1 it runs only kSteps[1]; from before = 2 it runs nothing.
    for (int v = before; v < schema_version(); ++v) {
        // IMMEDIATE takes the write lock at the start, so another connection cannot slip a write
        // in between the step and its version bump.
        db.exec_script("BEGIN IMMEDIATE");
        try {
            // exec_script takes a whole script, which is why each step can hold many statements;
            // the second step also back-fills expires_at for existing tokens as created_at plus 30
            // days in seconds.
            db.exec_script(kSteps[v]);
            // The count is written inside the same transaction as the step, so after a crash the
            // database shows either the step and its number, or neither.
            db.exec_script(("PRAGMA user_version = " + std::to_string(v + 1)).c_str());
            db.exec_script("COMMIT");
        } catch (...) {
            // Only the failing step is undone; steps committed by earlier passes of the loop stay,
            // and the next migrate resumes from the first missing one.
            db.exec_script("ROLLBACK");
            // The original exception reaches the caller unchanged after the rollback.
            throw;
        }
    }
    // The old version lets the caller tell a new database (0) from an upgrade or a database
    // already current (equal to schema_version).
    return before;
}

void drop_all(Connection &db)
{
    // Names are gathered first and the query is closed by the inner scope before anything is
    // dropped, since SQLite refuses DROP TABLE while a statement is still running.
    std::vector<std::string> tables;
    {
        // Tables whose names start with sqlite_ belong to SQLite itself and cannot be dropped, so
        // they are left out.
        auto st = db.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        while (st.step())
            tables.push_back(st.text(0));
    }
    db.exec_script("PRAGMA foreign_keys = OFF");
    db.exec_script("BEGIN IMMEDIATE");
    for (const auto &t : tables) {
        // Each name is written as a double-quoted identifier with any inner double quote doubled,
        // so a name holding spaces or quotes still forms one valid identifier.
        std::string quoted = "\"";
        for (const char c : t)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        quoted += "\"";
        db.exec_script(("DROP TABLE IF EXISTS " + quoted).c_str());
    }
    // Resetting the count is what makes the next migrate treat the empty database as new and run
    // every step.
    db.exec_script("PRAGMA user_version = 0");
    db.exec_script("COMMIT");
    // Foreign key checks come back on for the rest of the connection's life once the drop is
    // committed.
    db.exec_script("PRAGMA foreign_keys = ON");
}

} // namespace shop
