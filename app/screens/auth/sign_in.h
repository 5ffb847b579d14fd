#pragma once

#include "core/json.h"
#include "services/envelope.h"

#include <QString>
#include <QVariantMap>

class AuthController;
class HomeController;

// Steps every sign-in screen shares.
namespace signin {

// The end of every successful sign-in or registration: the user token stored, signed in,
// the stack replaced by a fresh home screen (on the account tab when `accountTab`). An
// answer without a user token is a failure: its snackbar is shown and false returned.
bool complete(AuthController *auth, HomeController *home, const Result &result, bool accountTab);

// True when someone is signed in; otherwise the home screen opens on the account tab, where
// one can, and false is returned.
bool signedInOrAsk(AuthController *auth, HomeController *home);
// The message under the identifier field, or the empty text when the text may be sent.
[[nodiscard]] QString identifierError(const QString &text, bool smsReg);

// Seconds a code stays valid, from the texts `h`, `i` and `s` (a missing or unreadable
// value counts as 0), capped so a hostile answer cannot overflow the clock.
[[nodiscard]] int countdownSeconds(const Json &data);

// A `words` text.
[[nodiscard]] QString w(const char *key);

} // namespace signin
