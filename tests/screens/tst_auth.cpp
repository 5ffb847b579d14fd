/*
 * Qt Test suite that drives each sign-in screen's view model against an AuthFixture, which holds a
 * RecordingPeer that answers request paths with canned replies, plus fake reachability,
 * preferences and SMS autofill. Each test first shapes the fixture's settings and routes, then
 * builds a view model wired to the root's home and auth controllers, and triggers submit, verify
 * or resend. It then checks the navigator stack, the snack errors, the button texts and the
 * requests the peer recorded. The fixture is built before every test and torn down after it.
 * pathOf and press pair each of the seven screen names with its endpoint and model, so the
 * data-driven tests can run one body across every screen.
 */
#include "auth_fixture.h"
#include "controllers/home_controller.h"
#include "screens/auth/code_verification_model.h"
#include "screens/auth/login_screen_model.h"
#include "screens/auth/password_recovery_model.h"
#include "screens/auth/password_screen_model.h"
#include "screens/auth/register_screen_model.h"
#include "screens/auth/register_screen_sms_model.h"
#include "screens/auth/set_password_model.h"
#include "screens/auth/sign_in.h"

#include <QPointer>
#include <memory>

namespace {

// Countdown data passed to screens that open with a timer: 0 h, 2 min, 0 s, which CodeEntry reads
// as 0*3600 + 2*60 + 0 = 120 seconds, the remaining time recoveryLeadsToTheNewPassword expects.
const Json kCountdown = Json{{"h", "0"}, {"i", "2"}, {"s", "0"}};

// The path each screen's main button posts to.
QString pathOf(const QString &screen)
{
    // Built once on first call; the keys must match the strings used in addScreenRows and press.
    static const QHash<QString, QString> paths = {
        {QStringLiteral("LoginScreen"), QStringLiteral("/auth/checkUser")},
        {QStringLiteral("PasswordScreen"), QStringLiteral("/auth/check_pass")},
        {QStringLiteral("RegisterScreen"), QStringLiteral("/auth/reg")},
        {QStringLiteral("RegisterScreenSMS"), QStringLiteral("/auth/reg_sms")},
        {QStringLiteral("CodeVerification"), QStringLiteral("/auth/aut_onetime_code")},
        {QStringLiteral("PasswordRecovery"), QStringLiteral("/auth/recovery_code")},
        {QStringLiteral("SetPassword"), QStringLiteral("/auth/resetPass")},
    };
    // An unknown screen name gives an empty path, so a route set with it would match no request.
    return paths.value(screen);
}

// Opens a screen's view model with valid input and presses its main button `presses` times
// in a row.
std::unique_ptr<QObject> press(const AppRoot &root, const QString &screen, int presses = 1)
{
    // Eleven characters, so the identifier passes the SMS length rule (10 or 11) as well as the
    // plain non-empty rule.
    const QString user = QStringLiteral("09120000000");
    // vm owns the model, while tap captures the raw pointer; the lambda is only called inside this
    // function, while vm still holds the object.
    std::unique_ptr<QObject> vm;
    std::function<void()> tap;
    // screen must be one of the seven names below; otherwise tap stays empty and the first call to
    // it throws std::bad_function_call.
    if (screen == QLatin1String("LoginScreen")) {
        auto *m = new LoginScreenModel;
        m->setHome(&root.home());
        m->setAuth(&root.auth());
        tap = [m, user] { m->submit(user); };
        vm.reset(m);
    } else if (screen == QLatin1String("PasswordScreen")) {
        auto *m = new PasswordScreenModel;
        m->setHome(&root.home());
        m->setAuth(&root.auth());
        m->setUsername(user);
        tap = [m] { m->submit(QStringLiteral("secret")); };
        vm.reset(m);
    } else if (screen == QLatin1String("RegisterScreen")) {
        auto *m = new RegisterScreenModel;
        m->setHome(&root.home());
        m->setAuth(&root.auth());
        m->setUsername(user);
        tap = [m] { m->submit(QStringLiteral("Nika"), QStringLiteral("secret"), QStringLiteral("NIKA50")); };
        vm.reset(m);
    } else if (screen == QLatin1String("RegisterScreenSMS")) {
        auto *m = new RegisterScreenSMSModel;
        m->setHome(&root.home());
        m->setAuth(&root.auth());
        m->setUsername(user);
        // A full five-digit code is entered first, because the SMS registration screen needs a
        // complete code before it sends anything.
        m->entry()->setCode(QStringLiteral("12345"));
        tap = [m] { m->submit(QStringLiteral("Nika"), QStringLiteral("secret"), QString()); };
        vm.reset(m);
    } else if (screen == QLatin1String("CodeVerification")) {
        auto *m = new CodeVerificationModel;
        m->setHome(&root.home());
        m->setAuth(&root.auth());
        m->setUsername(user);
        // The countdown data starts the code entry's timer, as the navigator's args would when the
        // screen is opened for real.
        m->setData(json::toVariant(kCountdown).toMap());
        m->entry()->setCode(QStringLiteral("12345"));
        // method is never set here, so the display name and referral arguments are not sent as
        // real values; codeFieldsPerMethod shows they only count for "register".
        tap = [m] { m->verify(QString(), QString()); };
        vm.reset(m);
    } else if (screen == QLatin1String("PasswordRecovery")) {
        auto *m = new PasswordRecoveryModel;
        m->setHome(&root.home());
        m->setAuth(&root.auth());
        tap = [m, user] { m->submit(user); };
        vm.reset(m);
    } else if (screen == QLatin1String("SetPassword")) {
        auto *m = new SetPasswordModel;
        m->setHome(&root.home());
        m->setAuth(&root.auth());
        m->setUsername(user);
        m->setData(json::toVariant(kCountdown).toMap());
        m->entry()->setCode(QStringLiteral("12345"));
        tap = [m] { m->submit(QStringLiteral("new-secret")); };
        vm.reset(m);
    }
    // Presses are back-to-back with no event processing between them, so a second press arrives
    // while the first request is still in flight.
    for (int i = 0; i < presses; ++i) {
        tap();
    }
    return vm;
}

// Adds a "screen" column with one row per screen; each row's tag is the same name, so a failure
// report names the screen.
void addScreenRows()
{
    QTest::addColumn<QString>("screen");
    for (const char *s : {"LoginScreen", "PasswordScreen", "RegisterScreen", "RegisterScreenSMS", "CodeVerification",
                          "PasswordRecovery", "SetPassword"}) {
        QTest::newRow(s) << QString::fromLatin1(s);
    }
}

// Login-type models expose "sending" and the others "busy"; property() returns an invalid QVariant
// for a missing property, so the check falls back to "busy". If neither property exists, the
// result is false.
bool busyOf(QObject *vm)
{
    const QVariant sending = vm->property("sending");
    return sending.isValid() ? sending.toBool() : vm->property("busy").toBool();
}

} // namespace

