/*
 * Shared sign-in helpers: word lookup by key, the final sign-in step, the signed-in gate,
 * identifier checks and the code countdown.
 */
#include "screens/auth/sign_in.h"

#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "models/countdown_parts.h"

#include <algorithm>

namespace signin {

QString w(const char *key)
{
    return word(QLatin1String(key));
}

bool complete(AuthController *auth, HomeController *home, const Result &result, bool accountTab)
{
    // Missing dependencies only log and return false, so the caller resets its own busy state.
    if (!auth || !home) {
        qWarning("sign-in answer dropped: the screen was given no AuthController or HomeController");
        return false;
    }
    if (!auth->signIn(result->data())) {
        errorSnack(w("site_error"));
        return false;
    }
    if (accountTab) {
        home->setTab(HomeController::Tab::Account);
    }
    Navigator::instance()->clearAndPushHome();
    return true;
}

bool signedInOrAsk(AuthController *auth, HomeController *home)
{
    // Both pointers must be non-null here; unlike complete, this function checks neither of them.
    if (auth->isLogin()) {
        return true;
    }
    home->setTab(HomeController::Tab::Account);
    Navigator::instance()->push(Screen::Home);
    return false;
}

QString identifierError(const QString &text, bool smsReg)
{
    // The length rule comes first, so an empty number gets the phone-number message.
    if (smsReg && text.size() != 10 && text.size() != 11) {
        return w("enter_valid_phonenumber");
    }
    return text.isEmpty() ? w("rq_field_text") : QString();
}

namespace {
// 99:59:59 in seconds, which is 359999.
constexpr qint64 kMax = 99 * 3600 + 59 * 60 + 59;
}

int countdownSeconds(const Json &data)
{
    return int(::countdownSeconds(
        {{json::at(data, "h"), 3600}, {json::at(data, "i"), 60}, {json::at(data, "s"), 1}}, kMax));
}

} // namespace signin
