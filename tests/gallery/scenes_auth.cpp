/*
 * Registers the gallery scenes for the sign-in screens, the side menu and a static rules page.
 * Each scene's prepare step goes through signedOut, which adds default sign-in words to the
 * storefront start-up data, lets the scene change auth settings, and routes a drawn PNG at
 * /img/auth.png on the gallery peer. signedIn adds a user object on top of that. Act steps then
 * drive the shown screen by object name: typeCode writes digits into the code input's CodeEntry,
 * and press invokes a button's clicked method. pageAnswer adds the /page_info route that only the
 * page scene needs.
 */
#include "gallery.h"

#include "controllers/auth_controller.h"
#include "core/config.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "screens/auth/code_entry.h"
#include "screens/home/side_menu.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>

// Signing in and the side menu in pictures: every sign-in screen, the code input half and
// fully typed, the menu signed in and out, a static page with a table.
namespace {

// A padlock over a phone, drawn for the sign-in screens.
QImage signInPicture()
{
    // The canvas is 600 by 360 in premultiplied ARGB and starts transparent, so only the shapes
    // show. Every fill is drawn with NoPen until the shackle, which is stroked instead.
    QImage image(600, 360, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCCFBF1));
    // The pale disc is centred at (300, 190) with radius 160, so it spans y 30 to 350 and stays
    // inside the 360-pixel height.
    p.drawEllipse(QPointF(300, 190), 160, 160);
    p.setBrush(QColor(0x0F766E));
    // The phone body is 130 wide starting at x 235, so it is centred on x 300 like the disc. The
    // screen rectangle at (248, 84) is inset 13 px at the sides and 24 px at the top.
    p.drawRoundedRect(QRectF(235, 60, 130, 250), 22, 22);
    p.setBrush(QColor(0xF0FDFA));
    p.drawRoundedRect(QRectF(248, 84, 104, 196), 10, 10);
    p.setBrush(QColor(0xF59E0B));
    // The lock body is 56 wide starting at x 272, which also centres it on x 300.
    p.drawRoundedRect(QRectF(272, 170, 56, 46), 8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0xF59E0B), 8));
    // drawArc takes angles in sixteenths of a degree, so 0 to 180*16 draws the upper half of the
    // ellipse. Its rectangle runs from y 136 to 192, which overlaps the lock body's top at 170, so
    // the shackle meets the body.
    p.drawArc(QRectF(280, 136, 40, 56), 0, 180 * 16);
    return image;
}

// The reply is built as text from the PNG bytes and then given the image/png content type, so the
// screen receives it under /img/<name> as a picture.
void serve(const QString &name, const QImage &image)
{
    RecordingPeer::Reply reply = RecordingPeer::Reply::text(pngBytes(image));
    reply.contentType = QByteArrayLiteral("image/png");
    galleryPeer().route(QStringLiteral("/img/") + name, reply);
}

// The sign-in words, as a shop sends them.
void addWords(Json &d)
{
    // The language is read once, and every put call then picks its Persian or English text from
    // it.
    const bool fa = Config::isFa();
    const auto put = [&](const char *key, const char *faText, const char *enText) {
        // A key is only filled when it is missing, so words already present in the start-up data
        // are kept. Running addWords twice changes nothing.
        if (!d["words"].contains(key)) {
            d["words"][key] = fa ? faText : enText;
        }
    };
    put("text_login_sms", "شماره موبایل خود را وارد کنید", "Enter your mobile number");
    put("text_login", "نام کاربری یا ایمیل خود را وارد کنید", "Enter your user name or e-mail");
    put("forget_pass_text", "رمز عبور را فراموش کرده‌اید؟", "Forgot your password?");
    put("text_low_app", "ورود یعنی پذیرفتن قوانین فروشگاه", "Signing in means you accept the shop's terms");
    put("viwe_low_text", "خواندن قوانین", "Read the terms");
    put("support", "پشتیبانی", "Support");
    put("pass_title", "رمز عبور را وارد کنید", "Enter your password");
    put("pass_subtitle", "رمز حساب خود را بنویسید", "type the password of your account");
    put("password_text", "رمز عبور", "Password");
    put("d_name", "نام نمایشی", "Display name");
    put("referral_code", "کد معرف (اختیاری)", "Referral code (optional)");
    put("username", "نام کاربری", "User name");
    put("hint_text_phone", "شماره موبایل", "Mobile number");
    put("send_code", "ارسال کد", "Send the code");
    put("code_verifcation_title", "کد را وارد کنید", "Enter the code");
    put("code_verifcation_help", "کد پنج رقمی پیامک‌شده را بنویسید", "Type the five-digit code we texted you");
    put("code_verifcation_btn", "تایید", "Confirm");
    put("resend", "ارسال دوباره کد", "Send a new code");
    put("enter_email", "ایمیل یا نام کاربری را وارد کنید", "Enter your e-mail or user name");
    put("text_lost_pass_btn", "بازیابی رمز عبور", "Reset the password");
    put("code_sent_to", "کد فرستاده شد به", "Code sent to");
    put("rq_field_text", "این فیلد الزامی است", "This field is required");
    put("show_password", "نمایش رمز عبور", "Show the password");
    put("hide_password", "پنهان کردن رمز عبور", "Hide the password");
    put("social_link", "ما در شبکه‌های اجتماعی", "Follow us");
}

