// Accounts: identifiers, passwords, one-time codes, registration, recovery and the profile.
#include "crypto.h"
#include "sessions.h"
#include "shop.h"
#include "words.h"

#include <algorithm>
#include <variant>

namespace shop {

namespace {

// Five minutes of entry time counts as two minutes here; countdown(120) gives h "0", i "2", s "0",
// and use_code refuses once expires_at is at or before ctx.now.
constexpr std::int64_t kCodeLifetime = 120; // seconds; the app counts it down from h, i, s
// A stored code is refused with "code_attempts" once this many wrong guesses have been counted on
// it, even before it expires.
constexpr int kCodeAttempts = 5;
// Codes cost the shop an SMS each: limited per number, and per client address so that one sender
// cannot spread its requests over many numbers.
constexpr int kCodesPerHour = 5;
constexpr int kCodesPerDay = 10;
// The client limits are the ones that hold a single sender that walks through many numbers, each
// of which stays under its own hourly and daily limit.
constexpr int kClientCodesPerHour = 20;
constexpr int kClientCodesPerDay = 60;
// Credited to both the new account and the referrer by create_user, in the wallet's own units.
constexpr std::int64_t kReferralGift = 50000;
// 2 MiB; a larger upload never becomes ctx.prepared.picture, so save_profile answers it with
// "bad_picture".
constexpr std::size_t kAvatarMax = 2 * 1024 * 1024;

// The refusal shape of this family: HTTP 200, no data, the reason for the shopper.
Json refuse(Ctx &ctx, const std::string &key, const std::string &arg = {})
{
    // The key goes through msg in the request's language, so callers pass message keys such as
    // "bad_login", never finished text.
    return {{"status", false}, {"data", nullptr}, {"message", msg(ctx.lang(), key, arg)}};
}

// Both Otp and any other non-Plain mode make the identifier a mobile number; only Plain accepts
// usernames and e-mail addresses.
bool sms_mode(Ctx &ctx) { return ctx.shop.options().auth != AuthMode::Plain; }
bool registration_closed(Ctx &ctx) { return ctx.shop.options().disRegister; }


// Mobile numbers in one spelling (09xxxxxxxxx); other identifiers lower-cased. Empty when not acceptable.
std::string normalise_login(Ctx &ctx, const std::string &raw, bool forSms)
{
    // Digits are run through ascii_digits first, so Persian or Arabic digits typed on the phone
    // compare equal to ASCII ones before spaces and dashes are dropped.
    std::string s;
    for (const char c : ascii_digits(trim(raw)))
        if (c != ' ' && c != '-')
            s.push_back(c);
    // Examples: "+98 912-345-6789", "00989123456789", "989123456789" and "9123456789" all become
    // "09123456789"; anything that is not then 11 digits starting with "09" is refused with an
    // empty string.
    if (forSms) {
        // The country code becomes the leading zero.
        if (s.rfind("+98", 0) == 0)
            s.replace(0, 3, "0");
        else if (s.rfind("0098", 0) == 0)
            s.replace(0, 4, "0");
        else if (s.size() == 12 && s.rfind("98", 0) == 0)
            s.replace(0, 2, "0");
        else if (s.size() == 10 && s[0] == '9')
            s.insert(0, 1, '0');
        if (s.size() != 11 || s.rfind("09", 0) != 0 || s.find_first_not_of("0123456789") != std::string::npos)
            return {};
        return s;
    }
    // Plain identifiers are 3 to 60 characters from letters, digits and ".", "_", "-", "@"; a
    // single bad character refuses the whole value rather than dropping it.
    if (s.size() < 3 || s.size() > 60)
        return {};
    for (char &c : s) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
            || c == '-' || c == '@';
        if (!ok)
            return {};
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    (void)ctx;
    return s;
}

// Accepts whichever spelling the shop's sign-in uses; also a known mobile number or e-mail in plain mode.
std::string login_of(Ctx &ctx, const std::string &field)
{
    // The field is capped at 100 characters before normalising; an empty result always means
    // "refuse", and callers check for it.
    const std::string raw = ctx.text(field, 100);
    if (sms_mode(ctx))
        return normalise_login(ctx, raw, true);
    const std::string plain = normalise_login(ctx, raw, false);
    return plain;
}

Json countdown(std::int64_t seconds)
{
    // Values are sent as strings; for example 3725 seconds gives h "1", i "2", s "5".
    return {{"h", std::to_string(seconds / 3600)}, {"i", std::to_string(seconds % 3600 / 60)}, {"s", std::to_string(seconds % 60)}};
}

// Stores a fresh code and "sends" it; a refusal text when the number asked too often.
std::optional<std::string> issue_code(Ctx &ctx, const std::string &username)
{
    // Counts code_log rows for one column value in the last `seconds`; a missing scalar counts as
    // zero sends.
    auto sent = [&](const char *sql, const std::string &who, std::int64_t seconds) {
        return ctx.db.scalar(sql, who, ctx.now - seconds).value_or(0);
    };
    const char *byNumber = "SELECT COUNT(*) FROM code_log WHERE username = ? AND created_at > ?";
    const char *byClient = "SELECT COUNT(*) FROM code_log WHERE client = ? AND created_at > ?";
    // All four windows are checked before anything is written, so a refused request neither stores
    // a code nor adds to code_log.
    if (sent(byNumber, username, 3600) >= kCodesPerHour || sent(byNumber, username, 86400) >= kCodesPerDay
        || sent(byClient, ctx.client, 3600) >= kClientCodesPerHour || sent(byClient, ctx.client, 86400) >= kClientCodesPerDay)
        return msg(ctx.lang(), "code_rate");
    // Only a salted SHA-256 of the five digits is stored; the plain code leaves the server only
    // through send_sms.
    const std::string code = random_digits(5);
    const std::string salt = random_hex(8);
    // One row per username, so a new code replaces the previous one and only the latest code sent
    // can be used.
    ctx.db.run("INSERT OR REPLACE INTO codes(username, salt, hash, expires_at, attempts, created_at) VALUES(?, ?, ?, ?, 0, ?)",
               username, salt, sha256_hex(salt + code), ctx.now + kCodeLifetime, ctx.now);
    // The log is separate from codes so the rate limits keep counting after a code is used up and
    // its row deleted.
    ctx.db.run("INSERT INTO code_log(username, client, created_at) VALUES(?, ?, ?)", username, ctx.client, ctx.now);
    ctx.shop.send_sms(username, code, msg(ctx.lang(), "sms_code", code));
    return std::nullopt;
}

// Checks and uses up a code; the refusal key when it does not match. A wrong guess counts as an attempt.
std::optional<std::string> use_code(Ctx &ctx, const std::string &username, const std::string &typed)
{
    // Callers must pass the stored username spelling, since issue_code keyed the row by
    // user->username for known accounts.
    auto st = ctx.db.query("SELECT salt, hash, expires_at, attempts FROM codes WHERE username = ?", username);
    if (!st.step())
        return "code_none";
    const std::string salt = st.text(0);
    const std::string hash = st.text(1);
    const std::int64_t expires = st.i64(2);
    const std::int64_t attempts = st.i64(3);
    // Attempts are checked before expiry and before comparing, so a locked-out code stays refused
    // without a comparison, and the counter only rises on a live code.
    if (attempts >= kCodeAttempts)
        return "code_attempts";
    if (expires <= ctx.now)
        return "code_expired";
    // The typed code is trimmed and its digits made ASCII, so " ۱۲۳۴۵ " matches a stored 12345.
    const std::string code = ascii_digits(trim(typed));
    if (!constant_time_equal(sha256_hex(salt + code), hash)) {
        ctx.db.run("UPDATE codes SET attempts = attempts + 1 WHERE username = ?", username);
        return "bad_code";
    }
    // Deleting on success makes every code single-use; a second use of the same code answers
    // "code_none".
    ctx.db.run("DELETE FROM codes WHERE username = ?", username);
    return std::nullopt;
}

Json signed_in(Ctx &ctx, std::int64_t userId)
{
    // tokenDays is widened before multiplying so a large day count cannot overflow int; 30 days
    // gives 2,592,000 seconds.
    const std::string token = issue_token(ctx.db, userId, ctx.now, std::int64_t{ctx.shop.options().tokenDays} * 86400);
    const auto u = load_user(ctx.db, userId);
    // load_user is dereferenced without a check: callers only pass ids of rows they have just
    // found or created.
    return {{"status", true}, {"data", {{"user_code", token}, {"user", user_map(ctx, *u)}}}};
}

std::string clean_optional(const std::optional<std::string> &v)
{
    // The code screen sends the literal "null" for fields it does not show.
    if (!v || *v == "null")
        return {};
    return trim(*v);
}

// A referral code counts only where the shop takes them.
std::string referral_of(Ctx &ctx)
{
    // The code is read and cleaned even when referrals are off, then dropped, so such a shop
    // treats every request as having none.
    std::string code = clean_optional(ctx.opt_text("referral_code", 40));
    return ctx.shop.options().referral ? code : std::string();
}

// Creates the account; a refusal key when a field is not acceptable.
std::variant<std::int64_t, std::string> create_user(Ctx &ctx, const std::string &username, const std::string &password,
                                                    const std::string &display, const std::string &referral, bool phoneLogin)
{
    // An empty password is accepted on purpose: accounts made by one_time_code have no password
    // and store a NULL hash.
    if (!password.empty() && utf8_length(password) < 6)
        return std::string("short_password");
    if (utf8_length(display) > 60)
        return std::string("need_display");
    if (has_markup(display))
        return std::string("markup_name");
    std::optional<std::int64_t> referrer;
    if (!referral.empty()) {
        // Case-insensitive, matching the random_hex(4) codes however the shopper types them.
        referrer = ctx.db.scalar("SELECT id FROM users WHERE referral_code = ? COLLATE NOCASE", referral);
        if (!referrer)
            return std::string("bad_referral");
    }
    // An identifier with "@" also becomes the account's e-mail, so it must not clash with an
    // e-mail already saved in another profile.
    const bool isEmail = username.find('@') != std::string::npos;
    if (isEmail && ctx.db.scalar("SELECT 1 FROM users WHERE email = ?", username))
        return std::string("user_exists");
    // The stored hash is ctx.prepared.newHash, made by hash_new_password before this handler;
    // password itself is only used to decide whether a hash is stored.
    ctx.db.run("INSERT INTO users(username, email, pass_hash, display_name, phone, referral_code, referred_by, created_at) "
               "VALUES(?, ?, ?, ?, ?, ?, ?, ?)",
               username, isEmail ? std::optional<std::string>(username) : std::nullopt,
               password.empty() ? std::nullopt : std::optional<std::string>(ctx.prepared.newHash),
               display.empty() ? username : display, phoneLogin ? username : std::string(), random_hex(4), referrer, ctx.now);
    const std::int64_t id = ctx.db.last_id();
    add_notification(ctx.db, id, msg(ctx.lang(), "notify_welcome_title"), msg(ctx.lang(), "notify_welcome_text"), ctx.now);
    if (referrer) {
        // Both credits come only after the insert, so the new id exists; a self-referral cannot
        // happen because the new account's code did not exist when the referrer was looked up.
        wallet_move(ctx.db, id, "credit", kReferralGift, msg(ctx.lang(), "referral_note"), std::nullopt, ctx.now);
        wallet_move(ctx.db, *referrer, "credit", kReferralGift, msg(ctx.lang(), "referral_note"), std::nullopt, ctx.now);
    }
    return id;
}

Json check_user(Ctx &ctx)
{
    const std::string username = login_of(ctx, "username");
    if (username.empty())
        return refuse(ctx, sms_mode(ctx) ? "bad_phone" : "bad_username");
    const auto user = find_user(ctx.db, username);
    // In Otp mode this request already sends the code, so the app goes straight to the code page;
    // other modes only say whether to show the password or the register page.
    if (ctx.shop.options().auth == AuthMode::Otp) {
        // No code for a number that could not register anyway.
        if (!user && registration_closed(ctx))
            return refuse(ctx, "register_closed");
        // The code is filed under the stored username for known accounts, matching the key
        // one_time_code later passes to use_code.
        if (auto refusal = issue_code(ctx, user ? user->username : username))
            return {{"status", false}, {"data", nullptr}, {"message", *refusal}};
        Json d = countdown(kCodeLifetime);
        d["page"] = "code";
        return {{"status", true}, {"data", d}, {"method", user ? "login" : "register"}};
    }
    return {{"status", true}, {"data", {{"page", user ? "password" : "register"}}}, {"method", user ? "login" : "register"}};
}

// Refused before the password is even checked: the account or the client failed too often of late.
Json too_many_tries(Ctx &ctx, std::int64_t seconds)
{
    // The wait in seconds is both the message argument and, through "error", a machine-readable
    // marker for the app.
    Json r = refuse(ctx, "too_many_tries", std::to_string(seconds));
    r["error"] = "too_many_tries";
    return r;
}

// The password is checked here, outside the writer lock. An unknown account and one without a
// password cost the same hashing and get the same answer as a wrong password.
std::optional<Json> check_pass_first(Ctx &ctx)
{
    // This runs as the preparatory handler of /auth/check_pass; returning a Json ends the request,
    // returning nullopt lets check_pass run with ctx.prepared filled.
    const std::string username = login_of(ctx, "username");
    (void)ctx.text("token_device", 200);
    const std::string password = ctx.text("password", 200);
    Throttle &account = ctx.shop.account_tries();
    Throttle &client = ctx.shop.client_tries();
    // The longer of the account and client waits applies, so switching accounts does not escape
    // the client throttle, and switching clients does not escape the account's.
    if (const auto wait = std::max(account.wait(username, ctx.now), client.wait(ctx.client, ctx.now)); wait > 0)
        return too_many_tries(ctx, wait);
    const auto user = username.empty() ? std::nullopt : find_user(ctx.db, username);
    const auto stored = user ? ctx.db.scalar_text("SELECT pass_hash FROM users WHERE id = ?", user->id) : std::nullopt;
    // Verifying against the decoy hash when there is no stored one keeps the time and the
    // "bad_login" answer the same for unknown accounts and password-less ones.
    const bool matches = verify_password(password, stored ? *stored : ctx.shop.decoy_hash());
    if (!stored || !matches) {
        // Each failure counts against both the account and the client key.
        account.failed(username, ctx.now);
        client.failed(ctx.client, ctx.now);
        return refuse(ctx, "bad_login");
    }
    // Success clears only the account's failures; the client's count keeps running, so a sender
    // that guesses many accounts stays throttled.
    account.forget(username);
    ctx.prepared.userId = user->id;
    ctx.prepared.checkedHash = *stored;
    return std::nullopt;
}

Json check_pass(Ctx &ctx)
{
    // The password may have changed while it was being checked.
    if (ctx.db.scalar_text("SELECT pass_hash FROM users WHERE id = ?", *ctx.prepared.userId) != ctx.prepared.checkedHash)
        return refuse(ctx, "bad_login");
    return signed_in(ctx, *ctx.prepared.userId);
}

// New passwords are hashed before the writer lock is taken; the handler stores ctx.prepared.newHash.
std::optional<Json> hash_new_password(Ctx &ctx)
{
    const auto password = ctx.opt_text("password", 200);
    // Passwords shorter than six characters are not hashed; every handler that stores newHash
    // refuses such passwords itself first.
    if (password && utf8_length(*password) >= 6)
        ctx.prepared.newHash = hash_password(*password, ctx.shop.options().pbkdf2Iterations);
    return std::nullopt;
}

Json register_plain(Ctx &ctx)
{
    const std::string raw = ctx.text("username", 100);
    const std::string password = ctx.text("password", 200);
    const std::string display = trim(ctx.text("display", 100));
    (void)ctx.text("token_device", 200);
    const std::string referral = referral_of(ctx);
    // Plain registration is closed in SMS modes because it would let an unproven number become an
    // account.
    if (sms_mode(ctx) || registration_closed(ctx)) // numbers are proven by a code, see /auth/reg_sms
        return refuse(ctx, "register_closed");
    const std::string username = normalise_login(ctx, raw, false);
    if (username.empty())
        return refuse(ctx, "bad_username");
    // The existence check runs on the normalised spelling, so "Ali" is refused when "ali" exists.
    if (find_user(ctx.db, username))
        return refuse(ctx, "user_exists");
    if (display.empty())
        return refuse(ctx, "need_display");
    if (has_markup(display))
        return refuse(ctx, "markup_name");
    if (utf8_length(password) < 6)
        return refuse(ctx, "short_password");
    const auto created = create_user(ctx, username, password, display, referral, false);
    if (const auto *why = std::get_if<std::string>(&created))
        return refuse(ctx, *why);
    return signed_in(ctx, std::get<std::int64_t>(created));
}

Json register_sms(Ctx &ctx)
{
    const std::string username = login_of(ctx, "username");
    const std::string password = ctx.text("password", 200);
    const std::string display = trim(ctx.text("display", 100));
    (void)ctx.text("token_device", 200);
    const std::string code = ctx.text("code", 10);
    const std::string referral = referral_of(ctx);
    if (!sms_mode(ctx) || registration_closed(ctx))
        return refuse(ctx, "register_closed");
    if (username.empty())
        return refuse(ctx, "bad_phone");
    if (find_user(ctx.db, username))
        return refuse(ctx, "user_exists");
    if (display.empty())
        return refuse(ctx, "need_display");
    if (has_markup(display))
        return refuse(ctx, "markup_name");
    if (utf8_length(password) < 6)
        return refuse(ctx, "short_password");
    // Every check, the referral one included, comes before use_code, so a refused form does not
    // spend the shopper's code.
    if (!referral.empty() && !ctx.db.scalar("SELECT 1 FROM users WHERE referral_code = ? COLLATE NOCASE", referral))
        return refuse(ctx, "bad_referral");
    if (const auto why = use_code(ctx, username, code))
        return refuse(ctx, *why);
    const auto created = create_user(ctx, username, password, display, referral, true);
    if (const auto *why = std::get_if<std::string>(&created))
        return refuse(ctx, *why);
    return signed_in(ctx, std::get<std::int64_t>(created));
}

Json one_time_code(Ctx &ctx)
{
    const std::string username = login_of(ctx, "username");
    const std::string code = ctx.text("code", 10);
    (void)ctx.text("token_device", 200);
    const DisplayName asked = ctx.shop.options().displayName;
    // With display names off, any field sent is ignored, so new accounts get the username as
    // display name.
    const std::string display = asked == DisplayName::Off ? std::string() : clean_optional(ctx.opt_text("displayName", 100));
    const std::string referral = referral_of(ctx);
    if (username.empty())
        return refuse(ctx, sms_mode(ctx) ? "bad_phone" : "bad_username");
    const auto user = find_user(ctx.db, username);
    if (!user && registration_closed(ctx))
        return refuse(ctx, "register_closed");
    // Display name and referral rules apply only to new accounts; known ones sign in with the code
    // alone.
    if (!user && asked == DisplayName::Required && display.empty())
        return refuse(ctx, "need_display");
    if (!user && has_markup(display))
        return refuse(ctx, "markup_name");
    if (!user && !referral.empty() && !ctx.db.scalar("SELECT 1 FROM users WHERE referral_code = ? COLLATE NOCASE", referral))
        return refuse(ctx, "bad_referral");
    if (const auto why = use_code(ctx, user ? user->username : username, code))
        return refuse(ctx, *why);
    if (user)
        return signed_in(ctx, user->id);
    // The empty password stores no hash; phoneLogin follows the mode, so in Plain mode the
    // identifier is not copied to phone.
    const auto created = create_user(ctx, username, "", display, referral, sms_mode(ctx));
    if (const auto *why = std::get_if<std::string>(&created))
        return refuse(ctx, *why);
    return signed_in(ctx, std::get<std::int64_t>(created));
}

Json resend_code(Ctx &ctx)
{
    const std::string username = login_of(ctx, "username");
    if (username.empty())
        return refuse(ctx, sms_mode(ctx) ? "bad_phone" : "bad_username");
    const auto user = find_user(ctx.db, username);
    // Unlike check_user, this also sends codes to numbers without an account, still within
    // issue_code's limits.
    if (auto refusal = issue_code(ctx, user ? user->username : username))
        return {{"status", false}, {"data", nullptr}, {"message", *refusal}};
    return {{"status", true}, {"data", countdown(kCodeLifetime)}};
}

Json recovery_code(Ctx &ctx)
{
    const std::string username = login_of(ctx, "username");
    const auto user = username.empty() ? std::nullopt : find_user(ctx.db, username);
    // The unknown-account refusal comes before issue_code, so recovery never sends a code to an
    // identifier with no account.
    if (!user)
        return refuse(ctx, "user_unknown");
    if (auto refusal = issue_code(ctx, user->username))
        return {{"status", false}, {"data", nullptr}, {"message", *refusal}};
    return {{"status", true}, {"data", countdown(kCodeLifetime)}};
}

Json reset_pass(Ctx &ctx)
{
    const std::string username = login_of(ctx, "username");
    const std::string code = ctx.text("code", 10);
    const std::string password = ctx.text("password", 200);
    const auto user = username.empty() ? std::nullopt : find_user(ctx.db, username);
    if (!user)
        return refuse(ctx, "user_unknown");
    // The length check comes before use_code so a short password does not spend the code, and it
    // guarantees hash_new_password filled newHash.
    if (utf8_length(password) < 6)
        return refuse(ctx, "short_password");
    if (const auto why = use_code(ctx, user->username, code))
        return refuse(ctx, *why);
    // Tokens are revoked before signed_in issues the new one, so the token handed back is not
    // among those revoked.
    ctx.db.run("UPDATE users SET pass_hash = ? WHERE id = ?", ctx.prepared.newHash, user->id);
    // A new password signs out every device that had the old one.
    revoke_tokens_of(ctx.db, user->id, ctx.now);
    return signed_in(ctx, user->id);
}

// The new password's hash and the picture, decoded and encoded afresh, both before the writer lock.
std::optional<Json> prepare_profile(Ctx &ctx)
{
    (void)hash_new_password(ctx);
    // An empty or over-limit upload leaves ctx.prepared.picture empty; save_profile then sees a
    // file without a picture and refuses it.
    if (const UploadedFile *upload = ctx.file("updoc"); upload && !upload->content.empty() && upload->content.size() <= kAvatarMax)
        ctx.prepared.picture = reencode_picture(upload->content);
    return std::nullopt;
}

Json save_profile(Ctx &ctx)
{
    (void)ctx.text("token_device", 200);
    const std::string last = trim(ctx.text("l_name", 60));
    const std::string first = trim(ctx.text("f_name", 60));
    const std::string email = trim(ctx.text("email", 100));
    const std::string phone = ascii_digits(trim(ctx.text("phone", 20)));
    const std::string password = ctx.text("password", 200);
    const std::string display = trim(ctx.text("d_name", 60));
    const std::string repeat = ctx.text("r_pass", 200);
    const std::string token = ctx.text("user_code", 200);
    // The token is read both as text, to pass to revoke_tokens_of, and as the signed-in user it
    // names.
    const auto user = ctx.user("user_code");
    if (!user)
        return refuse(ctx, "need_login");
    if (!email.empty() && (email.find('@') == std::string::npos || email.find(' ') != std::string::npos))
        return refuse(ctx, "bad_email");
    if (!email.empty() && ctx.db.scalar("SELECT 1 FROM users WHERE email = ? AND id <> ?", email, user->id))
        return refuse(ctx, "email_taken");
    // phone has already been through ascii_digits, so only a non-digit left after that is refused;
    // empty clears the number.
    if (!phone.empty() && phone.find_first_not_of("0123456789") != std::string::npos)
        return refuse(ctx, "bad_phone");
    if (has_markup(display) || has_markup(first) || has_markup(last))
        return refuse(ctx, "markup_name");
    // A password is changed only when both fields agree; two empty fields leave it unchanged.
    if (!password.empty() || !repeat.empty()) {
        if (password != repeat)
            return refuse(ctx, "password_mismatch");
        if (utf8_length(password) < 6)
            return refuse(ctx, "short_password");
    }
    const bool hasPicture = ctx.file("updoc") != nullptr;
    const std::optional<Picture> &picture = ctx.prepared.picture;
    if (hasPicture && !picture)
        return refuse(ctx, "bad_picture");

    // The profile's phone and e-mail overwrite the billing copy, so the next checkout form starts
    // from them; an empty field clears the billing value too.
    Json billing = user->billing;
    billing["billing_phone"] = phone;
    billing["billing_email"] = email;
    // An empty e-mail is stored as NULL and an empty display name keeps the current one, while
    // empty first and last names are stored as empty.
    ctx.db.run("UPDATE users SET first_name = ?, last_name = ?, email = ?, phone = ?, display_name = ?, billing = ? WHERE id = ?",
               first, last, email.empty() ? std::nullopt : std::optional<std::string>(email), phone,
               display.empty() ? user->displayName : display, billing.dump(), user->id);
    if (!password.empty()) {
        ctx.db.run("UPDATE users SET pass_hash = ? WHERE id = ?", ctx.prepared.newHash, user->id);
        // The current request's token is passed along with the user id to the revocation.
        revoke_tokens_of(ctx.db, user->id, ctx.now, token);
    }
    if (picture) {
        ctx.db.run("INSERT OR REPLACE INTO avatars(user_id, mime, data) VALUES(?, ?, ?)", user->id, picture->mime,
                   std::vector<unsigned char>(picture->data.begin(), picture->data.end()));
        // The avatar version rises with each new picture, so a URL built from it changes and
        // cached copies are not reused.
        ctx.db.run("UPDATE users SET avatar_version = avatar_version + 1 WHERE id = ?", user->id);
    }
    const auto updated = load_user(ctx.db, user->id);
    return {{"status", true}, {"data", {{"user", user_map(ctx, *updated)}, {"message", msg(ctx.lang(), "profile_saved")}}}};
}

// Signing out on the server: the token stops working at once, not only when it expires.
Json logout(Ctx &ctx)
{
    const std::string token = ctx.text("user_code", 200);
    // The response data is whatever revoke_token returns; status is true either way.
    return {{"status", true}, {"data", revoke_token(ctx.db, token, ctx.now)}};
}

} // namespace

void register_auth(Shop &shop)
{
    shop.add({"/auth/logout", "key", true, false, logout});
    shop.add({"/auth/checkUser", "key", true, false, check_user});
    // The second function of a route is its preparatory step: check_pass_first, hash_new_password
    // and prepare_profile fill ctx.prepared or refuse before the main handler.
    shop.add({"/auth/check_pass", "key", true, false, check_pass, check_pass_first});
    shop.add({"/auth/reg", "key", true, false, register_plain, hash_new_password});
    shop.add({"/auth/reg_sms", "key", true, false, register_sms, hash_new_password});
    shop.add({"/auth/aut_onetime_code", "key", true, false, one_time_code});
    shop.add({"/auth/resendCode", "key", true, false, resend_code});
    shop.add({"/auth/recovery_code", "key", true, false, recovery_code});
    shop.add({"/auth/resetPass", "key", true, false, reset_pass, hash_new_password});
    shop.add({"/auth/saveProfile", "key", true, true, save_profile, prepare_profile});
}

} // namespace shop
