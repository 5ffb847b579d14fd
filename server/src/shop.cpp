/*
 * Implements the per-request context and the shop that owns the options, database, words and
 * endpoint table. The shop's constructor loads the words and a decoy password hash, then lets each
 * endpoint family register through add, which refuses a path seen twice. open migrates the schema
 * and seeds a fresh database once, refusing one seeded in another language. Ctx validates each
 * form field as it is read and caches the signed-in user, so a token is looked up at most once per
 * request. send_sms appends one line per message to the outbox file under a mutex.
 */
#include "shop.h"

#include "crypto.h"
#include "migrations.h"
#include "seed.h"
#include "sessions.h"
#include "words.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <stdexcept>

namespace shop {

// ---------------- Ctx ----------------

Ctx::Ctx(Shop &s, Connection &conn, std::map<std::string, std::string> form, std::map<std::string, UploadedFile> files,
         std::string baseUrl, std::string peer)
    : shop(s), db(conn), base(std::move(baseUrl)), client(std::move(peer)), now(s.now()), m_form(std::move(form)),
      m_files(std::move(files))
{
}

Lang Ctx::lang() const { return shop.lang(); }

std::string Ctx::word(const std::string &key) const { return shop.word(key); }

ApiError Ctx::error(int status, const std::string &code, const std::string &detail) const
{
    return ApiError{status, code, msg(lang(), code, detail)};
}

std::optional<std::string> Ctx::opt_text(const std::string &name, std::size_t maxChars) const
{
    const auto it = m_form.find(name);
    if (it == m_form.end())
        return std::nullopt;
    // Length is counted in UTF-8 characters rather than bytes, so a 200-letter Persian field
    // passes even though it fills more than 200 bytes.
    if (utf8_length(it->second) > maxChars)
        throw ApiError{413, "too_long", msg(lang(), "too_long", name)};
    if (!plain_text(it->second))
        throw error(400, "bad_field", name);
    return it->second;
}

std::string Ctx::text(const std::string &name, std::size_t maxChars) const
{
    auto v = opt_text(name, maxChars);
    if (!v)
        throw error(400, "missing_field", name);
    return *v;
}

std::int64_t Ctx::integer(const std::string &name, std::int64_t lo, std::int64_t hi) const
{
    // The field is first read as text of at most 24 characters, so a missing field gives
    // missing_field and an overlong one 413. A value that does not parse, or falls outside the
    // range (for example 0 when lo is 1), gives bad_field.
    const auto v = parse_int(text(name, 24));
    if (!v || *v < lo || *v > hi)
        throw error(400, "bad_field", name);
    return *v;
}

const UploadedFile *Ctx::file(const std::string &name) const
{
    const auto it = m_files.find(name);
    return it == m_files.end() ? nullptr : &it->second;
}

std::optional<User> Ctx::user(const std::string &tokenField)
{
    // The outer optional records whether a lookup has happened and the inner one who was found, so
    // "nobody" is cached too, and later calls ignore tokenField even if it names another field.
    if (m_user)
        return *m_user;
    // A missing token field throws missing_field through text. An empty or malformed token reaches
    // token_user, which yields nobody.
    const std::string token = text(tokenField, 200);
    std::optional<User> found;
    if (const auto id = token_user(db, token, now))
        found = load_user(db, *id);
    m_user = found;
    return found;
}

User Ctx::require_user(const std::string &tokenField)
{
    auto u = user(tokenField);
    if (!u)
        throw error(401, "need_login");
    return *u;
}

std::string Ctx::owner(const std::optional<User> &u) const
{
    if (u)
        return "u:" + std::to_string(u->id);
    // Without a user, the device token is required. A blank one is refused, and the untrimmed
    // value is used, as in "d:" plus the field.
    const std::string device = text("token_device", 200);
    if (trim(device).empty())
        throw error(400, "bad_field", "token_device");
    return "d:" + device;
}

// ---------------- Shop ----------------

Shop::Shop(Options options) : m_options(std::move(options)), m_db(m_options.db)
{
    m_words = app_words(m_options.lang);
    // A random password hashed with the configured iteration count, so checking it costs as much
    // as checking a real hash.
    m_decoyHash = hash_password(random_hex(16), m_options.pbkdf2Iterations);
    register_catalog(*this);
    register_content(*this);
    register_cart(*this);
    register_auth(*this);
    register_account(*this);
    register_tickets(*this);
}

void Shop::add(Endpoint e)
{
    const std::string path = e.path;
    // emplace never overwrites an entry, so a second endpoint with the same path is a startup
    // error rather than a silent replacement.
    if (!m_endpoints.emplace(path, std::move(e)).second)
        throw std::logic_error("endpoint twice: " + path);
}

void Shop::open()
{
    auto conn = m_db.acquire();
    // After the drop, meta has no lang row, so the check below takes the seeding branch.
    if (m_options.reset)
        drop_all(*conn);
    migrate(*conn);
    const auto seededLang = conn->scalar_text("SELECT value FROM meta WHERE key = 'lang'");
    const std::string want = m_options.lang == Lang::Fa ? "fa" : "en";
    if (!seededLang) {
        seed(*conn, m_options);
    } else if (*seededLang != want) {
        throw std::runtime_error("the database " + m_options.db + " holds the '" + *seededLang
                                 + "' shop; start with --lang " + *seededLang + " or add --reset to reseed it");
    }
}

std::string Shop::word(const std::string &key) const
{
    const auto it = m_words.find(key);
    // An unknown key yields an empty string. A value that is not a JSON string makes get throw.
    return it == m_words.end() ? std::string() : it->get<std::string>();
}

std::string Shop::checkoutPath() const
{
    std::string path(1, '/');
    // The path is "/" followed by the 32-character hex MD5 of apiKey followed by secret, so it
    // changes whenever either option changes.
    path += md5_hex(m_options.apiKey + m_options.secret);
    return path;
}

void Shop::send_sms(const std::string &to, const std::string &code, const std::string &text)
{
    // One tab-separated line per message: time, recipient, code, text. Tabs and line breaks cannot
    // appear in the fields: recipients are checked identifiers and the text is ours.
    char stamp[32];
    const std::time_t t = now();
    std::tm tm{};
    // gmtime_r gives UTC, which matches the Z in the stamp format.
    gmtime_r(&t, &tm);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
    const std::string line = std::string(stamp) + '\t' + to + '\t' + code + '\t' + text + '\n';
    // The lock is held across open and the whole write loop, so lines from concurrent sends do not
    // interleave.
    std::lock_guard lock(m_outbox);
    // The outbox holds live codes: only its owner may read it.
    const int fd = ::open(m_options.outboxPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot write the SMS outbox " + m_options.outboxPath());
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        // Interrupted writes are retried, and partial writes advance done until the whole line is
        // out.
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes also counts as failure, which keeps the loop from spinning
        // forever.
        if (n <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write the SMS outbox " + m_options.outboxPath());
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

} // namespace shop
