// The start-up answer, as the splash screen receives it, handed out to the controllers and
// read back the way the views read them.
#include "fuzz_support.h"

#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/home_controller.h"
#include "core/config.h"
#include "screens/splash/startup_data.h"
#include "services/envelope.h"

#include <array>

namespace {
// The keys the controllers take; the front page reads whatever else is left.
constexpr std::array kTaken{"is_svg", "words", "app", "settings", "colors", "media", "menu_list",
                            "total_cart", "slides", "scrolls_menu", "cats", "sort", "list_social",
                            "heightSlider", "pages", "last_posts", "auth", "user"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Only a body that is not a JSON object fails here, and the splash then has nothing to hand
    // out.
    Result result = readAnswer(HttpResponse{200, fuzzBytes(data, size), std::nullopt}, Variant::Boolean,
                               FailureText::connectFixed());
    if (!result) {
        return 0;
    }
    resetAppState();
    AuthController auth;
    HomeController home(auth);
    CartController cart(auth);

    // Copied before takeData moves the data into the controllers, since the checks below compare
    // against it.
    const Json sent = result->data();
    const bool complete = sent.is_object() && sent.contains("auth") && sent.contains("user");
    const bool stored = distributeStartupData(result->takeData(), home, auth, cart);
    FUZZ_CHECK(stored == complete);
    if (!stored) {
        // A refused answer must leave every controller empty and logged out.
        FUZZ_CHECK(home.words().empty() && home.app().empty() && home.restData().empty());
        FUZZ_CHECK(auth.user().empty() && !auth.isLogin());
    } else {
        for (const char *key : kTaken) {
            FUZZ_CHECK(!home.restData().contains(key));
        }
        // Every key sent lands either in restData or among the taken keys: a body with "auth",
        // "user" and "extra" gives 1 kept plus 2 counted, matching 3 sent.
        FUZZ_CHECK(home.restData().size() + std::count_if(kTaken.begin(), kTaken.end(), [&](const char *key) {
                       return sent.contains(key);
                   }) == sent.size());
        // Being logged in follows only from a stored, non-empty user.
        FUZZ_CHECK(auth.isLogin() == !auth.user().empty());
    }

    // Read on both branches, so views must also cope with controllers left empty.
    readAllProperties(home);
    readAllProperties(auth);
    readAllProperties(cart);
    readAllProperties(*Config::instance());
    (void)home.mediaEntry(QStringLiteral("splash"));
    (void)home.mediaEntry(QStringLiteral("logo"));
    return 0;
}
