/*
 * Checks the route table and Navigator: each route names a QML screen that exists and compiles,
 * names are unique and unknown ones open nothing, a push with an argument missing, extra or of the
 * wrong type is refused with a logged message and leaves the stack as it was, and an accepted push
 * hands the window the screen's properties. Each test starts with init, which installs the fakes
 * and resets the app state; pushFromQml relies on this to find the Navigator's stack empty. Pushes
 * are checked from C++ and from QML, and the properties are checked against real screens loaded on
 * an engine with an attached root.
 */
#include "core/app_entry.h"
#include "core/navigator.h"
#include "core/route_arguments.h"
#include "core/routes.h"
#include "fakes.h"
#include "recording_peer.h"
#include "root/app_root.h"
#include "screens/ticket/ticket_rows.h"

#include <QFile>
#include <QJSValue>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// QTest runs the private slots in the order they are declared, with init before each one and each
// _data slot before its test.
class TestRoutes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Reassigning m_fakes per test replaces the fakes of the test before, and resetAppState
        // then clears the shared state, the Navigator's stack included.
        m_fakes = Fakes::install();
        resetAppState();
    }

    // Each row names a file that is there and compiles, under a name no other row has.
    void everyRowHasItsScreen_data()
    {
        QTest::addColumn<Screen>("screen");
        // One data row per route, tagged with the route's name.
        for (const routes::Route &r : routes::table()) {
            QTest::newRow(r.name) << r.screen;
        }
    }
    void everyRowHasItsScreen()
    {
        QFETCH(Screen, screen);
        const QString name = routes::name(screen);
        // The name must round-trip through fromName back to the same screen.
        QCOMPARE(routes::fromName(name), std::optional<Screen>(screen));
        const QUrl url = Navigator::screenUrl(screen);
        // The URL must end in the route's file name, and ':' plus its path must exist as a Qt
        // resource, so the URL points into the resources.
        QVERIFY2(url.toString().endsWith(QLatin1Char('/') + QLatin1String(routes::route(screen)->file)), qPrintable(url.toString()));
        QVERIFY2(QFile::exists(QLatin1Char(':') + url.path()), qPrintable(url.toString()));
        QQmlEngine engine;
        orvanta::prepareEngine(engine);
        // PreferSynchronous loads the component before isReady is checked, so a compile error in
        // the screen shows up here.
        QQmlComponent component(&engine, url, QQmlComponent::PreferSynchronous);
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    }

    void namesAreUniqueAndUnknownOnesRefused()
    {
        QSet<QString> names;
        for (const routes::Route &r : routes::table()) {
            // The failure message is the name itself, so a failure says which name repeats.
            QVERIFY2(!names.contains(QLatin1String(r.name)), r.name);
            names.insert(QLatin1String(r.name));
        }
        // A name from outside the table (a misspelling, a file that is not a route, the enum's
        // own key) opens nothing.
        for (const char *unknown : {"Prodct", "product", "", "GoftinoWebView", "Splash"}) {
            // Matching is exact and case-sensitive: "product" is refused though "Product" is a
            // route.
            QVERIFY2(!routes::fromName(QString::fromLatin1(unknown)), unknown);
        }
        // Values outside the enum, above and below, give an empty URL.
        QVERIFY(Navigator::screenUrl(Screen(999)).isEmpty());
        QVERIFY(Navigator::screenUrl(Screen(-1)).isEmpty());
    }

    // A push the screen cannot open with changes nothing the window mirrors, whichever way it
    // goes on the stack; one it can goes on.
    void requiredArguments_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QVariantMap>("args");
        QTest::addColumn<QString>("refusal");
        // This map is used in several rows: as an id it is refused, as a ticket it is accepted,
        // and for code verification it fills data.
        const QVariantMap order{{QStringLiteral("id"), 7}};
        // The refusal column is the reason text Navigator logs; an empty one means the push is
        // accepted.
        QTest::newRow("product without id") << Screen::Product << QVariantMap{} << "no \"id\"";
        QTest::newRow("product, id a number") << Screen::Product << QVariantMap{{QStringLiteral("id"), 15}} << "";
        QTest::newRow("product, id a text") << Screen::Product << QVariantMap{{QStringLiteral("id"), QStringLiteral("15")}} << "";
        // An id is taken only as a number or a text, and a refusal names the type that came
        // instead.
        QTest::newRow("product, id a map") << Screen::Product << QVariantMap{{QStringLiteral("id"), order}}
                                           << "\"id\" as QVariantMap, not a number or a text";
        QTest::newRow("page, other key only") << Screen::Page << QVariantMap{{QStringLiteral("title"), 12}} << "no \"id\"";
        // A key the route does not list is refused by name, which also catches a misspelt optional
        // argument such as titel below.
        QTest::newRow("page, a key it does not take") << Screen::Page
                                                      << QVariantMap{{QStringLiteral("id"), 6}, {QStringLiteral("title"), QStringLiteral("x")}}
                                                      << "no argument \"title\"";
        // title is optional for reviews, so leaving it out is accepted.
        QTest::newRow("reviews, title left out") << Screen::ProductComments << QVariantMap{{QStringLiteral("id"), 15}} << "";
        QTest::newRow("reviews, title misspelt")
            << Screen::ProductComments
            << QVariantMap{{QStringLiteral("id"), 15}, {QStringLiteral("titel"), QStringLiteral("Lamp")}}
            << "no argument \"titel\"";
        QTest::newRow("reviews, title a number") << Screen::ProductComments
                                                 << QVariantMap{{QStringLiteral("id"), 15}, {QStringLiteral("title"), 3}}
                                                 << "\"title\" as int, not a text";
        QTest::newRow("home, scale-in a text") << Screen::Home << QVariantMap{{QStringLiteral("scaleIn"), QStringLiteral("yes")}}
                                               << "\"scaleIn\" as QString, not true or false";
        QTest::newRow("ticket, a text") << Screen::Ticket << QVariantMap{{QStringLiteral("ticket"), QStringLiteral("7")}}
                                        << "\"ticket\" as QString, not an object";
        // A ticket argument takes an object: a map or a Ticket value passes, while a text is
        // refused.
        QTest::newRow("ticket, a map") << Screen::Ticket << QVariantMap{{QStringLiteral("ticket"), order}} << "";
        QTest::newRow("ticket, a ticket") << Screen::Ticket
                                          << QVariantMap{{QStringLiteral("ticket"), QVariant::fromValue(Ticket{})}} << "";
        QTest::newRow("code without method")
            << Screen::CodeVerification
            << QVariantMap{{QStringLiteral("username"), QStringLiteral("0912")}, {QStringLiteral("data"), order}}
            << "no \"method\"";
        QTest::newRow("password, username a number") << Screen::Password << QVariantMap{{QStringLiteral("username"), 912}}
                                                     << "\"username\" as int, not a text";
        // The shop may leave the order out of its answer: the page still thanks.
        QTest::newRow("thank-you, order null") << Screen::ThankYou << QVariantMap{{QStringLiteral("order"), QVariant()}} << "";
        QTest::newRow("search needs nothing") << Screen::Search << QVariantMap{} << "";
        // A screen outside the enum is refused with its own reason; pushFromQml shows such a
        // screen is logged as "screen" and its number.
        QTest::newRow("no such screen") << Screen(999) << QVariantMap{} << "no such screen";
    }
    void requiredArguments()
    {
        QFETCH(Screen, screen);
        QFETCH(QVariantMap, args);
        QFETCH(QString, refusal);
        const bool accepted = refusal.isEmpty();
        auto *nav = Navigator::instance();
        // A Splash at the bottom keeps the stack from being empty, so a refused clearAndPush is
        // seen to leave Splash in place rather than an empty stack.
        nav->push(Screen::Splash);
        const QStringList before = nav->screens();
        const QString name = routes::name(screen);
        if (!accepted) {
            for (const char *op : {"push", "replace", "clearAndPush"}) {
                // Each of the three operations logs its own critical message; ignoreMessage
                // silences each one and fails the test if any of them does not come.
                QTest::ignoreMessage(QtCriticalMsg,
                                     QRegularExpression(QStringLiteral("^%1 %2 refused: %3; the stack stays as it was$")
                                                            .arg(QLatin1String(op), QRegularExpression::escape(name),
                                                                 QRegularExpression::escape(refusal))));
            }
        }
        QSignalSpy pushed(nav, &Navigator::pushed), replaced(nav, &Navigator::replaced),
            cleared(nav, &Navigator::cleared), depth(nav, &Navigator::depthChanged);
        nav->push(screen, args);
        // After the push, replace swaps the top entry, so the stack still ends in one copy of the
        // screen; clearAndPush then leaves only that screen.
        QCOMPARE(nav->screens(), accepted ? before + QStringList{name} : before);
        nav->replace(screen, args);
        QCOMPARE(nav->screens(), accepted ? before + QStringList{name} : before);
        nav->clearAndPush(screen, args);
        QCOMPARE(nav->screens(), accepted ? QStringList{name} : before);
        const int expected = accepted ? 1 : 0;
        QCOMPARE(pushed.size(), expected);
        QCOMPARE(replaced.size(), expected);
        QCOMPARE(cleared.size(), expected);
        // depthChanged fires twice when accepted: the push goes from 1 to 2, replace keeps depth 2
        // and does not fire, and clearAndPush ends at 1.
        QCOMPARE(depth.size(), accepted ? 2 : 0);
        if (accepted) {
            // The stack keeps the arguments exactly as given, while the signals carry the
            // converted properties that screenProperties checks.
            QCOMPARE(nav->stack().last().args, args);
            QCOMPARE(pushed.first().at(0).value<Screen>(), screen);
        }
    }

    // Views name screens by the enum: the value and the arguments arrive as C++ wrote them, a
    // push lacking an argument is refused there too, and so is a number outside the enum. The
    // window gets the screen's properties: an id from a script as String() reads it, whether
    // the number came over as a whole number or as a double.
    void pushFromQml()
    {
        QQmlEngine engine;
        orvanta::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Orvanta\nQtObject {\n"
                          "    Component.onCompleted: {\n"
                          "        Navigator.push(Screens.Product, { id: 5 })\n"
                          "        Navigator.pushPlatform(Screens.Order, { order: { id: 9, total: \"12\" } })\n"
                          "        Navigator.push(Screens.Product, {})\n"
                          "        Navigator.push(99, {})\n"
                          "        Navigator.push(Screens.Post, { id: 1e15 })\n"
                          "    }\n"
                          "}\n",
                          QUrl());
        // Only the empty-argument push and the push of 99 log; the three accepted pushes land in
        // the order their calls came.
        QTest::ignoreMessage(QtCriticalMsg, "push Product refused: no \"id\"; the stack stays as it was");
        QTest::ignoreMessage(QtCriticalMsg, "push screen 99 refused: no such screen; the stack stays as it was");
        QSignalSpy pushed(Navigator::instance(), &Navigator::pushed);
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        const auto &stack = Navigator::instance()->stack();
        // Stack entries are listed by route name, which can differ from the enum key:
        // Screens.Order shows as OrderScreen.
        QCOMPARE(Navigator::instance()->screens(),
                 (QStringList{QStringLiteral("Product"), QStringLiteral("OrderScreen"), QStringLiteral("PostScreen")}));
        QCOMPARE(stack[0].args.value(QStringLiteral("id")).toInt(), 5);
        // pushPlatform records the Platform transition on its entry.
        QCOMPARE(stack[1].transition, Navigator::Platform);
        QCOMPARE(stack[1].args.value(QStringLiteral("order")).toMap().value(QStringLiteral("total")), QVariant(QStringLiteral("12")));
        // 1e15 stays a double in the stored arguments; it is not turned into an integer there.
        QCOMPARE(stack[2].args.value(QStringLiteral("id")).typeId(), QMetaType::Double);

        QCOMPARE(pushed.size(), 3);
        // The second argument of pushed is the property map: id 5 becomes productId with the text
        // "5".
        QCOMPARE(pushed[0].at(1).toMap(), (QVariantMap{{QStringLiteral("productId"), QStringLiteral("5")}}));
        QCOMPARE(pushed[1].at(1).toMap().value(QStringLiteral("order")).toMap().value(QStringLiteral("total")),
                 QVariant(QStringLiteral("12")));
        // 1e15 becomes the plain digits 1000000000000000 with no exponent or fraction.
        QCOMPARE(pushed[2].at(1).toMap(), (QVariantMap{{QStringLiteral("postId"), QStringLiteral("1000000000000000")}}));
    }

    // What the window sets on the screen it opens: each argument under its property, an id as
    // its text however the caller held it, and nothing for an argument left out or null (the
    // screen's own default stands).
    void screenProperties_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<QVariantMap>("args");
        QTest::addColumn<QVariantMap>("properties");
        const auto id = [](const QVariant &v) { return QVariantMap{{QStringLiteral("id"), v}}; };
        const auto one = [](const char *property, const QVariant &v) { return QVariantMap{{QLatin1String(property), v}}; };
        const QString fifteen = QStringLiteral("15");
        QTest::newRow("id a number") << Screen::Product << id(15) << one("productId", fifteen);
        QTest::newRow("id a text") << Screen::Product << id(fifteen) << one("productId", fifteen);
        // An id held as qint64 is written as its digits.
        QTest::newRow("id from the shop's answer") << Screen::Page << id(qint64(401)) << one("pageId", QStringLiteral("401"));
        QTest::newRow("id a whole double") << Screen::Post << id(301.0) << one("postId", QStringLiteral("301"));
        // A whole double beyond int range still comes out without a fraction: 4294967296.0 gives
        // "4294967296".
        QTest::newRow("id a double past int") << Screen::SubCategory << id(4294967296.0)
                                              << one("categoryId", QStringLiteral("4294967296"));
        // A real fraction is kept: 1.5 gives "1.5".
        QTest::newRow("id a fraction") << Screen::Product << id(1.5) << one("productId", QStringLiteral("1.5"));
        // A null id sets no property at all, so the map is empty.
        QTest::newRow("id null") << Screen::BlogCategory << id(QVariant()) << QVariantMap{};
        QTest::newRow("chat account") << Screen::Goftino << id(QStringLiteral("ab12")) << one("account", QStringLiteral("ab12"));
        QTest::newRow("optional title left out") << Screen::ProductComments << id(15) << one("productId", fifteen);
        QTest::newRow("optional title given")
            << Screen::ProductComments << QVariantMap{{QStringLiteral("id"), 15}, {QStringLiteral("title"), QStringLiteral("Desk lamp")}}
            << QVariantMap{{QStringLiteral("productId"), fifteen}, {QStringLiteral("productTitle"), QStringLiteral("Desk lamp")}};
        const QVariantMap order{{QStringLiteral("id"), 7}, {QStringLiteral("lines"), QVariantList{1, 2}}};
        // A map passes through unchanged under the same name.
        QTest::newRow("a map as it came") << Screen::Order << one("order", order) << one("order", order);
        // data is set as codeDetails, while username and method keep their own names.
        QTest::newRow("code details") << Screen::CodeVerification
                                      << QVariantMap{{QStringLiteral("username"), QStringLiteral("0912")},
                                                     {QStringLiteral("method"), QStringLiteral("register")},
                                                     {QStringLiteral("data"), order}}
                                      << QVariantMap{{QStringLiteral("username"), QStringLiteral("0912")},
                                                     {QStringLiteral("method"), QStringLiteral("register")},
                                                     {QStringLiteral("codeDetails"), order}};
        // A null data is left out, so only username is set.
        QTest::newRow("code details null") << Screen::SetPassword
                                           << QVariantMap{{QStringLiteral("username"), QStringLiteral("0912")},
                                                          {QStringLiteral("data"), QVariant()}}
                                           << one("username", QStringLiteral("0912"));
        QTest::newRow("a flag") << Screen::Home << QVariantMap{{QStringLiteral("scaleIn"), true}} << one("scaleIn", true);
        QTest::newRow("nothing to carry") << Screen::Search << QVariantMap{} << QVariantMap{};
    }
    void screenProperties()
    {
        QFETCH(Screen, screen);
        QFETCH(QVariantMap, args);
        QFETCH(QVariantMap, properties);
        auto *nav = Navigator::instance();
        QSignalSpy pushed(nav, &Navigator::pushed), replaced(nav, &Navigator::replaced), cleared(nav, &Navigator::cleared);
        nav->push(screen, args);
        nav->replace(screen, args);
        nav->clearAndPush(screen, args);
        // Push, replace and clearAndPush must all carry the same property map as their signal's
        // second argument.
        for (QSignalSpy *spy : {&pushed, &replaced, &cleared}) {
            QCOMPARE(spy->size(), 1);
            QCOMPARE(spy->first().at(1).toMap(), properties);
        }
        QCOMPARE(nav->stack().last().args, args);
    }

    // Each argument of a route is a writable property of its screen, of the type the window
    // sets, and a push's values reach it: renaming either side alone fails here.
    void argumentsAreScreenProperties_data()
    {
        QTest::addColumn<Screen>("screen");
        for (const routes::Route &r : routes::table()) {
            // Routes with no arguments have nothing to check and get no row.
            if (!r.arguments.empty()) {
                QTest::newRow(r.name) << r.screen;
            }
        }
    }
    void argumentsAreScreenProperties()
    {
        QFETCH(Screen, screen);
        QObject sampleObject;
        QVariantMap args;
        for (const routes::Argument &a : routes::route(screen)->arguments) {
            // One sample per argument kind; an Object argument gets a QObject that lives until the
            // end of the test.
            args.insert(QLatin1String(a.key), sample(a.kind, &sampleObject));
        }
        // The samples must pass the route's own checks before the screen is built from them.
        QVERIFY(routes::refusal(screen, args).isEmpty());
        // Screens that load on opening ask a peer that never answers before they close.
        RecordingPeer peer;
        QVERIFY(peer.listen());
        // With never as the default reply, a request the screen makes stays unanswered, so no
        // answer changes its properties while they are read.
        peer.setDefault(RecordingPeer::Reply::never());
        TestClient client(peer);
        AppRoot root;
        QQmlEngine engine;
        orvanta::prepareEngine(engine);
        root.attach(engine);
        QQmlComponent component(&engine, Navigator::screenUrl(screen), QQmlComponent::PreferSynchronous);
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // The screen is created with the properties routes::properties derives from the samples.
        const QVariantMap properties = routes::properties(screen, args);
        std::unique_ptr<QObject> shown(component.createWithInitialProperties(properties));
        QVERIFY2(shown && !component.isError(), qPrintable(component.errorString()));
        const QMetaObject *meta = shown->metaObject();
        for (const routes::Argument &a : routes::route(screen)->arguments) {
            const int index = meta->indexOfProperty(a.property);
            QVERIFY2(index >= 0, a.property);
            const QMetaProperty property = meta->property(index);
            QVERIFY2(property.isWritable(), a.property);
            // Compares type names, so a screen property declared with another type, for instance a
            // number for an id, fails here.
            QCOMPARE(QByteArray(property.metaType().name()), QByteArray(qmlType(a.kind).name()));
            const QVariant value = property.read(shown.get());
            // An id reads back as the text "15" from the sample 15, a map goes through plainMap
            // before comparing, and the other kinds read back as they were set.
            switch (a.kind) {
            case routes::Kind::Id:
                QCOMPARE(value, QVariant(QStringLiteral("15")));
                break;
            case routes::Kind::Map:
            case routes::Kind::Any:
                QCOMPARE(plainMap(value), sample(a.kind, &sampleObject));
                break;
            default:
                QCOMPARE(value, properties.value(QLatin1String(a.property)));
            }
        }
    }

    // The window asks the screen on top whether it handles back, whatever QML type it is.
    void screenTookBack_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<bool>("took");
        // A typed handleBack and an untyped one are both called and their answer used; a screen
        // with no handleBack counts as not handled.
        QTest::newRow("typed, handled") << QByteArray("QtObject { function handleBack(): bool { return true } }") << true;
        QTest::newRow("typed, declined") << QByteArray("QtObject { function handleBack(): bool { return false } }") << false;
        QTest::newRow("untyped") << QByteArray("QtObject { function handleBack() { return true } }") << true;
        QTest::newRow("no handler") << QByteArray("QtObject {}") << false;
    }
    void screenTookBack()
    {
        QFETCH(QByteArray, qml);
        QFETCH(bool, took);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Only QtQml is imported, so the screens are plain QtObjects and no app type is involved.
        component.setData("import QtQml\n" + qml, QUrl());
        std::unique_ptr<QObject> screen(component.create());
        QVERIFY2(screen, qPrintable(component.errorString()));
        QCOMPARE(Navigator::screenTookBack(screen.get()), took);
        // A null screen counts as not having taken back.
        QVERIFY(!Navigator::screenTookBack(nullptr));
    }

