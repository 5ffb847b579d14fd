/*
 * Turns the command-line words into an Options value, or into a text to print: the usage for -h or
 * --help, or an error message with the usage after it. parse_options walks the words once;
 * switches that take no value are matched first, and any other word must be followed by a value,
 * which is then checked against its own list or range. --fault values go through parse_fault,
 * which normalises the path and the KIND, optionally with a *N repeat count; fault_name renders a
 * parsed Fault back to that form for the startup banner. After the loop one rule spans two
 * options: a bind address that covers every interface needs --public-base.
 */
#include "options.h"

#include <filesystem>
#include <optional>

namespace shop {

std::string Options::outboxPath() const
{
    // An explicit --sms-outbox wins; otherwise the file sits next to the database, so --db
    // data/shop.sqlite gives data/sms-outbox.txt, and a bare shop.sqlite has an empty parent and
    // gives sms-outbox.txt in the working directory.
    if (!smsOutbox.empty())
        return smsOutbox;
    const std::filesystem::path dir = std::filesystem::path(db).parent_path();
    return (dir / "sms-outbox.txt").string();
}

std::string usage()
{
    return "usage: orvanta-shop [--port 8780] [--db shop.sqlite] [--lang fa|en] [--sms-outbox FILE]\n"
           "                    [--api-key K] [--secret S] [--bind 127.0.0.1] [--public-base URL]\n"
           "                    [--auth sms|otp|plain] [--dis-register] [--display-name off|optional|required]\n"
           "                    [--no-referral] [--web-checkout] [--wallet active|woo|off] [--app-ver V]\n"
           "                    [--chat-account NAME] [--latency-ms N] [--threads N] [--reset] [--quiet]\n"
           "                    [--hide-ticket-product] [--hide-ticket-priority] [--splash-seconds N]\n"
           "                    [--token-days 30] [--fault PATH=KIND]...\n"
           "  --fault KIND: 500, hang, reset, html, truncated or slow:MS (see server/README.md)\n";
}

std::string fault_name(const Fault &f)
{
    // A times of 0 adds nothing; times 3 adds "*3", so a Slow fault of 250 ms that fails 3 times
    // prints as slow:250*3.
    const std::string times = f.times ? "*" + std::to_string(f.times) : "";
    switch (f.kind) {
    case FaultKind::Status500:
        return "500" + times;
    case FaultKind::Hang:
        return "hang" + times;
    case FaultKind::Reset:
        return "reset" + times;
    case FaultKind::Html:
        return "html" + times;
    case FaultKind::Truncated:
        return "truncated" + times;
    case FaultKind::Slow:
        return "slow:" + std::to_string(f.delayMs) + times;
    }
    // Reached when kind matches none of the cases above; the banner then shows an empty name.
    return {};
}

namespace {
// Both bounds are inclusive, and out is left untouched when the text is not a number or is out of
// range.
bool parse_number(const std::string &s, int lo, int hi, int &out)
{
    const auto v = parse_int(s);
    if (!v || *v < lo || *v > hi)
        return false;
    out = static_cast<int>(*v);
    return true;
}

// "PATH=KIND"; PATH may carry the API namespace in front.
std::optional<Fault> parse_fault(const std::string &v)
{
    // Splitting at the last '=' means the KIND can never hold '=', while the path may.
    const auto eq = v.rfind('=');
    if (eq == std::string::npos)
        return std::nullopt;
    Fault f;
    f.path = v.substr(0, eq);
    std::string kind = v.substr(eq + 1);
    // "KIND*N": a shop that fails N times and then recovers, as a retry meets it.
    if (const auto star = kind.rfind('*'); star != std::string::npos) {
        // N runs from 1 to 1000000, so "500*0" or "500*" makes the whole --fault invalid.
        if (!parse_number(kind.substr(star + 1), 1, 1000000, f.times))
            return std::nullopt;
        // After the count is cut off, "hang*3" is matched below as plain "hang".
        kind.erase(star);
    }
    const std::string ns = std::string(kApiNamespace) + "/";
    // The namespace prefix is removed except for the slash after it, so the namespaced form of an
    // endpoint and its bare /checkout form give the same path, and the duplicate check in
    // parse_options sees them as one.
    if (f.path.rfind(ns, 0) == 0)
        f.path.erase(0, ns.size() - 1);
    // The path needs a leading slash and at least one more character, and must not contain a
    // space, tab, '?' or '#'.
    if (f.path.size() < 2 || f.path[0] != '/' || f.path.find_first_of(" \t?#") != std::string::npos)
        return std::nullopt;
    if (kind == "500")
        f.kind = FaultKind::Status500;
    else if (kind == "hang")
        f.kind = FaultKind::Hang;
    else if (kind == "reset")
        f.kind = FaultKind::Reset;
    else if (kind == "html")
        f.kind = FaultKind::Html;
    else if (kind == "truncated")
        f.kind = FaultKind::Truncated;
    else if (kind.rfind("slow:", 0) == 0 && parse_number(kind.substr(5), 1, 600000, f.delayMs))
        f.kind = FaultKind::Slow;
    else
        return std::nullopt;
    return f;
}

bool is_hex_lower(const std::string &s)
{
    for (const char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    // An empty string holds no digits and is rejected.
    return !s.empty();
}
} // namespace

ParseResult parse_options(const std::vector<std::string> &args)
{
    Options o;
    // help stays false, so main sends the message and usage to stderr and exits with status 2.
    auto error = [](std::string msg) { return ParseResult{msg + "\n" + usage(), false}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        // value moves i past the word it takes, so the loop does not read that value again as an
        // option; it fails only when the option is the last word.
        auto value = [&](std::string &out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Help wins over anything after it, which is not read; earlier bad words have already
        // returned their error.
        if (a == "-h" || a == "--help")
            return ParseResult{usage(), true};
        if (a == "--reset") {
            o.reset = true;
        } else if (a == "--web-checkout") {
            o.webCheckout = true;
        } else if (a == "--hide-ticket-product") {
            o.ticketProduct = false;
        } else if (a == "--hide-ticket-priority") {
            o.ticketPriority = false;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--dis-register") {
            o.disRegister = true;
        } else if (a == "--no-referral") {
            o.referral = false;
        } else if (!value(v)) {
            return error(a.rfind("--", 0) == 0 ? "missing value for " + a : "unknown argument " + a);
        } else if (a == "--port") {
            // Port 0 passes the check; main prints server.port() rather than this field.
            if (!parse_number(v, 0, 65535, o.port))
                return error("--port needs a number from 0 to 65535");
        } else if (a == "--db") {
            o.db = v;
        } else if (a == "--lang") {
            if (v == "fa")
                o.lang = Lang::Fa;
            else if (v == "en")
                o.lang = Lang::En;
            else
                return error("--lang is fa or en");
        } else if (a == "--sms-outbox") {
            o.smsOutbox = v;
        } else if (a == "--api-key") {
            if (v.size() != 32 || !is_hex_lower(v))
                return error("--api-key needs 32 lowercase hexadecimal digits");
            o.apiKey = v;
        } else if (a == "--secret") {
            // Only the length is checked, so any 16 characters are accepted.
            if (v.size() != 16)
                return error("--secret needs 16 characters");
            o.secret = v;
        } else if (a == "--bind") {
            o.bind = v;
        } else if (a == "--public-base") {
            if (v.rfind("http://", 0) != 0 && v.rfind("https://", 0) != 0)
                return error("--public-base must start with http:// or https://");
            while (!v.empty() && v.back() == '/')
                v.pop_back();
            o.publicBase = v;
        } else if (a == "--chat-account") {
            // It becomes a path segment of the chat page: keep it to what that route accepts.
            if (v.empty() || v.size() > 40 || v.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos)
                return error("--chat-account is 1 to 40 of a-z, 0-9 and -");
            o.chatAccount = v;
        } else if (a == "--latency-ms") {
            if (!parse_number(v, 0, 60000, o.latencyMs))
                return error("--latency-ms needs a number from 0 to 60000");
        } else if (a == "--splash-seconds") {
            if (!parse_number(v, 0, 10, o.splashSeconds))
                return error("--splash-seconds needs a number from 0 to 10");
        } else if (a == "--threads") {
            if (!parse_number(v, 1, 256, o.threads))
                return error("--threads needs a number from 1 to 256");
        } else if (a == "--auth") {
            if (v == "sms")
                o.auth = AuthMode::Sms;
            else if (v == "otp")
                o.auth = AuthMode::Otp;
            else if (v == "plain")
                o.auth = AuthMode::Plain;
            else
                return error("--auth is sms, otp or plain");
        } else if (a == "--display-name") {
            if (v == "off")
                o.displayName = DisplayName::Off;
            else if (v == "optional")
                o.displayName = DisplayName::Optional;
            else if (v == "required")
                o.displayName = DisplayName::Required;
            else
                return error("--display-name is off, optional or required");
        } else if (a == "--wallet") {
            if (v == "active")
                o.wallet = WalletMode::Active;
            else if (v == "woo")
                o.wallet = WalletMode::Woo;
            else if (v == "off")
                o.wallet = WalletMode::Off;
            else
                return error("--wallet is active, woo or off");
        } else if (a == "--app-ver") {
            o.appVersion = v;
        } else if (a == "--token-days") {
            if (!parse_number(v, 1, 3650, o.tokenDays))
                return error("--token-days needs a number from 1 to 3650");
        } else if (a == "--fault") {
            const auto f = parse_fault(v);
            if (!f)
                return error("--fault " + v + ": give PATH=KIND, PATH an endpoint such as /checkout, "
                             "KIND 500, hang, reset, html, truncated or slow:MS (MS from 1 to 600000)");
            // Paths are compared after parse_fault has normalised them, so each endpoint can carry
            // at most one fault.
            for (const auto &other : o.faults)
                if (other.path == f->path)
                    return error("--fault " + v + ": " + f->path + " has a fault already");
            o.faults.push_back(*f);
        } else if (a == "--pbkdf2-iterations") {
            if (!parse_number(v, 1000, 5'000'000, o.pbkdf2Iterations))
                return error("--pbkdf2-iterations needs a number from 1000 to 5000000");
        } else {
            return error("unknown option " + a);
        }
    }
    // Addresses sent to clients name the bind address unless told otherwise; "every address" names none.
    if (o.publicBase.empty() && (o.bind == "0.0.0.0" || o.bind == "::" || o.bind == "[::]" || o.bind.empty()))
        return error("--bind " + o.bind + " listens on every address: give --public-base with the address clients use");
    return ParseResult{o, false};
}

} // namespace shop
