// Every request operation against the recording peer: path, fields in order (signed in and
// out), which time-out applies, how a 200 and a failure status read, transport failure.
#include "controllers/cart_controller.h"
#include "controllers/checkout_controller.h"
#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "controllers/ticket_controller.h"
#include "core/config.h"
#include "fakes.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "services/auth_service.h"
#include "services/basic_service.h"
#include "services/cart_service.h"
#include "services/home_service.h"
#include "services/myaccount_service.h"
#include "services/product_service.h"
#include "services/splash_service.h"
#include "services/http_client.h"
#include "services/wallet_service.h"

#include <QCoroTask>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace std::chrono_literals;

namespace {

using Call = std::function<QCoro::Task<Result>()>;

// One request operation under test: how to start it, the path and ordered fields the peer must
// see, and the envelopes expected from a good answer and from a 500.
struct Op
{
    // Each call builds a new task, so the same Op can run in several cases.
    Call call;
    // Relative to RecordingPeer::apiPrefix().
    QString path;
    // "name=value&…" with $KEY (API key), $DEV (device token), $USER (user token or is_null).
    QString fields;
    QString success; // envelope for kAnswer
    QString failure; // envelope for HTTP 500
    bool patient;    // may wait 90 seconds instead of 35
    // Set only for the profile save with a picture, where the peer must see a multipart body
    // instead of a form.
    bool multipart = false;
};

// The one 200 answer every operation gets by default; it holds message, msg, total and method
// together, so each expected envelope shows which of these keys its reader keeps.
const QByteArray kAnswer = R"({"status":true,"data":{"n":1},"message":"M","msg":"MSG","total":"T","method":"sms"})";

// Expected success envelopes: B keeps status and data, O sets status to the text "ok", W takes its
// message from msg, and M keeps only message.
const QString B = QStringLiteral(R"({"status":true,"data":{"n":1}})");
const QString O = QStringLiteral(R"({"status":"ok","data":{"n":1}})");
const QString W = QStringLiteral(R"({"status":true,"message":"MSG","data":{"n":1}})");
const QString M = QStringLiteral(R"({"status":true,"message":"M"})");
// Failure envelopes carry the words that init sets for site_error, alert_error_connect and
// error_internet, or a fixed text; dAEC puts the word under data instead of message.
const QString fSE = QStringLiteral(R"({"status":false,"message":"SE"})");
const QString fAEC = QStringLiteral(R"({"status":false,"message":"AEC"})");
const QString fEI = QStringLiteral(R"({"status":false,"message":"EI"})");
const QString fFixed = QStringLiteral(R"({"status":false,"message":"خطا در اتصال به وبسایت"})");
const QString dAEC = QStringLiteral(R"({"status":false,"data":"AEC"})");

// Written once in initTestCase and read only when an operation runs, so the file exists before any
// row starts.
QString g_picture; // a picture file for the multipart profile save

// The objects of the case running: each case builds its own.
AppRoot *g_root = nullptr;

// The phone number every auth operation sends as its username.
const QString U = QStringLiteral("09120000000");

// Lambdas read g_root and g_picture only when called, so rows built before init still reach the
// root and file current when they run.
QList<std::pair<QString, Op>> operations()
{
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    // Operations that take the user token from their caller get "caller-tok", which proves
    // they send the argument rather than the preference.
    const QString caller = QStringLiteral("caller-tok");
    // Two common field patterns with the same names in different orders, since order is checked.
    const QString userDev = s("user_code=$USER&key=$KEY&token_device=$DEV");
    const QString keyUser = s("key=$KEY&user_code=$USER&token_device=$DEV");
    return {
        {s("splash"),
         {[=] { return SplashService::getInitDataApp(caller, s("value"), {}, {}, {}); }, s("/splash"),
          s("key=$KEY&token=caller-tok&token_device=value&android_version=&model=&app_ver="), B, fFixed, false}},
        {s("categories"),
         {[] { return HomeService::getCategories(); }, s("/categories"), s("key=$KEY&token_device=$DEV&user_code=$USER"),
          B, fSE, false}},
        {s("sub categories"),
         {[=] { return HomeService::getSubCategories(s("7"), s("price_desc"), caller, 3); }, s("/sub_categories"),
          s("key=$KEY&cat_id=7&sort=price_desc&user_code=caller-tok&token_device=$DEV&pageKey=3"), B, fSE, false}},
        {s("page info"),
         {[] { return HomeService::getPageInfo(12); }, s("/page_info"), s("user_code=$USER&id=12&key=$KEY&token_device=$DEV"),
          B, fSE, false}},
        {s("search"),
         {[=] { return BasicService::search(s("کفش ورزشی")); }, s("/search"),
          s("keyApi=$KEY&val=کفش ورزشی&token_device=$DEV&user_token=$USER"), O, fSE, false}},
        {s("blog"),
         {[] { return BasicService::getPostCatsInfo(); }, s("/blog"), s("token_device=$DEV&keyApi=$KEY&user_token=$USER"),
          O, fSE, false}},
        {s("cat posts"),
         {[=] { return BasicService::getPostInCat(s("4")); }, s("/cat_posts"),
          s("token_device=$DEV&id=4&keyApi=$KEY&user_token=$USER"), O, fSE, false}},
        {s("post"),
         {[=] { return BasicService::getPostInfo(s("9")); }, s("/post"),
          s("id=9&token_device=$DEV&keyApi=$KEY&user_token=$USER"), O, fSE, false}},
        {s("post comments"),
         {[=] { return BasicService::postComments(s("9")); }, s("/listComments"),
          s("post_id=9&keyApi=$KEY&token_device=$DEV&user_token=$USER"), O, fSE, false}},
        {s("product"),
         {[=] { return ProductService::getInfo(15, caller); }, s("/product"),
          s("id=15&user_code=caller-tok&token_device=$DEV&key=$KEY"), B, fSE, false}},
        {s("favorite"),
         {[=] { return ProductService::toggleFavorites(caller, 15); }, s("/favorite"),
          s("product_id=15&key=$KEY&user_code=caller-tok"), B, fAEC, false}},
        {s("comment list"),
         {[] { return ProductService::listComment(15); }, s("/comment/list"),
          s("token_device=$DEV&user_code=$USER&product_id=15&key=$KEY"), B, fSE, false}},
        {s("comment save"),
         {[=] { return ProductService::saveComment(caller, 15, 4, s("عالی بود")); }, s("/comment/save"),
          s("product_id=15&token_device=$DEV&keyApi=$KEY&user_token=caller-tok&rate=4&content=عالی بود"), M, fAEC, false}},
        {s("get cart"),
         {[=] { return CartService::getCartData(caller); }, s("/get_cart"), s("key=$KEY&user_code=caller-tok&token_device=$DEV"),
          B, fAEC, false}},
        {s("cart update"),
         {[=] { return CartService::update(caller, 21, 2, Json::parse(R"([{"name":"رنگ","value":"آبی"}])")); },
          s("/cart/update"),
          s(R"(token_device=$DEV&product_id=21&key=$KEY&user_code=caller-tok&quantity=2&selectedAttr=[{"name":"رنگ","value":"آبی"}])"),
          B, fAEC, false}},
        {s("cart controller"),
         {[] { return g_root->cart().getCartData(); }, s("/get_cart"), keyUser, B, fAEC, false}},
        {s("checkout page"),
         {[] { return g_root->checkout().getInitialData(); }, s("/checkoutPage"), keyUser, B, fSE, false}},
        {s("checkout user data"),
         {[] {
              // The payment fields travel as the JSON text of this list, keeping its order and its
              // keys' order.
              return g_root->checkout().setUserCheckout(
                  Json::parse(R"([{"key":"billing_first_name","value":"سارا"},{"key":"billing_city","value":"12"}])"));
          },
          s("/checkoutUserData"),
          userDev + s(R"(&paymentFields=[{"key":"billing_first_name","value":"سارا"},{"key":"billing_city","value":"12"}])"), W,
          fAEC, false}},
        {s("set shipping"),
         {[=] { return g_root->checkout().setShipping(s("flat_rate:3")); }, s("/checkoutSetShipping"),
          userDev + s("&shipping=flat_rate:3"), B, dAEC, false}},
        {s("apply coupon"),
         {[=] { return g_root->checkout().setCoupon(s("OFF20")); }, s("/checkoutApplyCoupon"),
          userDev + s("&coupon=OFF20"), s(R"({"status":true,"data":{"n":1},"total":"T"})"),
          s(R"({"status":false,"data":"AEC","total":"0"})"), false}},
        {s("remove coupon"),
         {[] { return g_root->checkout().removeCoupon(); }, s("/checkoutRemoveCoupon"), userDev, B, dAEC, false}},
        {s("wallet apply"),
         {[] { return g_root->checkout().applyPartialPayment(); }, s("/wallet/apply"), keyUser, B, fSE, false}},
        {s("wallet remove"),
         {[] { return g_root->checkout().removePartialPayment(); }, s("/wallet/remove"), keyUser, B, fSE, false}},
        {s("checkout"),
         {[=] { return g_root->checkout().setOrder(s("zarinpal")); }, s("/checkout"), userDev + s("&gateway=zarinpal"),
          W, fAEC, true}},
        {s("tickets"),
         {[] { return g_root->tickets().getTickets(3); }, s("/tickets"), s("keyApi=$KEY&user_token=$USER&page=3"), B,
          fSE, false}},
        {s("new ticket page"),
         {[] { return g_root->tickets().getNewTicketPageData(); }, s("/tickets/new/page"),
          s("keyApi=$KEY&user_token=$USER"), B, fSE, false}},
        {s("new ticket"),
         {[=] { return g_root->tickets().sendTicket(s("2"), s("15"), s("فوری"), s("متن پیام"), s("موضوع")); },
          s("/tickets/new"),
          s("keyApi=$KEY&user_token=$USER&department=2&product=15&priority=فوری&subject=موضوع&content=متن پیام"), B,
          s(R"({"status":false,"data":"SE"})"), false}},
        {s("ticket replies"),
         {[] { return g_root->tickets().getTicketReplies(31); }, s("/ticket/replies"),
          s("keyApi=$KEY&user_token=$USER&ticketID=31"), B, fSE, false}},
        {s("ticket reply"),
         {[=] { return g_root->tickets().replyTicket(s("پاسخ من"), 31); }, s("/ticket/reply"),
          s("keyApi=$KEY&user_token=$USER&user_answer=پاسخ من&tik_id=31"), B, fSE, false}},
        {s("check user"),
         {[] { return AuthService::checkUser(U); }, s("/auth/checkUser"), s("username=09120000000&key=$KEY"),
          s(R"({"status":true,"data":{"n":1},"method":"sms"})"), fEI, false}},
        {s("check pass"),
         {[=] { return AuthService::checkPass(U, s("pw 1")); }, s("/auth/check_pass"),
          s("username=09120000000&token_device=$DEV&password=pw 1&key=$KEY"), B, fEI, false}},
        {s("register"),
         {[=] { return AuthService::registerUser(U, s("سارا"), s("pw"), s("REF1")); }, s("/auth/reg"),
          s("username=09120000000&password=pw&display=سارا&token_device=$DEV&referral_code=REF1&key=$KEY"), B, fEI, false}},
        {s("register sms"),
         {[=] { return AuthService::registerUserSMS(U, s("12345"), s("سارا"), s("pw"), s("REF1")); }, s("/auth/reg_sms"),
          s("username=09120000000&password=pw&display=سارا&token_device=$DEV&code=12345&referral_code=REF1&key=$KEY"), B, fEI,
          false}},
        {s("one-time code"),
         {[=] { return AuthService::loginUser(s("12345"), U, s("null"), s("null")); }, s("/auth/aut_onetime_code"),
          s("username=09120000000&code=12345&key=$KEY&token_device=$DEV&displayName=null&referral_code=null"), B, fEI, false}},
        {s("resend code"),
         {[] { return AuthService::resendCode(U); }, s("/auth/resendCode"), s("username=09120000000&key=$KEY"), B, fEI,
          false}},
        {s("recovery code"),
         {[] { return AuthService::recoveryCode(U); }, s("/auth/recovery_code"), s("username=09120000000&key=$KEY"), B,
          fEI, false}},
        {s("reset pass"),
         {[=] { return AuthService::resetPass(U, s("12345"), s("new pw")); }, s("/auth/resetPass"),
          s("username=09120000000&code=12345&password=new pw&key=$KEY"), B, fEI, false}},
        {s("save profile"),
         {[=] {
              // The last argument is the picture path; left empty, the profile goes as a plain
              // form.
              return AuthService::saveProfile(s("احمدی"), s("سارا"), s("s@x.ir"), s("pw"), s("pw2"), U, s("سارا ا"), caller,
                                                 {});
          },
          s("/auth/saveProfile"),
          s("token_device=$DEV&l_name=احمدی&f_name=سارا&email=s@x.ir&phone=09120000000&password=pw&d_name=سارا "
            "ا&r_pass=pw2&user_code=caller-tok&key=$KEY"),
          B, fEI, true}},
        {s("save profile with picture"),
         {[=] {
              // With a picture the request is multipart, and its fields come in a different order
              // from the plain form above.
              return AuthService::saveProfile(s("احمدی"), s("سارا"), s("s@x.ir"), s("pw"), s("pw2"), U, s("سارا ا"), caller,
                                                 g_picture);
          },
          s("/auth/saveProfile"),
          s("key=$KEY&l_name=احمدی&f_name=سارا&email=s@x.ir&phone=09120000000&password=pw&d_name=سارا "
            "ا&r_pass=pw2&user_code=caller-tok&token_device=$DEV"),
          B, fEI, true, true}},
        {s("my account"),
         {[] { return g_root->account().getInitDataMyaccount(); }, s("/myaccount"), keyUser, B, fSE, false}},
        {s("orders"),
         {[] { return g_root->account().getOrders(); }, s("/myaccount/orders"), keyUser, B, fSE, false}},
        {s("favorites"),
         {[] { return g_root->account().getFavorites(); }, s("/myaccount/favorites"), keyUser, B, fSE, false}},
        {s("notifications"),
         {[] { return MyAccountService::notifications(); }, s("/notifications"), s("keyApi=$KEY&token_device=$DEV&user_code=$USER"),
          O, fSE, false}},
        {s("wallet get"),
         {[=] { return WalletService::getInitData(caller); }, s("/wallet/get"), s("keyApi=$KEY&user_code=caller-tok&token_device=$DEV"),
          O, fFixed, false}},
        {s("wallet add"),
         {[=] { return WalletService::addWallet(caller, s("50,000")); }, s("/wallet/add"),
          s("keyApi=$KEY&user_code=caller-tok&credit_velora_wallet=50,000&token_device=$DEV"), O, fFixed, false}},
    };
}

// Finds an operation by its row name for cases that run just one; an unknown name ends the whole
// run through qFatal.
Op opNamed(const QString &name)
{
    for (const auto &[n, op] : operations()) {
        if (n == name) {
            return op;
        }
    }
    qFatal("no operation %s", qPrintable(name));
}

// Turns a pattern into the ordered pairs the peer decodes: "id=12&key=$KEY" with user u-42 becomes
// (id, 12) then (key, the configured API key).
QList<QPair<QString, QString>> expand(const QString &pattern, const QString &user)
{
    QList<QPair<QString, QString>> fields;
    for (const QString &pair : pattern.split(QLatin1Char('&'))) {
        // Splits at the first '=' only, so a value may itself hold further '=' characters.
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        QString value = pair.mid(eq + 1);
        // $USER is filled last with u-42 or is_null, depending on sign-in.
        value.replace(QLatin1String("$KEY"), Config::apiKey())
            .replace(QLatin1String("$DEV"), QLatin1String("dev-7"))
            .replace(QLatin1String("$USER"), user);
        fields.append({pair.left(eq), value});
    }
    return fields;
}

// Expected JSON goes through the same parse and dump as the result, so spacing in the literals
// does not affect the comparison.
std::string compact(const QString &json)
{
    return Json::parse(json.toStdString()).dump();
}

// Every message logged while a case runs; cleanup scans it for credentials.
QStringList g_logged;

// Installed in place of the default handler, so messages are collected instead of printed.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_logged << message;
}

} // namespace