// Each private slot is one test, and a slot ending in _data supplies its rows, with one run per
// row; m_f is rebuilt around every run by init and cleanup.
class TestAuth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QVERIFY here aborts the current test if the fixture cannot be set up, instead of running it
    // against a half-built state.
    void init() { QVERIFY(m_f.setUp()); }
    void cleanup() { m_f.tearDown(); }

    // The first three columns are the arguments to m_f.settings, page is the server's data.page,
    // and next is the screen expected on top. The rows show code sign-in needs smsReg and onTime
    // together: with both on, even an unknown user with registration closed goes to
    // CodeVerification, but onTime alone acts as plain login. With SMS on and registration closed,
    // page "register" gives user_not_found.
    void routing_data()
    {
        QTest::addColumn<bool>("smsReg");
        QTest::addColumn<bool>("onTime");
        QTest::addColumn<bool>("registerDisabled");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("next"); // empty: user_not_found, nothing pushed
        QTest::newRow("code only, known") << true << true << false << "password" << "CodeVerification";
        QTest::newRow("code only, unknown, closed") << true << true << true << "" << "CodeVerification";
        QTest::newRow("sms, known") << true << false << false << "password" << "PasswordScreen";
        QTest::newRow("sms, unknown") << true << false << false << "register" << "RegisterScreenSMS";
        QTest::newRow("plain, known") << false << false << false << "password" << "PasswordScreen";
        QTest::newRow("plain, unknown") << false << false << false << "" << "RegisterScreen";
        QTest::newRow("closed, known") << false << false << true << "password" << "PasswordScreen";
        QTest::newRow("closed, unknown") << true << false << true << "register" << "";
        QTest::newRow("on-time alone is not code sign-in") << false << true << false << "" << "RegisterScreen";
    }
    void routing()
    {
        QFETCH(bool, smsReg);
        QFETCH(bool, onTime);
        QFETCH(bool, registerDisabled);
        QFETCH(QString, page);
        QFETCH(QString, next);
        m_f.settings(smsReg, onTime, registerDisabled);
        // The reply carries a two-minute countdown and method "register", which must reach
        // CodeVerification unchanged through the pushed args.
        m_f.peer->route(QStringLiteral("/auth/checkUser"),
                        RecordingPeer::Reply::json(Json{{"data", Json{{"page", page.toStdString()}, {"h", "0"}, {"i", "2"}}},
                                                        {"method", "register"}}));
        // Home is pushed first so the not-found case can check that nothing was pushed on top of
        // it.
        Navigator::instance()->push(Screen::Home);
        LoginScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.submit(QStringLiteral("09120000000"));
        // sending becomes true synchronously inside submit, and the shared login button switches
        // to the operation text until the reply is handled.
        QVERIFY(vm.sending());
        QCOMPARE(m_f.auth()->loginButtonText(), m_f.w("text_operation_btn"));
        // QTRY_VERIFY spins the event loop until the reply has been processed or the default
        // timeout runs out.
        QTRY_VERIFY(!vm.sending());
        QCOMPARE(m_f.auth()->loginButtonText(), m_f.w("text_login_btn"));
        if (next.isEmpty()) {
            QCOMPARE(m_f.stack(), QStringList{QStringLiteral("HomeScreen")});
            QCOMPARE(m_f.errors(), QStringList{m_f.w("user_not_found")});
            return;
        }
        QCOMPARE(m_f.stack().last(), next);
        // The pushed screen's args carry the username typed on the login screen.
        const QVariantMap args = Navigator::instance()->stack().last().args;
        QCOMPARE(args.value(QStringLiteral("username")).toString(), QStringLiteral("09120000000"));
        if (next == QLatin1String("CodeVerification")) {
            QCOMPARE(args.value(QStringLiteral("method")).toString(), QStringLiteral("register"));
            QCOMPARE(args.value(QStringLiteral("data")).toMap().value(QStringLiteral("i")).toString(), QStringLiteral("2"));
        }
    }

    // With SMS registration the identifier must be 10 or 11 characters of any kind, so ten letters
    // pass, and an empty one fails the length rule before the required rule. Without SMS any
    // non-empty text passes.
    void identifierValidation_data()
    {
        QTest::addColumn<bool>("smsReg");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        const QString phone = CatalogFixture::w("enter_valid_phonenumber");
        QTest::newRow("sms, 10") << true << "9120000000" << "";
        QTest::newRow("sms, 11") << true << "09120000000" << "";
        QTest::newRow("sms, 9") << true << "912000000" << phone;
        QTest::newRow("sms, 12") << true << "091200000000" << phone;
        QTest::newRow("sms, empty: the length rule first") << true << "" << phone;
        QTest::newRow("sms, letters count as characters") << true << "abcdefghij" << "";
        QTest::newRow("plain, anything") << false << "a" << "";
        QTest::newRow("plain, empty") << false << "" << CatalogFixture::w("rq_field_text");
    }
    void identifierValidation()
    {
        QFETCH(bool, smsReg);
        QFETCH(QString, text);
        QFETCH(QString, error);
        m_f.settings(smsReg, false);
        // An empty data object is enough, because this test only looks at validation and at the
        // request that was sent.
        m_f.peer->route(QStringLiteral("/auth/checkUser"), RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": {}})")));
        LoginScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.submit(text);
        QCOMPARE(vm.fieldError(), error);
        // A request starts exactly when validation finds no error.
        QCOMPARE(vm.sending(), error.isEmpty());
        if (error.isEmpty()) {
            QVERIFY(m_f.peer->waitForRequests(1));
            QCOMPARE(m_f.peer->last().field(QStringLiteral("username")), text);
        } else {
            // On a validation error the reachability fake is never asked, so the check stops
            // before any network step.
            QCOMPARE(m_f.fakes.reachability->asked, 0);
        }
    }

    // The shared failure rows supply status, online and shown, with "error_internet" as the text
    // for the offline rows.
    void loginFailures_data() { CatalogFixture::addFailureRows("error_internet"); }
    void loginFailures()
    {
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QString, shown);
        m_f.settings(false, false);
        m_f.fail(QStringLiteral("/auth/checkUser"), status);
        m_f.fakes.reachability->reachable = online;
        LoginScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.submit(QStringLiteral("nika"));
        QTRY_VERIFY(!vm.sending());
        QCOMPARE(m_f.errors(), QStringList{shown});
        QCOMPARE(m_f.auth()->loginButtonText(), m_f.w("text_login_btn"));
        // Nothing was pushed before or after the failure, so the stack stays empty.
        QCOMPARE(m_f.stack(), QStringList());
    }

    // A reply with null data and a message shows that message as is, rather than a catalog word.
    void refusalShowsTheServersText()
    {
        m_f.settings(false, false);
        m_f.peer->route(QStringLiteral("/auth/checkUser"),
                        RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": null, "message": "blocked"})")));
        LoginScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.submit(QStringLiteral("nika"));
        QTRY_VERIFY(!vm.sending());
        QCOMPARE(m_f.errors(), QStringList{QStringLiteral("blocked")});
    }

    void twoPressesSendOnce_data() { addScreenRows(); }
    void twoPressesSendOnce()
    {
        QFETCH(QString, screen);
        // SMS registration is on so the login row runs the SMS identifier rule, which the
        // 11-character user passes.
        m_f.settings(true, false);
        // The reply is delayed by 100 ms so the second press lands while the first request is
        // still pending.
        m_f.peer->route(pathOf(screen), RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": null, "message": "no"})")).after(100));
        const auto vm = press(*m_f.root, screen, 2);
        QVERIFY(busyOf(vm.get()));
        QTRY_VERIFY(!busyOf(vm.get()));
        // Two presses gave one request, and the single "no" error shows the reply was handled
        // once.
        QCOMPARE(m_f.peer->requestsTo(pathOf(screen)).size(), 1);
        // And the button works again afterwards.
        QCOMPARE(m_f.errors(), QStringList{QStringLiteral("no")});
    }

    // The expected home tab after sign-in: Account for password and plain registration, Categories
    // for SMS registration, code sign-in and new password.
    void signInCompletes_data()
    {
        QTest::addColumn<QString>("screen");
        using Tab = HomeController::Tab;
        QTest::addColumn<Tab>("tab");
        QTest::newRow("password") << "PasswordScreen" << Tab::Account;
        QTest::newRow("registration") << "RegisterScreen" << Tab::Account;
        QTest::newRow("sms registration") << "RegisterScreenSMS" << Tab::Categories;
        QTest::newRow("code") << "CodeVerification" << Tab::Categories;
        QTest::newRow("new password") << "SetPassword" << Tab::Categories;
    }
    void signInCompletes()
    {
        QFETCH(QString, screen);
        QFETCH(HomeController::Tab, tab);
        m_f.peer->route(pathOf(screen), RecordingPeer::Reply::json(AuthFixture::signedIn()));
        // The tab is set to Categories first, so a switch to Account is seen, and the Categories
        // rows show the tab was left as it was.
        m_f.root->home().setTab(HomeController::Tab::Categories);
        auto *nav = Navigator::instance();
        nav->push(Screen::Home);
        nav->push(Screen::PasswordRecovery);
        // Three screens are stacked so the test can see that a successful sign-in removes all of
        // them except Home.
        nav->push(Screen::SetPassword, {{QStringLiteral("username"), QStringLiteral("09120000000")},
                                        {QStringLiteral("data"), json::toVariant(kCountdown)}});
        QCOMPARE(m_f.stack().size(), 3);
        QSignalSpy login(m_f.auth(), &AuthController::isLoginChanged);
        const auto vm = press(*m_f.root, screen);
        // isLoginChanged must fire exactly once for one successful reply.
        QTRY_COMPARE(login.size(), 1);
        QVERIFY(m_f.auth()->isLogin());
        // The stored token and display name come from AuthFixture::signedIn's reply.
        QCOMPARE(m_f.storedToken(), QStringLiteral("tok-1"));
        QCOMPARE(json::text(m_f.auth()->user(), "display_name"), QStringLiteral("Nika"));
        QCOMPARE(m_f.root->home().tab(), tab);
        // Back cannot return to the sign-in screens.
        QCOMPARE(m_f.stack(), QStringList{QStringLiteral("HomeScreen")});
        QVERIFY(m_f.errors().isEmpty());
    }

    // Each row's data lacks a usable user_code: missing, an empty string, a number instead of a
    // string, or data that is a list rather than an object.
    void answerWithoutTokenSignsNobodyIn_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no user_code") << QByteArray(R"({"data": {"user": {"username": "x"}}})");
        QTest::newRow("empty user_code") << QByteArray(R"({"data": {"user_code": ""}})");
        QTest::newRow("user_code a number") << QByteArray(R"({"data": {"user_code": 15}})");
        QTest::newRow("data a list") << QByteArray(R"({"data": []})");
    }
    void answerWithoutTokenSignsNobodyIn()
    {
        QFETCH(QByteArray, body);
        m_f.peer->route(QStringLiteral("/auth/check_pass"), RecordingPeer::Reply::json(body));
        // The Password screen is pushed so the test can check that a rejected answer leaves the
        // user on it.
        Navigator::instance()->push(Screen::Password, {{QStringLiteral("username"), QStringLiteral("09120000000")}});
        const auto vm = press(*m_f.root, QStringLiteral("PasswordScreen"));
        QTRY_VERIFY(!busyOf(vm.get()));
        QVERIFY(!m_f.auth()->isLogin());
        // Nothing is written to preferences under user_code, so no partial sign-in survives.
        QVERIFY(!m_f.fakes.preferences->values.contains(QStringLiteral("user_code")));
        QCOMPARE(m_f.errors(), QStringList{m_f.w("site_error")});
        QCOMPARE(m_f.stack(), QStringList{QStringLiteral("PasswordScreen")});
        // The password button text goes back to the idle code_verifcation_btn word after the
        // failure.
        QCOMPARE(m_f.auth()->passwordButtonText(), m_f.w("code_verifcation_btn"));
    }

    void offlineGivesTheButtonBack_data() { addScreenRows(); }
    // With the network reported down, every screen shows error_internet, clears busy, and sends no
    // request at all.
    void offlineGivesTheButtonBack()
    {
        QFETCH(QString, screen);
        m_f.fakes.reachability->reachable = false;
        const auto vm = press(*m_f.root, screen);
        QTRY_VERIFY(!busyOf(vm.get()));
        QCOMPARE(m_f.errors(), QStringList{m_f.w("error_internet")});
        QVERIFY(m_f.peer->requests().isEmpty());
    }

    void closedMidRequest_data() { addScreenRows(); }
    // The reply would sign in, but it is delayed so the model can be destroyed while the request
    // is pending. Afterwards no snack appears and nothing is pushed; the stack was empty before,
    // so any navigation would show.
    void closedMidRequest()
    {
        QFETCH(QString, screen);
        m_f.peer->route(pathOf(screen), RecordingPeer::Reply::json(AuthFixture::signedIn()).after(100));
        auto vm = press(*m_f.root, screen);
        QVERIFY(m_f.peer->waitForRequests(1));
        vm.reset();
        QVERIFY(m_f.repliesEnded());
        QVERIFY(Snack::instance()->history().isEmpty());
        QVERIFY(m_f.stack().isEmpty());
    }

    // nameShown and referralShown are passed as the first and third fixture flags. The expected
    // sent values are the text "null" for any method other than "register", and an empty field
    // when that input is hidden.
    void codeFieldsPerMethod_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("nameShown"); // add_displayname_field
        QTest::addColumn<bool>("referralShown"); // activate_referral_code
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("referral");
        QTest::newRow("sign-in sends null") << "" << true << true << "null" << "null";
        QTest::newRow("other method sends null") << "login" << true << true << "null" << "null";
        QTest::newRow("register, both shown") << "register" << true << true << "Nika" << "NIKA50";
        QTest::newRow("register, name hidden") << "register" << false << true << "" << "NIKA50";
        QTest::newRow("register, referral hidden") << "register" << true << false << "Nika" << "";
    }
    void codeFieldsPerMethod()
    {
        QFETCH(QString, method);
        QFETCH(bool, nameShown);
        QFETCH(bool, referralShown);
        // The middle flag stays off here; requiredDisplayName turns it on to make the name
        // mandatory.
        m_f.fields(nameShown, false, referralShown);
        m_f.peer->route(pathOf(QStringLiteral("CodeVerification")), RecordingPeer::Reply::json(AuthFixture::signedIn()));
        CodeVerificationModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setUsername(QStringLiteral("0912"));
        vm.setMethod(method);
        vm.setData(json::toVariant(kCountdown).toMap());
        // The name and referral inputs are shown only for method "register" with the matching flag
        // on.
        QCOMPARE(vm.showDisplayName(), method == QLatin1String("register") && nameShown);
        QCOMPARE(vm.showReferral(), method == QLatin1String("register") && referralShown);
        vm.entry()->setCode(QStringLiteral("1234"));
        vm.verify(QStringLiteral("Nika"), QStringLiteral("NIKA50"));
        QVERIFY(!vm.busy()); // four digits: nothing to verify yet
        vm.entry()->setCode(QStringLiteral("12345"));
        vm.verify(QStringLiteral("Nika"), QStringLiteral("NIKA50"));
        QVERIFY(m_f.peer->waitForRequests(1));
        const auto sent = m_f.peer->last();
        QCOMPARE(sent.field(QStringLiteral("code")), QStringLiteral("12345"));
        // QTEST compares against the row's display and referral columns.
        QTEST(sent.field(QStringLiteral("displayName")), "display");
        QTEST(sent.field(QStringLiteral("referral_code")), "referral");
    }

    // With the display name required, its label gets a trailing '*', and verify with an empty name
    // records rq_field_text under displayName and never starts a request.
    void requiredDisplayName()
    {
        m_f.fields(true, true, false);
        CodeVerificationModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setMethod(QStringLiteral("register"));
        vm.setData(json::toVariant(kCountdown).toMap());
        QCOMPARE(vm.displayNameLabel(), m_f.w("d_name") + QLatin1Char('*'));
        vm.entry()->setCode(QStringLiteral("12345"));
        vm.verify(QString(), QString());
        QCOMPARE(vm.errors().value(QStringLiteral("displayName")).toString(), m_f.w("rq_field_text"));
        QVERIFY(!vm.busy());
    }

    // setCode keeps digits only, maps Persian digits to ASCII, and cuts the result at five
    // characters. So "12a3" becomes "123", and six Persian digits become "12345". codeComplete is
    // true only at exactly five digits. Each of the three calls changes the value, so codeChanged
    // fires three times.
    void codeInput()
    {
        CodeEntry entry;
        QSignalSpy changed(&entry, &CodeEntry::codeChanged);
        entry.setCode(QStringLiteral("12a3"));
        QCOMPARE(entry.code(), QStringLiteral("123"));
        QVERIFY(!entry.codeComplete());
        entry.setCode(QStringLiteral("۱۲۳۴۵۶")); // Persian digits, one too many
        QCOMPARE(entry.code(), QStringLiteral("12345"));
        QVERIFY(entry.codeComplete());
        entry.setCode(QStringLiteral("1234"));
        QVERIFY(!entry.codeComplete());
        QCOMPARE(changed.size(), 3);
        // The platform's SMS autofill fills the boxes.
        QVERIFY(m_f.fakes.smsAutofill->handler);
        m_f.fakes.smsAutofill->handler(QStringLiteral("54321"));
        QCOMPARE(entry.code(), QStringLiteral("54321"));
    }

    // Seconds are h*3600 + i*60 + s, read from strings or numbers. For example "2:30" is 0 + 2*60
    // + 30 = 150, and h 1, i 0, s 2 is 3600 + 2 = 3602. Parts that are missing, unreadable or
    // negative count as 0: h "x" with i "2" gives 120. The total is capped at 359999, which is 99
    // h 59 min 59 s.
    void countdownSeconds_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("seconds");
        QTest::newRow("2:30") << QByteArray(R"({"h": "0", "i": "2", "s": "30"})") << 150;
        QTest::newRow("no h") << QByteArray(R"({"i": "1", "s": "5"})") << 65;
        QTest::newRow("all missing") << QByteArray("{}") << 0;
        QTest::newRow("hours, numbers") << QByteArray(R"({"h": 1, "i": 0, "s": 2})") << 3602;
        QTest::newRow("unreadable counts 0") << QByteArray(R"({"h": "x", "i": "2", "s": null})") << 120;
        QTest::newRow("negative counts 0") << QByteArray(R"({"i": "-5", "s": "10"})") << 10;
        QTest::newRow("huge is capped") << QByteArray(R"({"h": "99999999999"})") << 359999;
    }
    void countdownSeconds()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, seconds);
        // The free function and CodeEntry::start must agree, and the countdown counts as over only
        // when the total is zero.
        QCOMPARE(signin::countdownSeconds(*json::parse(data)), seconds);
        CodeEntry entry;
        entry.start(*json::parse(data));
        QCOMPARE(entry.remaining(), seconds);
        QCOMPARE(entry.countdownOver(), seconds == 0);
    }

    void oneResendPerVisit()
    {
        m_f.peer->route(QStringLiteral("/auth/resendCode"),
                        RecordingPeer::Reply::json(Json{{"data", {{"h", "0"}, {"i", "0"}, {"s", "1"}}}}));
        CodeVerificationModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setUsername(QStringLiteral("0912"));
        // A one-second countdown, so the wait for its expiry stays short.
        vm.setData(json::toVariant(Json{{"s", "1"}}).toMap());
        QVERIFY(!vm.entry()->countdownOver());
        QTRY_VERIFY(vm.entry()->countdownOver());

        // A failed resend gives the button back.
        m_f.fakes.reachability->reachable = false;
        // The resend made while offline fails, and resending must go back to false so the button
        // can be pressed again.
        vm.resend();
        QTRY_VERIFY(!vm.entry()->resending());
        QCOMPARE(m_f.errors(), QStringList{m_f.w("error_internet")});

        m_f.fakes.reachability->reachable = true;
        // Two quick resends send one request; its reply restarts a one-second countdown.
        vm.resend();
        vm.resend();
        QTRY_VERIFY(!vm.entry()->countdownOver());
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/auth/resendCode")).size(), 1);
        // The code button text is back to its idle word once the resend reply has been handled.
        QCOMPARE(m_f.auth()->codeButtonText(), m_f.w("code_verifcation_btn"));
        QTRY_VERIFY(vm.entry()->countdownOver());
        // The second expiry leaves the resend button off.
        QVERIFY(vm.entry()->resending());
        // Because resending stays on after the second expiry, this resend must send nothing;
        // settle processes pending events before the count is checked.
        vm.resend();
        m_f.settle();
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/auth/resendCode")).size(), 1);
    }

    // The one-second countdown has already ended when the wrong code is refused. The refusal
    // restarts it at its original length from data, 1 second, and keeps the typed code.
    void refusedCodeRestartsAnExpiredCountdown()
    {
        m_f.peer->route(pathOf(QStringLiteral("CodeVerification")),
                        RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": null, "message": "wrong code"})")));
        CodeVerificationModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setData(json::toVariant(Json{{"s", "1"}}).toMap());
        vm.entry()->setCode(QStringLiteral("12345"));
        QTRY_VERIFY(vm.entry()->countdownOver());
        vm.verify(QString(), QString());
        QTRY_VERIFY(!vm.busy());
        QCOMPARE(m_f.errors(), QStringList{QStringLiteral("wrong code")});
        QVERIFY(!vm.entry()->countdownOver());
        QCOMPARE(vm.entry()->remaining(), 1);
        QCOMPARE(vm.entry()->code(), QStringLiteral("12345"));
    }

    void passwordSubtitleIsEscaped()
    {
        // Settings are cleared so the subtitle is built without any setting-driven wording.
        m_f.auth()->setSettings({});
        auto *home = &m_f.root->home();
        Json words = home->words();
        words["pass_subtitle"] = "type <b>it</b>";
        home->setWords(std::move(words));
        PasswordScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setUsername(QStringLiteral("<img src=x>&"));
        // Both the username and the catalog subtitle are HTML-escaped. The username sits in strong
        // with two non-breaking spaces after it, and everything is wrapped in one paragraph.
        QCOMPARE(vm.subtitle(), QStringLiteral("<p><strong>&lt;img src=x&gt;&amp;&nbsp;&nbsp;</strong>"
                                               "type &lt;b&gt;it&lt;/b&gt;</p>"));
        // An empty password fails the required rule locally and never asks reachability.
        vm.submit(QString());
        QCOMPARE(vm.errors().value(QStringLiteral("password")).toString(), m_f.w("rq_field_text"));
        QCOMPARE(m_f.fakes.reachability->asked, 0);
    }

    void registrationRequiresNameAndPassword()
    {
        // All three field flags are off, which hides the referral input on this screen.
        m_f.fields(false, false, false);
        m_f.peer->route(pathOf(QStringLiteral("RegisterScreen")), RecordingPeer::Reply::json(AuthFixture::signedIn()));
        RegisterScreenModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setUsername(QStringLiteral("nika"));
        // The header is the username word, " : ", the name and a trailing space.
        QCOMPARE(vm.header(), m_f.w("username") + QStringLiteral(" : nika "));
        vm.submit(QString(), QString(), QStringLiteral("NIKA50"));
        // Empty name and password give two required-field errors, and no request starts.
        QCOMPARE(vm.errors().size(), 2);
        QVERIFY(!vm.busy());
        vm.submit(QStringLiteral("Nika"), QStringLiteral("pw"), QStringLiteral("NIKA50"));
        QVERIFY(vm.errors().isEmpty());
        QVERIFY(m_f.peer->waitForRequests(1));
        // The hidden referral field sends nothing.
        QCOMPARE(m_f.peer->last().fieldNames(),
                 (QStringList{"username", "password", "display", "token_device", "referral_code", "key"}));
        QCOMPARE(m_f.peer->last().field(QStringLiteral("referral_code")), QString());
    }

    void smsRegistration()
    {
        m_f.peer->route(QStringLiteral("/auth/resendCode"), RecordingPeer::Reply::json(Json{{"data", kCountdown}}));
        m_f.peer->route(pathOf(QStringLiteral("RegisterScreenSMS")),
                        RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": null, "message": "bad code"})")));
        RegisterScreenSMSModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setUsername(QStringLiteral("0912"));
        // Opens with the send button, no code asked for, registering off.
        QVERIFY(vm.entry()->countdownOver());
        QVERIFY(!vm.entry()->codeComplete());
        m_f.settle();
        QVERIFY(m_f.peer->requests().isEmpty());

        // sendCode posts to the resend endpoint, and its two-minute reply starts a 120-second
        // countdown.
        vm.sendCode();
        QTRY_VERIFY(!vm.entry()->countdownOver());
        QCOMPARE(vm.entry()->remaining(), 120);
        QCOMPARE(m_f.peer->last().field(QStringLiteral("username")), QStringLiteral("0912"));

        vm.entry()->setCode(QStringLiteral("12345"));
        // A refused registration shows the server's message; afterwards the send button replaces
        // the countdown, and resending stays on.
        vm.submit(QStringLiteral("Nika"), QStringLiteral("pw"), QString());
        QTRY_VERIFY(!vm.busy());
        QCOMPARE(m_f.errors(), QStringList{QStringLiteral("bad code")});
        // The send button is back in place of the countdown, and stays off after one code.
        QVERIFY(vm.entry()->countdownOver());
        QVERIFY(vm.entry()->resending());
        QCOMPARE(vm.buttonText(), m_f.w("code_verifcation_btn"));
    }

    void recoveryLeadsToTheNewPassword()
    {
        // With SMS and code sign-in off, the recovery prompt asks for an email.
        m_f.settings(false, false);
        m_f.peer->route(pathOf(QStringLiteral("PasswordRecovery")), RecordingPeer::Reply::json(Json{{"data", kCountdown}}));
        Navigator::instance()->push(Screen::Home);
        Navigator::instance()->push(Screen::PasswordRecovery);
        PasswordRecoveryModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        QCOMPARE(vm.prompt(), m_f.w("enter_email"));
        // An empty identifier stops at the required-field error before any request.
        vm.submit(QString());
        QCOMPARE(vm.errors().value(QStringLiteral("identifier")).toString(), m_f.w("rq_field_text"));
        vm.submit(QStringLiteral("nika"));
        // The button shows the operation text while the recovery request is in flight.
        QCOMPARE(vm.buttonText(), m_f.w("text_operation_btn"));
        // Once the reply arrives, SetPassword replaces the recovery screen above Home.
        QTRY_COMPARE(m_f.stack(), (QStringList{"HomeScreen", "SetPassword"}));
        const QVariantMap args = Navigator::instance()->stack().last().args;
        QCOMPARE(args.value(QStringLiteral("username")).toString(), QStringLiteral("nika"));

        SetPasswordModel next;

        next.setHome(&m_f.root->home());

        next.setAuth(&m_f.root->auth());
        next.setUsername(args.value(QStringLiteral("username")).toString());
        // The recovery reply's countdown reaches SetPassword through the pushed args, giving the
        // same 120 seconds.
        next.setData(args.value(QStringLiteral("data")).toMap());
        QCOMPARE(next.entry()->remaining(), 120);
        QVERIFY(!next.entry()->countdownOver());
        QCOMPARE(next.header(), m_f.w("code_sent_to") + QStringLiteral(" : nika "));
    }

private:
    // Built by init and torn down by cleanup around every test run, so no state carries over
    // between rows.
    AuthFixture m_f;
};

// Runs the suite on a non-GUI application object; the moc include after it is needed because
// TestAuth declares Q_OBJECT in this source file.
QTEST_GUILESS_MAIN(TestAuth)
#include "tst_auth.moc"
