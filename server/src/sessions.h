#pragma once
// Who a request speaks for: user tokens (expiring, revocable, stored only as hashes) and the short-lived
// one-use tickets that stand in for a token in addresses opened in the browser.

#include "db.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace shop {

// A new user token valid for lifetimeSeconds; only its hash is stored.
[[nodiscard]] std::string issue_token(Connection &db, std::int64_t userId, std::time_t now, std::int64_t lifetimeSeconds);
// The user a token names while it is neither expired nor revoked.
[[nodiscard]] std::optional<std::int64_t> token_user(Connection &db, const std::string &token, std::time_t now);
// Revokes one token; false when it named nobody.
bool revoke_token(Connection &db, const std::string &token, std::time_t now);
// Revokes every token of a user but the one given (which may be empty).
void revoke_tokens_of(Connection &db, std::int64_t userId, std::time_t now, const std::string &except = {});

// A one-use ticket for the web checkout, valid a few minutes.
[[nodiscard]] std::string issue_web_ticket(Connection &db, std::int64_t userId, std::time_t now);
// The user behind what a web page was given: a ticket (used up here) or a user token.
[[nodiscard]] std::optional<std::int64_t> redeem_web_pass(Connection &db, const std::string &presented, std::time_t now);

} // namespace shop