private:
    // A value of each kind, as a push would carry it.
    static QVariant sample(routes::Kind kind, QObject *object)
    {
        switch (kind) {
        case routes::Kind::Id:
            // 15 is the sample that the Id case in argumentsAreScreenProperties expects back as
            // the text "15".
            return 15;
        case routes::Kind::Text:
            return QStringLiteral("0912");
        case routes::Kind::Flag:
            return true;
        case routes::Kind::Map:
        case routes::Kind::Any:
            // Map and Any share one sample, so both compare against the same map.
            return QVariantMap{{QStringLiteral("number"), QStringLiteral("1002")}};
        case routes::Kind::Object:
            return QVariant::fromValue(object);
        }
        // Reached only for a value none of the cases names.
        return {};
    }
    // The type of the QML property an argument of that kind fills: string, bool, var, QtObject.
    static QMetaType qmlType(routes::Kind kind)
    {
        switch (kind) {
        case routes::Kind::Id:
        case routes::Kind::Text:
            return QMetaType::fromType<QString>();
        case routes::Kind::Flag:
            return QMetaType::fromType<bool>();
        case routes::Kind::Map:
        case routes::Kind::Any:
            return QMetaType::fromType<QVariant>();
        case routes::Kind::Object:
            return QMetaType::fromType<QObject *>();
        }
        return {};
    }
    // A var property may hand back a script value.
    static QVariant plainMap(const QVariant &value)
    {
        // QJSValue::toVariant turns the script object into a QVariantMap, which can then be
        // compared with the sample map.
        return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    }

    // Reassigned in init, so each test holds fakes of its own.
    Fakes m_fakes{};
};

QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
