/*
 * Issues and checks user tokens and one-use web tickets, which are random lowercase hex strings
 * stored only as their SHA-256 hashes in the tokens and web_tickets tables. A token is looked up
 * by hash while it is unexpired and unrevoked, and revoking stamps revoked_at rather than deleting
 * the row. Tickets are 48 characters and tokens 64, so redeem_web_pass tells them apart by shape
 * alone: a ticket is used up when redeemed, and anything else falls back to token_user.
 */
#include "sessions.h"

#include "crypto.h"

namespace shop {

namespace {

constexpr std::int64_t kTicketLifetime = 15 * 60; // long enough to fill in the checkout form
constexpr std::size_t kTokenLength = 64;          // 32 random bytes in hex
constexpr std::size_t kTicketLength = 48;         // 24 random bytes: told apart from a token by length

// True only for exactly length characters that are all lowercase hex digits, so the same token
// written in capitals names nobody.
bool lower_hex(const std::string &s, std::size_t length)
{
    return s.size() == length && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

std::string issue_token(Connection &db, std::int64_t userId, std::time_t now, std::int64_t lifetimeSeconds)
{
    const std::string token = random_hex(kTokenLength / 2);
    db.run("INSERT INTO tokens(hash, user_id, created_at, expires_at) VALUES(?, ?, ?, ?)", sha256_hex(token), userId, now,
           now + lifetimeSeconds);
    return token;
}

std::optional<std::int64_t> token_user(Connection &db, const std::string &token, std::time_t now)
{
    if (!lower_hex(token, kTokenLength)) // "is_null" and anything else malformed is nobody
        return std::nullopt;
    // The comparison is strict, so a token whose expires_at equals now no longer counts.
    return db.scalar("SELECT user_id FROM tokens WHERE hash = ? AND revoked_at IS NULL AND expires_at > ?", sha256_hex(token), now);
}

bool revoke_token(Connection &db, const std::string &token, std::time_t now)
{
    if (!lower_hex(token, kTokenLength))
        return false;
    db.run("UPDATE tokens SET revoked_at = ? WHERE hash = ? AND revoked_at IS NULL", now, sha256_hex(token));
    // An unknown or already revoked token updates no row, so false is returned.
    return db.changes() > 0;
}

void revoke_tokens_of(Connection &db, std::int64_t userId, std::time_t now, const std::string &except)
{
    db.run("UPDATE tokens SET revoked_at = ? WHERE user_id = ? AND hash <> ? AND revoked_at IS NULL", now, userId,
           except.empty() ? std::string() : sha256_hex(except));
}

std::string issue_web_ticket(Connection &db, std::int64_t userId, std::time_t now)
{
    // Expired tickets are purged on each issue, so the table holds only tickets that may still be
    // redeemed.
    db.run("DELETE FROM web_tickets WHERE expires_at <= ?", now);
    const std::string ticket = random_hex(kTicketLength / 2);
    db.run("INSERT INTO web_tickets(hash, user_id, expires_at) VALUES(?, ?, ?)", sha256_hex(ticket), userId, now + kTicketLifetime);
    return ticket;
}

std::optional<std::int64_t> redeem_web_pass(Connection &db, const std::string &presented, std::time_t now)
{
    // Anything not shaped like a ticket, including a 64-character token, goes to token_user, which
    // applies its own shape check.
    if (!lower_hex(presented, kTicketLength))
        return token_user(db, presented, now);
    const std::string hash = sha256_hex(presented);
    const auto user = db.scalar("SELECT user_id FROM web_tickets WHERE hash = ? AND expires_at > ?", hash, now);
    // The row is deleted whether or not the lookup found it live, so a second redeem of the same
    // ticket yields nullopt and an expired ticket is cleared too.
    db.run("DELETE FROM web_tickets WHERE hash = ?", hash);
    return user;
}

} // namespace shop
