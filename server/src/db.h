#pragma once
// A thin SQLite layer: prepared statements only (no SQL is ever built from request text),
// a pool of connections (one per busy worker thread) and transactions that serialise writers.

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace shop {

class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3 *db, sqlite3_stmt *stmt, bool owned) : m_db(db), m_stmt(stmt), m_owned(owned) {}
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    Statement(Statement &&other) noexcept : m_db(other.m_db), m_stmt(other.m_stmt), m_owned(other.m_owned)
    {
        other.m_stmt = nullptr;
    }
    ~Statement();

    void bind(int idx, std::nullptr_t);
    void bind(int idx, int v) { bind(idx, static_cast<long long>(v)); }
    void bind(int idx, long v) { bind(idx, static_cast<long long>(v)); }
    void bind(int idx, long long v);
    void bind(int idx, unsigned v) { bind(idx, static_cast<long long>(v)); }
    void bind(int idx, double v);
    void bind(int idx, bool v) { bind(idx, static_cast<long long>(v ? 1 : 0)); }
    void bind(int idx, std::string_view v);
    void bind(int idx, const std::string &v) { bind(idx, std::string_view(v)); }
    void bind(int idx, const char *v) { bind(idx, std::string_view(v)); }
    void bind(int idx, const std::vector<unsigned char> &blob);
    template <class T> void bind(int idx, const std::optional<T> &v)
    {
        if (v)
            bind(idx, *v);
        else
            bind(idx, nullptr);
    }

    // Advances to the next row; false when done.
    bool step();
    // Runs a statement that returns no rows.
    void exec();

    [[nodiscard]] bool null(int col) const;
    [[nodiscard]] std::int64_t i64(int col) const;
    [[nodiscard]] int i32(int col) const { return static_cast<int>(i64(col)); }
    [[nodiscard]] double f64(int col) const;
    [[nodiscard]] std::string text(int col) const;
    [[nodiscard]] std::optional<std::int64_t> opt_i64(int col) const;
    [[nodiscard]] std::string blob(int col) const;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt;
    bool m_owned; // a private copy because the cached one was in use further up the stack
};

class Connection {
public:
    explicit Connection(const std::string &path);
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection();

    // Prepared (and cached) statement with its arguments bound in order.
    template <class... A> Statement query(std::string_view sql, const A &...args)
    {
        bool owned = false;
        sqlite3_stmt *stmt = prepare(sql, owned);
        Statement st(m_db, stmt, owned);
        int idx = 1;
        (st.bind(idx++, args), ...);
        return st;
    }
    template <class... A> void run(std::string_view sql, const A &...args) { query(sql, args...).exec(); }
    // Single value of the first row, or nullopt when there is no row or it is NULL.
    template <class... A> std::optional<std::int64_t> scalar(std::string_view sql, const A &...args)
    {
        auto st = query(sql, args...);
        if (!st.step() || st.null(0))
            return std::nullopt;
        return st.i64(0);
    }
    template <class... A> std::optional<std::string> scalar_text(std::string_view sql, const A &...args)
    {
        auto st = query(sql, args...);
        if (!st.step() || st.null(0))
            return std::nullopt;
        return st.text(0);
    }

    // Script of several statements; only for fixed schema text.
    void exec_script(const char *sql);
    [[nodiscard]] std::int64_t last_id() const;
    [[nodiscard]] int changes() const;
    [[nodiscard]] sqlite3 *handle() const { return m_db; }

private:
    sqlite3_stmt *prepare(std::string_view sql, bool &owned);
    sqlite3 *m_db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt *> m_cache;
};

class Database;

// A connection borrowed from the pool for one request.
class Lease {
public:
    Lease(Database &db, std::unique_ptr<Connection> conn) : m_db(&db), m_conn(std::move(conn)) {}
    Lease(Lease &&) = default;
    Lease &operator=(Lease &&) = delete;
    ~Lease();
    Connection &operator*() { return *m_conn; }
    Connection *operator->() { return m_conn.get(); }

private:
    Database *m_db;
    std::unique_ptr<Connection> m_conn;
};

class Database {
public:
    explicit Database(std::string path);
    Lease acquire();
    void release(std::unique_ptr<Connection> conn);
    [[nodiscard]] const std::string &path() const { return m_path; }
    std::mutex &write_mutex() { return m_write; }

private:
    std::string m_path;
    std::mutex m_poolMutex;
    std::vector<std::unique_ptr<Connection>> m_free;
    std::mutex m_write;
};

// Read transactions see one snapshot; write transactions also hold the single-writer lock.
class Transaction {
public:
    Transaction(Connection &conn, std::mutex *writeLock);
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    ~Transaction();
    void commit();

private:
    Connection &m_conn;
    std::unique_lock<std::mutex> m_lock;
    bool m_done = false;
};

} // namespace shop