// Registers Op, IdText and std::optional<Json> with the meta-type system so they can be test data
// columns.
Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(IdText)
Q_DECLARE_METATYPE(std::optional<Json>)

class TestOperations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Writes the picture once for the whole run; it holds a line that looks like a multipart
    // boundary, a NUL byte and a 0xff byte, so any change to the file part shows.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        g_picture = m_dir.filePath(QStringLiteral("avatar.png"));
        QFile f(g_picture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        static const char bytes[] = "\x89PNG\r\n\x1a\n--not-a-boundary\r\n\0\xff";
        // sizeof counts the literal's closing NUL, hence the minus one; the embedded NUL is still
        // written because the length is given.
        f.write(bytes, sizeof bytes - 1);
    }

    // Every case starts signed in as u-42 on device dev-7, with a fresh root, peer and client.
    void init()
    {
        m_fakes = Fakes::install();
        resetAppState();
        m_root.reset();
        m_root = std::make_unique<AppRoot>();
        // Operation lambdas reach the root through g_root, so it must follow each new root.
        g_root = m_root.get();
        m_fakes.preferences->setValue(QStringLiteral("token_device"), QStringLiteral("dev-7"));
        m_fakes.preferences->setValue(QStringLiteral("user_code"), QStringLiteral("u-42"));
        // These words are what the failure envelopes show as SE, AEC and EI.
        m_root->home().setWords(Json{{"site_error", "SE"}, {"alert_error_connect", "AEC"}, {"error_internet", "EI"}});
        m_peer = std::make_unique<RecordingPeer>();
        QVERIFY(m_peer->listen());
        m_peer->setDefault(RecordingPeer::Reply::json(kAnswer));
        m_client = std::make_unique<TestClient>(*m_peer);
        g_logged.clear();
        // Every line the request path can write is checked below.
        QLoggingCategory::setFilterRules(QStringLiteral("orvanta.*.debug=true"));
        // The previous handler is kept so cleanup can put it back.
        m_previousHandler = qInstallMessageHandler(recordMessage);
    }

    void cleanup()
    {
        // Logging is restored first, so later cases and the framework's own output are not
        // captured.
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_previousHandler);
        // Nothing may ever log a credential.
        for (const QString &line : std::as_const(g_logged)) {
            // "pw" appears in every password the table uses, so matching it catches any of them in
            // the log.
            QVERIFY2(!line.contains(QLatin1String("u-42")) && !line.contains(Config::apiKey()) && !line.contains(QLatin1String("pw")),
                     qPrintable(line));
        }
        m_peer.reset();
        m_client.reset();
    }

    // Every operation runs twice: with user_code u-42 set, and with it removed.
    void sendsFieldsInOrder_data()
    {
        QTest::addColumn<Op>("op");
        QTest::addColumn<bool>("signedIn");
        for (const auto &[name, op] : operations()) {
            QTest::newRow(qPrintable(name + QStringLiteral(" / signed in"))) << op << true;
            QTest::newRow(qPrintable(name + QStringLiteral(" / signed out"))) << op << false;
        }
    }
    void sendsFieldsInOrder()
    {
        QFETCH(Op, op);
        QFETCH(bool, signedIn);
        if (!signedIn) {
            // With the preference gone, operations that read it must send is_null; tokens passed
            // in by the caller stay caller-tok.
            m_fakes.preferences->remove(QStringLiteral("user_code"));
        }
        const Result r = QCoro::waitFor(op.call());
        QVERIFY(r);
        QCOMPARE(m_peer->requests().size(), 1);
        const auto request = m_peer->last();
        QCOMPARE(request.method, QByteArray("POST"));
        // The target is the full path the peer received: its prefix followed by the operation's
        // path.
        QCOMPARE(request.target, RecordingPeer::apiPrefix() + op.path);
        if (op.multipart) {
            QVERIFY(request.contentType.startsWith("multipart/form-data; boundary="));
        } else {
            QCOMPARE(request.contentType, QByteArray("application/x-www-form-urlencoded; charset=utf-8"));
        }
        // Names, values and order must all match once $KEY, $DEV and $USER are filled in.
        QCOMPARE(request.fields, expand(op.fields, signedIn ? QStringLiteral("u-42") : QStringLiteral("is_null")));
    }

    // One row per operation, with no signed-out variant.
    void readsSuccess_data() { operationRows(); }
    void readsSuccess()
    {
        QFETCH(Op, op);
        const Result r = QCoro::waitFor(op.call());
        QVERIFY(r);
        // The envelope the reader built, not the raw body, is compared, so each reader's choice of
        // keys from kAnswer is checked.
        QCOMPARE(r->json().dump(), compact(op.success));
        QVERIFY(r->ok());
    }

    void readsFailureStatus_data() { operationRows(); }
    void readsFailureStatus()
    {
        QFETCH(Op, op);
        // The body of a failure status is never read, whatever it holds.
        m_peer->setDefault(RecordingPeer::Reply::json(kAnswer, 500));
        const Result r = QCoro::waitFor(op.call());
        QVERIFY(r);
        QCOMPARE(r->json().dump(), compact(op.failure));
        QVERIFY(!r->ok());
    }

    void appliesItsTimeLimit_data() { operationRows(); }
    // 20 ms normal and 60 ms patient; the error must name the limit that fits the operation.
    void appliesItsTimeLimit()
    {
        QFETCH(Op, op);
        (*m_client)->setTimeouts({20ms, 60ms});
        m_peer->setDefault(RecordingPeer::Reply::never());
        const Result r = QCoro::waitFor(op.call());
        QVERIFY(!r);
        QCOMPARE(r.error().kind, TransportError::Timeout);
        QCOMPARE(r.error().limit, op.patient ? 60ms : 20ms);
    }

    void transportFailureIsNoEnvelope_data() { operationRows(); }
    void transportFailureIsNoEnvelope()
    {
        QFETCH(Op, op);
        m_peer->setDefault(RecordingPeer::Reply::reset());
        // A reset gives Connection and a 200 with an HTML body gives BadBody; neither is turned
        // into an envelope.
        Result r = QCoro::waitFor(op.call());
        QVERIFY(!r);
        QCOMPARE(r.error().kind, TransportError::Connection);

        m_peer->setDefault(RecordingPeer::Reply::text("<html>Database error</html>"));
        r = QCoro::waitFor(op.call());
        QVERIFY(!r);
        QCOMPARE(r.error().kind, TransportError::BadBody);
    }

    // 200 answers whose body says something else than the HTTP status.
    void refusals_data()
    {
        // op is a row name, looked up with opNamed when the case runs.
        QTest::addColumn<QString>("op");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("envelope");
        QTest::newRow("check user, data null") << "check user" << QByteArray(R"({"data":null,"message":"ناشناس"})")
                                               << R"({"status":false,"message":"ناشناس"})";
        // A missing method is filled in as an empty string, and data passes through.
        QTest::newRow("check user without method") << "check user" << QByteArray(R"({"data":{"page":"code"}})")
                                                   << R"({"status":true,"data":{"page":"code"},"method":""})";
        QTest::newRow("check pass, no data") << "check pass" << QByteArray(R"({"message":"wrong"})")
                                             << R"({"status":false,"message":"wrong"})";
        // data false is still data, so reset pass counts it as success.
        QTest::newRow("reset pass, data false counts") << "reset pass" << QByteArray(R"({"data":false})")
                                                       << R"({"status":true,"data":false})";
        QTest::newRow("shipping refused") << "set shipping" << QByteArray(R"({"status":false,"data":"خارج از محدوده"})")
                                          << R"({"status":false,"data":"خارج از محدوده"})";
        QTest::newRow("shipping, text status passes as is") << "set shipping" << QByteArray(R"({"status":"ok","data":1})")
                                                            << R"({"status":"ok","data":1})";
        QTest::newRow("coupon refused keeps its total")
            << "apply coupon" << QByteArray(R"({"status":false,"data":"expired","total":"120,000"})")
            << R"({"status":false,"data":"expired","total":"120,000"})";
        QTest::newRow("remove coupon refused") << "remove coupon" << QByteArray(R"({"status":false,"data":"no"})")
                                               << R"({"status":false,"data":"no"})";
        // For a new ticket only the text "true" counts as success; "false", a missing status and
        // the number 1 all fail, and the message then moves under data.
        QTest::newRow("ticket, status text true") << "new ticket" << QByteArray(R"({"status":"true","data":5})")
                                                  << R"({"status":true,"data":5})";
        QTest::newRow("ticket, status text false") << "new ticket" << QByteArray(R"({"status":"false","message":"m"})")
                                                   << R"({"status":false,"data":"m"})";
        QTest::newRow("ticket, no status") << "new ticket" << QByteArray(R"({"message":"m"})")
                                           << R"({"status":false,"data":"m"})";
        QTest::newRow("ticket, status 1 is no success") << "new ticket" << QByteArray(R"({"status":1,"message":"m"})")
                                                        << R"({"status":false,"data":"m"})";
        // Checkout sets status true whatever the body says, and takes its message from msg.
        QTest::newRow("checkout ignores its status") << "checkout" << QByteArray(R"({"status":false,"msg":"x","data":{}})")
                                                     << R"({"status":true,"message":"x","data":{}})";
        // A saved review reads as success even when the body refuses it; the message passes
        // through.
        QTest::newRow("review refused still succeeds") << "comment save" << QByteArray(R"({"status":false,"message":"رد شد"})")
                                                       << R"({"status":true,"message":"رد شد"})";
        QTest::newRow("boolean ignores its status") << "categories" << QByteArray(R"({"status":false,"data":[]})")
                                                    << R"({"status":true,"data":[]})";
        QTest::newRow("search, empty list") << "search" << QByteArray(R"({"data":[]})") << R"({"status":"ok","data":[]})";
        // Search always reports "ok", with data null when the body has none.
        QTest::newRow("search, no data") << "search" << QByteArray(R"({})") << R"({"status":"ok","data":null})";
    }
    void refusals()
    {
        QFETCH(QString, op);
        QFETCH(QByteArray, body);
        QFETCH(QString, envelope);
        m_peer->setDefault(RecordingPeer::Reply::json(body));
        const Result r = QCoro::waitFor(opNamed(op).call());
        QVERIFY(r);
        QCOMPARE(r->json().dump(), compact(envelope));
    }

    // The coupon failure envelope takes the total current when the failure arrives: 250,000 when
    // sent, 240,000 by the time the 502 comes, so 240,000 is expected.
    void couponFailureCarriesTheTotalShownAtFailure()
    {
        auto *checkout = &m_root->checkout();
        checkout->setTotal(QStringLiteral("250,000"));
        // The 100 ms delay leaves time to change the total while the request is in flight.
        m_peer->setDefault(RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 502).after(100));
        // The task starts at once and is awaited only after the total has changed.
        auto task = checkout->setCoupon(QStringLiteral("OFF20"));
        QVERIFY(m_peer->waitForRequests(1));
        checkout->setTotal(QStringLiteral("240,000"));
        const Result r = QCoro::waitFor(std::move(task));
        QVERIFY(r);
        QCOMPARE(r->json().dump(), compact(QStringLiteral(R"({"status":false,"data":"AEC","total":"240,000"})")));
    }

    // The words are empty when the request goes out and site_error is set before the 500 arrives;
    // the message must use the later word.
    void failureWordIsReadWhenTheFailureArrives()
    {
        auto *home = &m_root->home();
        home->setWords(Json::object());
        m_peer->setDefault(RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 500).after(100));
        auto task = HomeService::getCategories();
        QVERIFY(m_peer->waitForRequests(1));
        home->setWords(Json{{"site_error", "خطای سایت"}});
        Result r = QCoro::waitFor(std::move(task));
        QCOMPARE(r->message(), QStringLiteral("خطای سایت"));

        // With no site_error key the message is an empty string rather than an error.
        home->setWords(Json{{"error_text", "x"}});
        r = QCoro::waitFor(HomeService::getCategories());
        QVERIFY(r);
        QCOMPARE(r->json().dump(), std::string(R"({"status":false,"message":""})"));
    }

    // Each row gives id 15 in another type; every one must be sent as the text "15", the floating
    // 15.0 included.
    void idsAsNumberOrText_data()
    {
        QTest::addColumn<IdText>("id");
        QTest::newRow("int") << IdText(15);
        QTest::newRow("text") << IdText(QStringLiteral("15"));
        QTest::newRow("json number") << IdText(Json(15));
        QTest::newRow("json text") << IdText(Json("15"));
        QTest::newRow("json float") << IdText(Json(15.0));
        QTest::newRow("variant int") << IdText(QVariant(15));
        QTest::newRow("variant double") << IdText(QVariant(15.0));
    }
    void idsAsNumberOrText()
    {
        QFETCH(IdText, id);
        QVERIFY(QCoro::waitFor(ProductService::getInfo(id, QStringLiteral("is_null"))));
        QCOMPARE(m_peer->last().field(QStringLiteral("id")), QStringLiteral("15"));
    }

    void cartUpdateQuantityAndSelection_data()
    {
        QTest::addColumn<IdText>("quantity");
        QTest::addColumn<std::optional<Json>>("selection");
        QTest::addColumn<QString>("sentQuantity");
        QTest::addColumn<QString>("sentSelection");
        // Quantity 0 with no selection still sends selectedAttr, empty.
        QTest::newRow("removal, no selection") << IdText(0) << std::optional<Json>() << "0" << "";
        QTest::newRow("empty selection") << IdText(1) << std::optional<Json>(Json::array()) << "1" << "[]";
        // Text "07" is sent as given, not parsed into 7.
        QTest::newRow("typed quantity unchanged") << IdText(QStringLiteral("07")) << std::optional<Json>() << "07" << "";
        // Key order inside the selection is kept: value before name.
        QTest::newRow("selection keeps its order")
            << IdText(2) << std::optional<Json>(Json::parse(R"([{"value":"L","name":"size"}])")) << "2"
            << R"([{"value":"L","name":"size"}])";
    }
    void cartUpdateQuantityAndSelection()
    {
        QFETCH(IdText, quantity);
        QFETCH(std::optional<Json>, selection);
        QFETCH(QString, sentQuantity);
        QFETCH(QString, sentSelection);
        QVERIFY(QCoro::waitFor(CartService::update(QStringLiteral("is_null"), 21, quantity, selection)));
        QCOMPARE(m_peer->last().field(QStringLiteral("quantity")), sentQuantity);
        QCOMPARE(m_peer->last().field(QStringLiteral("selectedAttr")), sentSelection);
        // The field must be present even when empty, which its value alone cannot show.
        QVERIFY(m_peer->last().hasField(QStringLiteral("selectedAttr")));
    }

    // When reachability says offline, the cart controller asks it exactly once, sends nothing and
    // returns Offline.
    void cartControllerSendsNothingWhenOffline()
    {
        m_fakes.reachability->reachable = false;
        const Result r = QCoro::waitFor(m_root->cart().getCartData());
        QVERIFY(!r);
        QCOMPARE(r.error().kind, TransportError::Offline);
        QCOMPARE(m_fakes.reachability->asked, 1);
        QVERIFY(m_client->roundTrip());
        // No request reached the peer.
        QVERIFY(m_peer->requests().isEmpty());
    }

    // The profile save with a picture sends ten plain parts, one per form field, then the file
    // part last.
    void profilePictureIsTheFilePart()
    {
        QVERIFY(QCoro::waitFor(opNamed(QStringLiteral("save profile with picture")).call()));
        const auto parts = m_peer->last().parts;
        // Ten form fields plus one file part.
        QCOMPARE(parts.size(), 11);
        const auto &file = parts.last();
        QCOMPARE(file.name, QStringLiteral("updoc"));
        QCOMPARE(file.fileName, QStringLiteral("avatar.png"));
        // The file goes as generic binary whatever its name's extension.
        QCOMPARE(file.contentType, QByteArray("application/octet-stream"));
        QFile f(g_picture);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file arrives byte for byte, NUL and 0xff included.
        QCOMPARE(file.body, f.readAll());
        // The first ten parts are plain fields, with no file name.
        for (const auto &p : parts.first(10)) {
            QVERIFY(p.fileName.isEmpty());
        }
        // Without a picture no file travels.
        QVERIFY(QCoro::waitFor(opNamed(QStringLiteral("save profile")).call()));
        QVERIFY(m_peer->last().parts.isEmpty());
    }

    // A picture path that does not exist fails locally with LocalFile before any request is sent.
    void missingPictureSendsNothing()
    {
        const Result r = QCoro::waitFor(AuthService::saveProfile({}, {}, {}, {}, {}, {}, {}, QStringLiteral("is_null"),
                                                                    m_dir.filePath(QStringLiteral("gone.png"))));
        QVERIFY(!r);
        QCOMPARE(r.error().kind, TransportError::LocalFile);
        QVERIFY(m_client->roundTrip());
        QVERIFY(m_peer->requests().isEmpty());
    }

    // Department values are compared as text, so a numeric 2 matches "2"; a later matching entry
    // overrides an earlier one, and anything that is not a list gives false.
    void productSelectionMandatory_data()
    {
        QTest::addColumn<QString>("departments");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("mandatory");
        const QString list = QStringLiteral(R"([{"label":"فروش","value":"1","require_product":true},
                                               {"label":"فنی","value":2,"require_product":false}])");
        QTest::newRow("requires") << list << "1" << true;
        QTest::newRow("numeric value matches its text") << list << "2" << false;
        QTest::newRow("no such department") << list << "9" << false;
        QTest::newRow("last match wins")
            << R"([{"value":"1","require_product":true},{"value":"1","require_product":false}])" << "1" << false;
        QTest::newRow("not a list") << "{}" << "1" << false;
    }
    void productSelectionMandatory()
    {
        QFETCH(QString, departments);
        QFETCH(QString, value);
        QFETCH(bool, mandatory);
        // isProductSelectionMandatory is static and needs no root or request.
        QCOMPARE(TicketController::isProductSelectionMandatory(Json::parse(departments.toStdString()), value), mandatory);
    }

private:
    std::unique_ptr<AppRoot> m_root;
    // Adds one row per operation with only the op column, shared by the four per-operation cases.
    void operationRows()
    {
        QTest::addColumn<Op>("op");
        for (const auto &[name, op] : operations()) {
            QTest::newRow(qPrintable(name)) << op;
        }
    }

    Fakes m_fakes{};
    std::unique_ptr<RecordingPeer> m_peer;
    std::unique_ptr<TestClient> m_client;
    // Lives for the whole run and holds the picture file.
    QTemporaryDir m_dir;
    // The handler in place before init, put back in cleanup.
    QtMessageHandler m_previousHandler = nullptr;
};

// Runs with a QCoreApplication and no GUI; QCoro::waitFor spins its event loop while each task
// runs.
QTEST_GUILESS_MAIN(TestOperations)
#include "tst_operations.moc"