// Start-up data with the sign-in pictures served; `tweak` changes the scene's settings.
void signedOut(const std::function<void(Json &)> &tweak = {})
{
    // addWords runs before tweak, so a scene's tweak sees the full data and can overwrite a
    // default word. An empty tweak is skipped.
    useStorefrontStartup([&tweak](Json &d) {
        addWords(d);
        if (tweak) {
            tweak(d);
        }
    });
    // The sign-in picture is routed again on every call, after the start-up data has been set.
    serve(QStringLiteral("auth.png"), signInPicture());
}

// Uses the same start-up data as signedOut, plus a user object with an empty avatar and a single
// customer role. This user object is the only difference between the two drawer scenes.
void signedIn()
{
    signedOut([](Json &d) {
        d["user"] = Json{{"display_name", Config::isFa() ? "سارا رضایی" : "Sara Rezaei"},
                         {"username", "09120000000"},
                         {"avatar", ""},
                         {"role", Json::array({"customer"})}};
    });
}

// Used as the data argument by the code-verification scenes and the set-password scene. All three
// values are strings, not numbers.
const Json kCountdown = Json{{"h", "0"}, {"i", "1"}, {"s", "45"}};

// Builds arguments for the code-verification screen: a fixed username, the given method (empty for
// the half-typed scene, "register" for the fully typed one) and kCountdown converted to a
// QVariant.
QVariantMap codeArgs(const char *method)
{
    return {{QStringLiteral("username"), QStringLiteral("09120000000")},
            {QStringLiteral("method"), QString::fromLatin1(method)},
            {QStringLiteral("data"), json::toVariant(kCountdown)}};
}

// Types into the code input as the keyboard would.
void typeCode(QQuickWindow &window, const char *digits)
{
    // The item is found by its object name codeInput, and the CodeEntry it uses is read from its
    // entry property.
    QQuickItem *input = galleryItem(window, QStringLiteral("codeInput"));
    auto *entry = input ? input->property("entry").value<CodeEntry *>() : nullptr;
    // A missing item or entry only logs a warning, so the scene still renders with nothing typed.
    if (!entry) {
        qWarning("gallery: no code input");
        return;
    }
    // The whole string is set in one call. The half scene passes three digits and the
    // full-register scene passes five.
    entry->setCode(QString::fromLatin1(digits));
}

// Returns without effect after a warning when the item is missing or when invokeMethod returns
// false because the object has no invokable clicked method.
void press(QQuickWindow &window, const char *name)
{
    QQuickItem *button = galleryItem(window, QString::fromLatin1(name));
    if (!button || !QMetaObject::invokeMethod(button, "clicked")) {
        qWarning("gallery: cannot press %s", name);
    }
}

void pageAnswer()
{
    const bool fa = Config::isFa();
    // Both languages give the same structure: a heading, a paragraph, a three-column table with a
    // header row and two data rows, and a closing paragraph. The page-rules scene uses it to show
    // a table inside a static page.
    const QString html = fa ? QStringLiteral("<h3>قوانین فروشگاه</h3><p>ثبت سفارش یعنی پذیرفتن این قوانین. سفارش‌ها در دو روز کاری ارسال می‌شوند.</p>"
                                             "<table><tr><th>روش ارسال</th><th>زمان</th><th>هزینه</th></tr>"
                                             "<tr><td>پست پیشتاز</td><td>۳ روز</td><td>۴۵٬۰۰۰</td></tr>"
                                             "<tr><td>پیک</td><td>۱ روز</td><td>۷۰٬۰۰۰</td></tr></table>"
                                             "<p>کالا را تا هفت روز می‌توانید برگردانید.</p>")
                            : QStringLiteral("<h3>Shop rules</h3><p>Placing an order means accepting these rules. Orders ship within two working days.</p>"
                                             "<table><tr><th>Shipping</th><th>Time</th><th>Cost</th></tr>"
                                             "<tr><td>Express post</td><td>3 days</td><td>45,000</td></tr>"
                                             "<tr><td>Courier</td><td>1 day</td><td>70,000</td></tr></table>"
                                             "<p>You may return an item within seven days.</p>");
    // Answers /page_info with status true and a data object holding the title and the content. The
    // HTML is converted to std::string so it can be placed in the Json value.
    galleryPeer().route(QStringLiteral("/page_info"),
                        RecordingPeer::Reply::json(Json{{"status", true},
                                                        {"data",
                                                         {{"title", fa ? "قوانین و مقررات" : "Terms and conditions"},
                                                          {"content", html.toStdString()}}}}));
}

} // namespace

