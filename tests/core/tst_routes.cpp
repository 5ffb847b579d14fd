#include "core/app_entry.h"
#include "core/navigator.h"
#include "core/routes.h"
#include "fakes.h"
#include "screens/ticket/ticket_rows.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestRoutes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fakes = Fakes::install();
        resetAppState();
    }

    // Each row names a file that is there and compiles, under a name no other row has.
    void everyRowHasItsScreen_data()
    {
        QTest::addColumn<Screen>("screen");
        for (const routes::Route &r : routes::table()) {
            QTest::newRow(r.name) << r.screen;
        }
    }
    void everyRowHasItsScreen()
    {
        QFETCH(Screen, screen);
        const QString name = routes::name(screen);
        QCOMPARE(routes::fromName(name), std::optional<Screen>(screen));
        const QUrl url = Navigator::screenUrl(screen);
        QVERIFY2(url.toString().endsWith(QLatin1Char('/') + QLatin1String(routes::route(screen)->file)), qPrintable(url.toString()));
        QVERIFY2(QFile::exists(QLatin1Char(':') + url.path()), qPrintable(url.toString()));
        QQmlEngine engine;
        orvanta::prepareEngine(engine);
        QQmlComponent component(&engine, url, QQmlComponent::PreferSynchronous);
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    }

    void namesAreUniqueAndUnknownOnesRefused()
    {
        QSet<QString> names;
        for (const routes::Route &r : routes::table()) {
            QVERIFY2(!names.contains(QLatin1String(r.name)), r.name);
            names.insert(QLatin1String(r.name));
        }
        // A name from outside the table (a misspelling, a file that is not a route, the enum's
        // own key) opens nothing.
        for (const char *unknown : {"Prodct", "product", "", "GoftinoWebView", "Splash"}) {
            QVERIFY2(!routes::fromName(QString::fromLatin1(unknown)), unknown);
        }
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
        const QVariantMap order{{QStringLiteral("id"), 7}};
        QTest::newRow("product without id") << Screen::Product << QVariantMap{} << "no \"id\"";
        QTest::newRow("product, id a number") << Screen::Product << QVariantMap{{QStringLiteral("id"), 15}} << "";
        QTest::newRow("product, id a text") << Screen::Product << QVariantMap{{QStringLiteral("id"), QStringLiteral("15")}} << "";
        QTest::newRow("product, id a map") << Screen::Product << QVariantMap{{QStringLiteral("id"), order}}
                                           << "\"id\" as QVariantMap, not a number or a text";
        QTest::newRow("page, other key only") << Screen::Page << QVariantMap{{QStringLiteral("title"), 12}} << "no \"id\"";
        QTest::newRow("ticket, a text") << Screen::Ticket << QVariantMap{{QStringLiteral("ticket"), QStringLiteral("7")}}
                                        << "\"ticket\" as QString, not an object";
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
        QTest::newRow("no such screen") << Screen(999) << QVariantMap{} << "no such screen";
    }
    void requiredArguments()
    {
        QFETCH(Screen, screen);
        QFETCH(QVariantMap, args);
        QFETCH(QString, refusal);
        const bool accepted = refusal.isEmpty();
        auto *nav = Navigator::instance();
        nav->push(Screen::Splash);
        const QStringList before = nav->screens();
        const QString name = routes::name(screen);
        if (!accepted) {
            for (const char *op : {"push", "replace", "clearAndPush"}) {
                QTest::ignoreMessage(QtCriticalMsg,
                                     QRegularExpression(QStringLiteral("^%1 %2 refused: %3; the stack stays as it was$")
                                                            .arg(QLatin1String(op), QRegularExpression::escape(name),
                                                                 QRegularExpression::escape(refusal))));
            }
        }
        QSignalSpy pushed(nav, &Navigator::pushed), replaced(nav, &Navigator::replaced),
            cleared(nav, &Navigator::cleared), depth(nav, &Navigator::depthChanged);
        nav->push(screen, args);
        QCOMPARE(nav->screens(), accepted ? before + QStringList{name} : before);
        nav->replace(screen, args);
        QCOMPARE(nav->screens(), accepted ? before + QStringList{name} : before);
        nav->clearAndPush(screen, args);
        QCOMPARE(nav->screens(), accepted ? QStringList{name} : before);
        const int expected = accepted ? 1 : 0;
        QCOMPARE(pushed.size(), expected);
        QCOMPARE(replaced.size(), expected);
        QCOMPARE(cleared.size(), expected);
        QCOMPARE(depth.size(), accepted ? 2 : 0);
        if (accepted) {
            QCOMPARE(nav->stack().last().args, args);
            QCOMPARE(pushed.first().at(0).value<Screen>(), screen);
        }
    }

    // Views name screens by the enum: the value and the arguments arrive as C++ wrote them, a
    // push lacking an argument is refused there too, and so is a number outside the enum.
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
                          "    }\n"
                          "}\n",
                          QUrl());
        QTest::ignoreMessage(QtCriticalMsg, "push Product refused: no \"id\"; the stack stays as it was");
        QTest::ignoreMessage(QtCriticalMsg, "push screen 99 refused: no such screen; the stack stays as it was");
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        const auto &stack = Navigator::instance()->stack();
        QCOMPARE(Navigator::instance()->screens(), (QStringList{QStringLiteral("Product"), QStringLiteral("OrderScreen")}));
        QCOMPARE(stack[0].args.value(QStringLiteral("id")).toInt(), 5);
        QCOMPARE(stack[1].transition, Navigator::Platform);
        QCOMPARE(stack[1].args.value(QStringLiteral("order")).toMap().value(QStringLiteral("total")), QVariant(QStringLiteral("12")));
    }

    // The window asks the screen on top whether it handles back, whatever QML type it is.
    void screenTookBack_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<bool>("took");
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
        component.setData("import QtQml\n" + qml, QUrl());
        std::unique_ptr<QObject> screen(component.create());
        QVERIFY2(screen, qPrintable(component.errorString()));
        QCOMPARE(Navigator::screenTookBack(screen.get()), took);
        QVERIFY(!Navigator::screenTookBack(nullptr));
    }

private:
    Fakes m_fakes{};
};

QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
