/*
 * Extends the catalog fixture for the sign-in suites. After the base set-up succeeds, it adds
 * sign-in and tab words whose texts are their own keys prefixed with "w:". It then offers helpers
 * that set the auth controller's settings, build a signed-in reply, and read the navigator's
 * screens and the stored user code. setUp must run first, because every helper reaches through
 * root.
 */
#pragma once

// The sign-in suites: the catalog fixture plus the sign-in words and settings.

#include "catalog_fixture.h"
#include "controllers/auth_controller.h"
#include "core/navigator.h"

#include <QSignalSpy>

struct AuthFixture : CatalogFixture
{
    bool setUp()
    {
        // If the base set-up fails (the peer could not listen), no words are added and the failure
        // is passed on.
        if (!CatalogFixture::setUp()) {
            return false;
        }
        HomeController *home = &root->home();
        // Starts from the base words, so the catalog keys stay and these keys are added beside
        // them.
        Json words = home->words();
        for (const char *key :
             {"text_login_btn", "text_operation_btn", "code_verifcation_btn", "enter_valid_phonenumber", "user_not_found",
              "text_login", "text_login_sms", "pass_subtitle", "username", "hint_text_phone", "text_lost_pass_btn",
              "code_sent_to", "enter_email", "d_name", "logout", "home_text", "favorites", "blog_text", "categories",
              "cart", "profile_text", "ticket"}) {
            words[key] = std::string("w:") + key;
        }
        home->setWords(std::move(words));
        return true;
    }

    [[nodiscard]] AuthController *auth() const { return &root->auth(); }

    // Replaces all auth settings at once. The display-name and referral fields are on, and only
    // the sms and one-time flags vary. registerDisabled is set on the controller apart from the
    // settings object.
    void settings(bool smsReg, bool onTime, bool registerDisabled = false) const
    {
        AuthSettings s;
        s.add_displayname_field = true;
        s.activate_referral_code = true;
        s.is_sms_reg = smsReg;
        s.is_on_time = onTime;
        s.support_contact = QStringLiteral("021");
        auth()->setSettings(s);
        auth()->setRegisterDisabled(registerDisabled);
    }

    // The code screen's optional fields.
    void fields(bool displayName, bool required, bool referral) const
    {
        // A fresh AuthSettings, so every field not named here keeps whatever AuthSettings defaults
        // to, replacing what settings() set.
        AuthSettings s;
        s.add_displayname_field = displayName;
        s.is_displayname_required = required;
        s.activate_referral_code = referral;
        auth()->setSettings(s);
    }

    // A successful sign-in answer.
    static Json signedIn(const char *token = "tok-1")
    {
        return Json{{"data", {{"user_code", token}, {"user", {{"display_name", "Nika"}, {"username", "0912"}}}}}};
    }

    [[nodiscard]] QStringList stack() const { return Navigator::instance()->screens(); }
    [[nodiscard]] QString storedToken() const
    {
        // Reads the fake preferences directly, so a test sees exactly what the controller stored
        // or removed.
        return fakes.preferences->values.value(QStringLiteral("user_code"));
    }
};