// Each entry gives a scene name, the screen to open, optional arguments, a prepare step and an
// optional act step that runs on the shown window. The plain-invalid scene turns off is_sms_reg
// and presses sign-in with nothing typed. The expired-code scene passes an empty method and an
// empty data map instead of kCountdown.
static GalleryScenes auth{
    {.name = QStringLiteral("auth-login-sms"), .screen = Screen::Auth, .prepare = [] { signedOut(); }, .settleMs = 600},
    {.name = QStringLiteral("auth-login-plain-invalid"),
     .screen = Screen::Auth,
     .prepare = [] { signedOut([](Json &d) { d["auth"]["is_sms_reg"] = false; }); },
     .act = [](QQuickWindow &w) { press(w, "signInButton"); }},
    {.name = QStringLiteral("auth-password"),
     .screen = Screen::Password,
     .args = {{QStringLiteral("username"), QStringLiteral("09120000000")}},
     .prepare = [] { signedOut(); },
     .settleMs = 600},
    {.name = QStringLiteral("auth-register"),
     .screen = Screen::Register,
     .args = {{QStringLiteral("username"), QStringLiteral("nika@orvanta.test")}},
     .prepare = [] { signedOut([](Json &d) { d["auth"]["activate_referral_code"] = true; }); },
     .act = [](QQuickWindow &w) { press(w, "registerButton"); }},
    {.name = QStringLiteral("auth-register-sms"),
     .screen = Screen::RegisterSms,
     .args = {{QStringLiteral("username"), QStringLiteral("09351112233")}},
     .prepare = [] { signedOut(); }},
    {.name = QStringLiteral("auth-code-half"),
     .screen = Screen::CodeVerification,
     .args = codeArgs(""),
     .prepare = [] { signedOut(); },
     .act = [](QQuickWindow &w) { typeCode(w, "382"); },
     .settleMs = 600},
    {.name = QStringLiteral("auth-code-full-register"),
     .screen = Screen::CodeVerification,
     .args = codeArgs("register"),
     .prepare = [] { signedOut([](Json &d) {
         // Both extra register settings are switched on for this scene only. Because tweak runs
         // after addWords, it works on the full start-up data.
         d["auth"]["activate_referral_code"] = true;
         d["auth"]["is_displayname_required"] = true;
     }); },
     .act = [](QQuickWindow &w) { typeCode(w, "38624"); }},
    {.name = QStringLiteral("auth-code-expired"),
     .screen = Screen::CodeVerification,
     .args = {{QStringLiteral("username"), QStringLiteral("09120000000")},
              {QStringLiteral("method"), QString()},
              {QStringLiteral("data"), QVariantMap()}},
     .prepare = [] { signedOut(); }},
    {.name = QStringLiteral("auth-recovery"), .screen = Screen::PasswordRecovery, .prepare = [] { signedOut(); }},
    {.name = QStringLiteral("auth-set-password"),
     .screen = Screen::SetPassword,
     .args = {{QStringLiteral("username"), QStringLiteral("09120000000")}, {QStringLiteral("data"), json::toVariant(kCountdown)}},
     .prepare = [] { signedOut(); },
     .act = [](QQuickWindow &w) { typeCode(w, "12"); }},
    {.name = QStringLiteral("drawer-signed-out"),
     .screen = Screen::Home,
     .prepare = [] { signedOut(); },
     .act = [](QQuickWindow &) { galleryRoot().sideMenu().requestOpen(); },
     .settleMs = 700},
    {.name = QStringLiteral("drawer-signed-in"),
     .screen = Screen::Home,
     .prepare = [] { signedIn(); },
     .act = [](QQuickWindow &) { galleryRoot().sideMenu().requestOpen(); },
     .settleMs = 700},
    {.name = QStringLiteral("page-rules"),
     .screen = Screen::Page,
     .args = {{QStringLiteral("id"), 6}},
     .prepare = [] { signedOut(); pageAnswer(); },
     .settleMs = 600},
};
