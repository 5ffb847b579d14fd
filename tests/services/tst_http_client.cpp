// The request funnel itself: encoding, headers, time-outs, transport failures, answers
// that are not what they claim, and callers that go away mid-request.
#include "controllers/checkout_controller.h"
#include "controllers/home_controller.h"
#include "core/helpers.h"
#include "fakes.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "services/auth_service.h"
#include "services/home_service.h"
#include "services/http_client.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

// Each case drives the services through the installed client against a local RecordingPeer, which
// records every request and answers with scripted replies.
class TestHttpClient : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fakes are installed and app state reset before a new AppRoot is built, so nothing from an
    // earlier case leaks in; every request then sends the device token dev-7.
    void init()
    {
        m_fakes = Fakes::install();
        resetAppState();
        // The previous root is destroyed before the next is built, so two roots never exist
        // together.
        m_root.reset();
        m_root = std::make_unique<AppRoot>();
        m_fakes.preferences->setValue(QStringLiteral("token_device"), QStringLiteral("dev-7"));
        m_peer = std::make_unique<RecordingPeer>();
        QVERIFY(m_peer->listen());
        // Every path without its own route gets this reply unless a case sets another.
        m_peer->setDefault(RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data":"ok"})")));
        // The services reach the peer through this client; the connectivity case below shows
        // install() making a client the one in use.
        m_client = std::make_unique<TestClient>(*m_peer);
    }
    void cleanup()
    {
        m_peer.reset();
        m_client.reset();
    }

    // Each row is a value that must come through form encoding unchanged, including characters
    // that mean something in form syntax and an empty value.
    void formValuesTravelUnchanged_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("persian") << QStringLiteral("کفش ورزشی مردانه");
        QTest::newRow("form syntax") << QStringLiteral("a+b&c=d %20 ;/?#");
        QTest::newRow("emoji and newline") << QStringLiteral("سلام 👋\r\nخط دوم");
        QTest::newRow("empty") << QString();
    }
    void formValuesTravelUnchanged()
    {
        QFETCH(QString, value);
        // The second field has a non-ASCII name, so names must be encoded as well as values.
        const Form fields{{QStringLiteral("val"), value}, {QStringLiteral("نام"), QStringLiteral("x")}};
        const HttpResponse response = QCoro::waitFor((*m_client)->post(QStringLiteral("/search"), fields));
        QVERIFY(!response.error);
        // The peer decodes the body; both pairs must come back byte for byte and in the order they
        // were given.
        QCOMPARE(m_peer->last().fields, (QList<QPair<QString, QString>>{{QStringLiteral("val"), value},
                                                                        {QStringLiteral("نام"), QStringLiteral("x")}}));
        // Percent-encoded UTF-8: nothing outside printable ASCII on the wire.
        for (const char c : m_peer->last().body) {
            // Every byte must lie above the blank and below DEL: a literal space, CR, LF or any
            // raw UTF-8 byte of 0x80 or more fails this, whether char is signed or not.
            QVERIFY2(c > 0x20 && c < 0x7f, m_peer->last().body.constData());
        }
    }

    // The client adds the form content type and nothing else; every other header must be one the
    // network stack adds.
    void setsNoHeadersOfItsOwn()
    {
        QVERIFY(QCoro::waitFor(HomeService::getCategories()));
        const auto request = m_peer->last();
        QCOMPARE(request.header("Content-Type"), QByteArray("application/x-www-form-urlencoded; charset=utf-8"));
        // Only what the HTTP stack itself sends; no credentials in headers, no cookies.
        const QList<QByteArray> transport{"host", "content-type", "content-length", "connection",
                                          "accept-encoding", "accept-language", "user-agent"};
        for (const auto &[name, value] : request.headers) {
            // Header names are compared in lower case because they are case-insensitive on the
            // wire.
            QVERIFY2(transport.contains(name.toLower()), name.constData());
        }
    }

    void normalLimitGivesUp()
    {
        // Shrunk from 35 s; the patient limit stays far away so only the normal one can fire.
        (*m_client)->setTimeouts({150ms, 20s});
        // after(600) holds the reply back 600 ms, four times the 150 ms normal limit.
        m_peer->setDefault(RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data":1})")).after(600));
        QElapsedTimer clock;
        clock.start();
        const Result limited = QCoro::waitFor(HomeService::getCategories());
        QVERIFY(!limited);
        QCOMPARE(limited.error().kind, TransportError::Timeout);
        // The error records which limit fired, so this shows the 150 ms normal limit ended the
        // request, not the 20 s patient one.
        QCOMPARE(limited.error().limit, 150ms);
        // Ending under 600 ms shows the request was abandoned at the limit instead of waiting for
        // the late answer.
        QVERIFY2(clock.elapsed() < 600, "gave up only after the answer was due");

        // The same slow answer reaches the order, which may wait longer.
        const Result patient = QCoro::waitFor(m_root->checkout().setOrder(QStringLiteral("cod")));
        // setOrder runs under the 20 s patient limit, so the same 600 ms answer arrives in time
        // and reads as success.
        QVERIFY(patient);
        QVERIFY(patient->ok());
    }

    // The limits the client applies by path when no case has shrunk them: 35 s for ordinary paths,
    // 90 s for checkout and profile save.
    void productionLimits()
    {
        QCOMPARE((*m_client)->timeoutFor(u"/splash"), 35s);
        QCOMPARE((*m_client)->timeoutFor(u"/product"), 35s);
        QCOMPARE((*m_client)->timeoutFor(u"/checkout"), 90s);
        QCOMPARE((*m_client)->timeoutFor(u"/auth/saveProfile"), 90s);
    }

    // Mode 0 makes the peer reset the connection; mode 1 points a new client at a port with no
    // listener.
    void connectionFailures_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        // A reset may come after the shop took the request; a refusal means nothing was sent.
        QTest::newRow("reset by the peer") << 0 << int(TransportError::Connection);
        QTest::newRow("nobody listening") << 1 << int(TransportError::Refused);
    }
    void connectionFailures()
    {
        QFETCH(int, mode);
        QFETCH(int, kind);
        if (mode == 0) {
            m_peer->setDefault(RecordingPeer::Reply::reset());
        } else {
            // Listening and then closing gives a local port known to have been free a moment ago,
            // so connecting to it is refused.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            const quint16 port = closed.serverPort();
            closed.close();
            // Replacing m_client points the services at this dead address instead of the peer.
            m_client = std::make_unique<TestClient>(QStringLiteral("http://127.0.0.1:%1/wp-json/zentaro_app").arg(port));
        }
        QElapsedTimer clock;
        clock.start();
        const Result r = QCoro::waitFor(HomeService::getCategories());
        QVERIFY(!r);
        QCOMPARE(int(r.error().kind), kind);
        // Both failures must arrive far sooner than any time limit; 5000 ms is well below the 35 s
        // normal limit.
        QVERIFY2(clock.elapsed() < 5000, "a dead connection must fail at once, not at the time limit");
        // Reading through the error gives a harmless failure envelope, never a crash.
        QVERIFY(!r->ok());
        // Reading data through the failed result gives null rather than throwing.
        QVERIFY(r->data().is_null());
    }

    // Each body is a 200 answer that is not a usable JSON object, or is nested too deep; every one
    // must end as BadBody, and the auth row checks the same rule through AuthService.
    void bodiesThatAreNoObject_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("auth");
        QTest::newRow("html") << QByteArray("<b>Fatal error</b>") << false;
        QTest::newRow("list") << QByteArray("[1,2]") << false;
        QTest::newRow("text") << QByteArray(R"("ok")") << false;
        QTest::newRow("null") << QByteArray("null") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("cut short") << QByteArray(R"({"data":{"a":)") << false;
        QTest::newRow("invalid utf-8") << QByteArray("{\"data\":\"\xff\xfe\"}") << false;
        QTest::newRow("auth, list") << QByteArray("[]") << true;
        // Far deeper than any shop answer: refused before it is built.
        QTest::newRow("nested 65 deep") << (QByteArray(R"({"data":)") + QByteArray(64, '[') + QByteArray(64, ']') + "}")
                                        << false;
        // The outer object plus 64 arrays make 65 levels in the row above; this row shows the same
        // refusal holds however far past the limit a body goes.
        QTest::newRow("nested 100,000 deep") << (QByteArray(R"({"data":)") + QByteArray(100000, '[') + QByteArray(100000, ']') + "}")
                                             << false;
    }

    // Depth is counted outside strings only, and 64 levels are still an answer.
    void deepButAllowedAnswers()
    {
        // Brackets and an escaped quote inside a string do not count.
        const QByteArray note = "\"note\":\"" + QByteArray(70, '[') + "\\\"[\"";
        // The outer object plus 63 arrays make 64 levels, the most allowed; the note string adds
        // 70 '[' and an escaped quote followed by '[', which would push past 64 if brackets inside
        // strings were counted.
        m_peer->setDefault(RecordingPeer::Reply::json("{\"data\":" + QByteArray(63, '[') + QByteArray(63, ']') + "," + note + "}"));
        const Result r = QCoro::waitFor(HomeService::getCategories());
        QVERIFY(r);
    }

    // The demo shop on this machine answers with no network up; a shop elsewhere does not.
    void connectivityTestFollowsTheShopsAddress_data()
    {
        // sent is the expected answer of isInternetConnected for each base while reachability says
        // the network is down.
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("sent");
        QTest::newRow("loopback address") << QStringLiteral("http://127.0.0.1:9/wp-json/x") << true;
        QTest::newRow("localhost") << QStringLiteral("http://localhost:9/wp-json/x") << true;
        QTest::newRow("shop on the web") << QStringLiteral("https://shop.example/wp-json/x") << false;
    }
    void connectivityTestFollowsTheShopsAddress()
    {
        QFETCH(QString, base);
        // Reachability is forced false, so only the shop's address can make the test pass.
        m_fakes.reachability->reachable = false;
        // A separate client with its own network manager is installed for this row only.
        HttpClient client(std::make_unique<QNetworkAccessManager>(), base);
        client.install();
        QTEST(QCoro::waitFor(isInternetConnected()), "sent");
        // The case's own client is installed again, so the local client, destroyed on return, is
        // no longer the one the services use.
        m_client->install();
    }

    // No screen waits past its limit, whatever the endpoint: the page info once had none.
    void everyEndpointHasALimit()
    {
        (*m_client)->setTimeouts({200ms, 20s});
        // never() keeps the request open with no answer at all, so only a time limit can end it.
        m_peer->setDefault(RecordingPeer::Reply::never());
        QElapsedTimer clock;
        clock.start();
        const Result r = QCoro::waitFor(HomeService::getPageInfo(3));
        QVERIFY(!r);
        QCOMPARE(r.error().kind, TransportError::Timeout);
        QCOMPARE(r.error().limit, 200ms);
        // Ending under 20000 ms shows the page info request ran under the 200 ms normal limit, not
        // the patient one.
        QVERIFY(clock.elapsed() < 20000);
    }

    void answerTooLargeIsCut()
    {
        // The body is 4096 bytes over kMaxAnswerBytes; the client must give up with BadBody rather
        // than read it whole.
        m_peer->setDefault(RecordingPeer::Reply::text(QByteArray(HttpClient::kMaxAnswerBytes + 4096, ' ')));
        const Result r = QCoro::waitFor(HomeService::getPageInfo(3));
        QVERIFY(!r);
        QCOMPARE(r.error().kind, TransportError::BadBody);
    }
    void bodiesThatAreNoObject()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, auth);
        m_peer->setDefault(RecordingPeer::Reply::json(body));
        // auth selects the AuthService call, so the same body rules are checked on that service.
        const Result r = QCoro::waitFor(auth ? AuthService::checkUser(QStringLiteral("0912")) : HomeService::getCategories());
        QVERIFY(!r);
        QCOMPARE(r.error().kind, TransportError::BadBody);
    }

    void answerInDeclaredCharset()
    {
        // The byte 0xe9 on its own is not valid UTF-8, so "café" can only come out if the client
        // honours the ISO-8859-1 charset named in the content type.
        auto reply = RecordingPeer::Reply::json(QByteArray("{\"data\":\"caf\xe9\"}"));
        reply.contentType = "application/json; charset=ISO-8859-1";
        m_peer->setDefault(reply);
        const Result r = QCoro::waitFor(HomeService::getCategories());
        QVERIFY(r);
        QCOMPARE(json::text(r->data()), QStringLiteral("café"));
    }

    void redirectIsAFailureNotFollowed()
    {
        // A 301 whose Location points back at the same peer; following it would make a second
        // request.
        auto reply = RecordingPeer::Reply::json(QByteArray(), 301);
        reply.headers.append({"Location", (m_peer->apiBase() + QStringLiteral("/elsewhere")).toUtf8()});
        m_peer->setDefault(reply);
        // The site_error word supplies the message the failure envelope carries.
        m_root->home().setWords(Json{{"site_error", "SE"}});
        const Result r = QCoro::waitFor(HomeService::getCategories());
        // The redirect is not a transport error: it reads as a failure status whose envelope
        // carries the site_error text.
        QVERIFY(r);
        QCOMPARE(r->message(), QStringLiteral("SE"));
        QVERIFY(m_client->roundTrip());
        // Only one request reached the peer, so the Location was never followed.
        QCOMPARE(m_peer->requests().size(), 1);
    }

    // Bases that must be refused as Insecure: plain http to a host other than this machine, and a
    // scheme other than http or https even on loopback.
    void plainHttpOnlyToThisMachine_data()
    {
        QTest::addColumn<QString>("base");
        QTest::newRow("remote http") << QStringLiteral("http://shop.example/wp-json/zentaro_app");
        QTest::newRow("other scheme") << QStringLiteral("ftp://127.0.0.1/wp-json/zentaro_app");
    }
    void plainHttpOnlyToThisMachine()
    {
        QFETCH(QString, base);
        m_client = std::make_unique<TestClient>(base);
        const Result r = QCoro::waitFor(HomeService::getCategories());
        QVERIFY(!r);
        // The request is refused with its own error kind rather than failing as a connection
        // error.
        QCOMPARE(r.error().kind, TransportError::Insecure);
    }

    // A screen closed while its request is in flight: the request still ends cleanly and
    // the guarded continuation sees that its object is gone.
    void callerGoneMidRequest()
    {
        // The 100 ms delay leaves room to delete the screen while the request is still in flight.
        m_peer->setDefault(RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data":[]})")).after(100));
        auto *screen = new QObject;
        bool finished = false;
        bool sawScreen = true;
        // The guard is taken by value and the flags by reference; the flags live in this frame,
        // which outlives the task because qWaitFor waits here until finished is set.
        auto load = [](QPointer<QObject> guard, bool &finished, bool &sawScreen) -> QCoro::Task<> {
            const Result r = co_await HomeService::getCategories();
            finished = true;
            // A QPointer turns null when its QObject is deleted, so this records whether the
            // screen survived the wait.
            sawScreen = !guard.isNull();
            if (!guard) {
                co_return;
            }
            // Reached only while the screen still exists; the early return above keeps the deleted
            // object from being touched.
            guard->setProperty("loaded", r->ok());
        };
        // The task starts at once and suspends on the request; holding it in task keeps the
        // coroutine alive until it ends.
        auto task = load(screen, finished, sawScreen);
        // Waiting until the peer holds the request makes sure the screen is deleted mid-request
        // rather than before anything was sent.
        QVERIFY(m_peer->waitForRequests(1));
        delete screen;
        QVERIFY(QTest::qWaitFor([&] { return finished; }, 3000));
        // sawScreen starts true, so false here proves the continuation saw the deletion.
        QVERIFY(!sawScreen);
    }

    // Both limits are 50 ms, so whichever one applies fires quickly.
    void timedOutRequestLetsGoOfItsConnection()
    {
        (*m_client)->setTimeouts({50ms, 50ms});
        m_peer->setDefault(RecordingPeer::Reply::never());
        QVERIFY(!QCoro::waitFor(HomeService::getCategories()));
        // Within 3 s the peer must see no open connection left, so a timed-out request gives up
        // its socket.
        QVERIFY(QTest::qWaitFor([&] { return m_peer->openConnections() == 0; }, 3000));
    }

    // Keep-alive and one manager for the run: a sequence of requests, whatever their kind or
    // answer, travels over the one connection.
    void requestsShareOneConnection()
    {
        // /product answers 500, showing that a failure status does not end the shared connection
        // either.
        m_peer->route(QStringLiteral("/product"), RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 500));
        QVERIFY(QCoro::waitFor(HomeService::getCategories()));
        QVERIFY(QCoro::waitFor(HomeService::getPageInfo(3)));
        QTemporaryDir dir;
        QFile picture(dir.filePath(QStringLiteral("me.png")));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write("png");
        picture.close();
        // A multipart upload with no form fields and one file part named updoc must reuse the same
        // connection.
        QVERIFY(QCoro::waitFor((*m_client)->postMultipart(QStringLiteral("/auth/profile"), {}, {QStringLiteral("updoc"), picture.fileName()})).status == 200);
        QCOMPARE(QCoro::waitFor((*m_client)->post(QStringLiteral("/product"), {})).status, 500);
        QVERIFY(QCoro::waitFor(HomeService::getCategories()));
        QCOMPARE(m_peer->requests().size(), 5);
        // Five requests of four kinds, all over a single accepted connection.
        QCOMPARE(m_peer->connectionsAccepted(), 1);
    }

    // A kept connection the server has since closed is not an error: the next request opens
    // another and is sent once.
    void serverClosedTheIdleConnection()
    {
        QVERIFY(QCoro::waitFor(HomeService::getCategories()));
        // Closing the peer's side leaves the client holding a kept connection that is now dead.
        m_peer->dropConnections();
        const Result r = QCoro::waitFor(HomeService::getCategories());
        QVERIFY(r);
        QVERIFY(r->ok());
        // Two requests in all: the one that met the dead connection reached the peer only once.
        QCOMPARE(m_peer->requests().size(), 2);
        // The second request arrived over a newly accepted connection.
        QCOMPARE(m_peer->connectionsAccepted(), 2);
    }

private:
    // Members are destroyed in reverse order, so the root goes after the client, the peer and the
    // fakes.
    std::unique_ptr<AppRoot> m_root;
    // Handles to the installed fakes, through which cases change preferences and reachability.
    Fakes m_fakes{};
    std::unique_ptr<RecordingPeer> m_peer;
    std::unique_ptr<TestClient> m_client;
};

// Runs with a QCoreApplication and no GUI; QCoro::waitFor spins its event loop while each task
// runs.
QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"
