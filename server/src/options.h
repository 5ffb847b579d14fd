#pragma once

#include "shop_defaults.h"
#include "text.h"

#include <ctime>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace shop {

// How shoppers sign in; shapes the `auth` settings sent at start-up.
enum class AuthMode {
    Sms,   // mobile number; password for known numbers, SMS code to register
    Otp,   // mobile number; every sign-in and registration by one-time code
    Plain, // user name or e-mail and password, no SMS
};

// Whether the one-time-code registration asks for a display name.
enum class DisplayName { Off, Optional, Required };
// How the shop's wallet shows in the account summary.
enum class WalletMode {
    Active, // the shop's own wallet: balance shown, wallet screen in the account menu
    Woo,    // a WooCommerce wallet extension: balance shown, no wallet screen
    Off,    // no wallet
};

// Where the app's API lives; endpoint paths follow it.
inline constexpr const char *kApiNamespace = "/wp-json/zentaro_app";

// A failure acted out on one endpoint (--fault), to see how a client copes with a failing shop.
enum class FaultKind {
    Status500, // answered 500 without carrying the request out
    Hang,      // carried out, then never answered
    Reset,     // carried out, then the connection is reset without an answer
    Html,      // carried out, then answered 200 with an HTML page
    Truncated, // carried out, then answered with the first half of the real body
    Slow,      // carried out, answered after delayMs
};
struct Fault {
    std::string path; // endpoint path after the API namespace, e.g. "/checkout"
    FaultKind kind = FaultKind::Status500;
    int delayMs = 0;
    int times = 0; // only the first `times` requests misbehave ("PATH=KIND*N"); 0: every one
};

struct Options {
    int port = 8780;
    std::string db = "shop.sqlite";
    Lang lang = Lang::Fa;
    std::string smsOutbox; // empty: "sms-outbox.txt" beside the database
    std::string apiKey = ORVANTA_DEFAULT_API_KEY;
    std::string secret = ORVANTA_DEFAULT_SECRET;
    std::string bind = "127.0.0.1";
    std::string publicBase; // empty: http://<bind>:<port>
    std::string chatAccount = "orvanta-demo";
    bool reset = false;
    int latencyMs = 0;
    int splashSeconds = 2; // `splash_time`: how long the app shows its splash after start-up
    AuthMode auth = AuthMode::Sms;
    bool disRegister = false;                    // registration closed: only known accounts sign in
    DisplayName displayName = DisplayName::Optional; // the code screen's display-name field
    bool referral = true;                        // registration takes a referral code
    bool webCheckout = false; // true: the app checks out on the web page instead of in-app
    WalletMode wallet = WalletMode::Active;
    std::string appVersion = "1.4";
    // The new-ticket form's optional choices (`show_field_paroduct`, `show_field_priority`).
    bool ticketProduct = true;
    bool ticketPriority = true;
    int pbkdf2Iterations = 120000;
    int tokenDays = 30; // a sign-in lasts this long
    // The shop's clock; empty: the system's. Tests move it instead of sleeping.
    std::function<std::time_t()> clock;
    int threads = 24;
    bool quiet = false;
    std::vector<Fault> faults; // at most one per endpoint

    [[nodiscard]] std::string outboxPath() const;
};

// Either the options or a message for the user (usage or error).
struct ParseResult {
    std::variant<Options, std::string> value;
    bool help = false;
};
[[nodiscard]] ParseResult parse_options(const std::vector<std::string> &args);
[[nodiscard]] std::string usage();
// A fault's KIND as --fault spells it.
[[nodiscard]] std::string fault_name(const Fault &f);

} // namespace shop
