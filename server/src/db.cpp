#include "db.h"

#include <fcntl.h>
#include <unistd.h>

namespace shop {

namespace {
// Marked noreturn because callers such as step rely on it to leave without returning a value.
[[noreturn]] void fail(sqlite3 *db, const char *what)
{
    throw DbError(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no connection"));
}
} // namespace

Statement::~Statement()
{
    // Statements are cached by their connection; hand them back clean.
    if (!m_stmt)
        return;
    // Only a private copy made by prepare is finalized; the cached statement stays in the
    // connection's map and is finalized by the Connection destructor.
    if (m_owned) {
        sqlite3_finalize(m_stmt);
    } else {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
}

void Statement::bind(int idx, std::nullptr_t)
{
    if (sqlite3_bind_null(m_stmt, idx) != SQLITE_OK)
        fail(m_db, "bind");
}

void Statement::bind(int idx, long long v)
{
    if (sqlite3_bind_int64(m_stmt, idx, v) != SQLITE_OK)
        fail(m_db, "bind");
}

void Statement::bind(int idx, double v)
{
    if (sqlite3_bind_double(m_stmt, idx, v) != SQLITE_OK)
        fail(m_db, "bind");
}

void Statement::bind(int idx, std::string_view v)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string_view, the temporary strings
    // behind it and the blob vector may die right after binding.
    if (sqlite3_bind_text64(m_stmt, idx, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK)
        fail(m_db, "bind");
}

void Statement::bind(int idx, const std::vector<unsigned char> &blob)
{
    if (sqlite3_bind_blob64(m_stmt, idx, blob.data(), blob.size(), SQLITE_TRANSIENT) != SQLITE_OK)
        fail(m_db, "bind");
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The statement text helps find the fault; bound values (which may be secrets) are not included.
    fail(m_db, (std::string("step [") + sqlite3_sql(m_stmt) + "]").c_str());
}

void Statement::exec()
{
    // Loops to the end so a statement that does yield rows is still run to completion.
    while (step()) {
    }
}

bool Statement::null(int col) const { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }
std::int64_t Statement::i64(int col) const { return sqlite3_column_int64(m_stmt, col); }
double Statement::f64(int col) const { return sqlite3_column_double(m_stmt, col); }

std::string Statement::text(int col) const
{
    // A NULL column gives an empty string, which callers cannot tell from ''; the byte count is
    // read after the text pointer so it measures that UTF-8 form.
    const auto *p = sqlite3_column_text(m_stmt, col);
    if (!p)
        return {};
    return std::string(reinterpret_cast<const char *>(p), static_cast<size_t>(sqlite3_column_bytes(m_stmt, col)));
}

std::optional<std::int64_t> Statement::opt_i64(int col) const
{
    if (null(col))
        return std::nullopt;
    return i64(col);
}

std::string Statement::blob(int col) const
{
    const void *p = sqlite3_column_blob(m_stmt, col);
    if (!p)
        return {};
    return std::string(static_cast<const char *>(p), static_cast<size_t>(sqlite3_column_bytes(m_stmt, col)));
}

Connection::Connection(const std::string &path)
{
    // SQLite would create the file world-readable; it holds password hashes and addresses. The
    // journal, WAL and shared-memory files SQLite makes later take the database file's mode.
    if (const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); fd >= 0)
        ::close(fd);
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        std::string msg = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DbError("cannot open database " + path + ": " + msg);
    }
    // Waits up to 5 seconds for locks held by other pooled connections before a step fails with
    // busy.
    sqlite3_busy_timeout(m_db, 5000);
    sqlite3_extended_result_codes(m_db, 1);
    // WAL lets readers keep their snapshot while one writer commits; foreign keys are a
    // per-connection setting, so each new connection must turn them on.
    exec_script("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

Connection::~Connection()
{
    for (auto &[sql, stmt] : m_cache)
        sqlite3_finalize(stmt);
    sqlite3_close(m_db);
}

// A cached statement still stepping further up the stack, for example an outer loop over the same
// SQL, cannot be reused, so a one-off copy is prepared and marked owned for finalizing.
sqlite3_stmt *Connection::prepare(std::string_view sql, bool &owned)
{
    std::string key(sql);
    owned = false;
    if (auto it = m_cache.find(key); it != m_cache.end()) {
        if (!sqlite3_stmt_busy(it->second))
            return it->second;
        sqlite3_stmt *fresh = nullptr;
        if (sqlite3_prepare_v2(m_db, key.c_str(), static_cast<int>(key.size()), &fresh, nullptr) != SQLITE_OK)
            fail(m_db, "prepare");
        owned = true;
        return fresh;
    }
    sqlite3_stmt *stmt = nullptr;
    // Only the first preparation of a given SQL text is cached, with the persistent hint because
    // it lives as long as the connection.
    if (sqlite3_prepare_v3(m_db, key.c_str(), static_cast<int>(key.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr)
        != SQLITE_OK)
        fail(m_db, ("prepare [" + key + "]").c_str());
    m_cache.emplace(std::move(key), stmt);
    return stmt;
}

void Connection::exec_script(const char *sql)
{
    char *err = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw DbError("script: " + msg);
    }
}

std::int64_t Connection::last_id() const { return sqlite3_last_insert_rowid(m_db); }
int Connection::changes() const { return sqlite3_changes(m_db); }

Lease::~Lease()
{
    if (m_conn)
        m_db->release(std::move(m_conn));
}

Database::Database(std::string path) : m_path(std::move(path)) {}

Lease Database::acquire()
{
    {
        std::lock_guard lock(m_poolMutex);
        if (!m_free.empty()) {
            auto conn = std::move(m_free.back());
            m_free.pop_back();
            return Lease(*this, std::move(conn));
        }
    }
    return Lease(*this, std::make_unique<Connection>(m_path));
}

void Database::release(std::unique_ptr<Connection> conn)
{
    // A connection still inside a transaction is dropped here; the unique_ptr then destroys it,
    // which finalizes its statements and closes it.
    if (sqlite3_get_autocommit(conn->handle()) == 0)
        return; // a connection left inside a transaction is not reused
    std::lock_guard lock(m_poolMutex);
    m_free.push_back(std::move(conn));
}

// The write mutex is taken before BEGIN IMMEDIATE, so in-process writers queue on the mutex rather
// than on SQLite's busy timeout; m_lock keeps it until the Transaction is destroyed, even after
// commit.
Transaction::Transaction(Connection &conn, std::mutex *writeLock) : m_conn(conn)
{
    if (writeLock) {
        m_lock = std::unique_lock(*writeLock);
        m_conn.exec_script("BEGIN IMMEDIATE");
    } else {
        m_conn.exec_script("BEGIN");
    }
}

Transaction::~Transaction()
{
    // Errors from ROLLBACK are ignored because a destructor cannot throw.
    if (!m_done)
        sqlite3_exec(m_conn.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::commit()
{
    // If COMMIT throws, m_done stays false and the destructor rolls the transaction back.
    m_conn.exec_script("COMMIT");
    m_done = true;
}

} // namespace shop
