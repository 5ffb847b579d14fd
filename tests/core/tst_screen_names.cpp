/*
 * Checks that every screen name in kScreens either works with Navigator or is refused without side
 * effects, and that Navigator::screenTookBack reads a QML object's handleBack answer. The two data
 * functions turn kScreens and the QML snippets into QTest rows, and init runs before each row. For
 * each name, the test pushes SplashScreen as a base and then calls push, replace and clearAndPush
 * in turn. After each call it compares the stack with the stack from before the calls, and at the
 * end it counts the signals the calls emitted.
 */
#include "core/navigator.h"
#include "fakes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

enum Built { Present, Missing };

// Every screen name the app pushes or loads by name. A screen that is not written yet is
// Missing: pushing it is refused. The change that writes a screen flips its row to Present.
const struct
{
    const char *name;
    Built built;
} kScreens[] = {
    {"SplashScreen", Present},
    {"HomeScreen", Present},
    {"FrontScreen", Present},
    {"CategoriesScreen", Present},
    {"SubCategory", Present},
    {"SearchScreen", Present},
    {"Product", Present},
    {"SimpleProduct", Present},
    {"VariableProduct", Present},
    {"ListCommentProduct", Present},
    {"Goftino", Present},

    // Sign-in and the side menu.
    {"AuthScreen", Present},
    {"LoginScreen", Present},
    {"PasswordScreen", Present},
    {"RegisterScreen", Present},
    {"RegisterScreenSMS", Present},
    {"CodeVerification", Present},
    {"PasswordRecovery", Present},
    {"SetPassword", Present},
    {"DrawerScreen", Present},
    {"PageScreen", Present},
    // Cart and checkout.
    {"CartScreen", Present},
    {"CheckoutFormScreen", Present},
    {"Shipping", Present},
    {"CheckoutScreen", Present},
    {"ThankYou", Present},
    {"Orders", Present},
    // Account.
    {"ProfileScreen", Present},
    {"EditProfile", Present},
    {"OrderScreen", Present},
    {"WalletScreen", Present},
    {"FavoritesScreen", Present},
    {"ListNotifications", Present},
    // Blog and tickets.
    {"BlogScreen", Present},
    {"CategoryScreen", Present},
    {"PostScreen", Present},
    {"ListCommentPost", Present},
    {"TicketsList", Present},
    {"NewTicketScreen", Present},
    {"TicketScreen", Present},
};

} // namespace

class TestScreenNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Runs before every data row, so each screen name gets freshly installed fakes rather than
        // those left by the previous row.
        m_fakes = Fakes::install();
        resetAppState();
    }

    void everyNameResolvesOrIsKnownMissing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("present");
        for (const auto &s : kScreens) {
            // The row tag is the screen name itself, so a failing row reports which screen broke.
            QTest::newRow(s.name) << QString::fromLatin1(s.name) << (s.built == Present);
        }
    }
    void everyNameResolvesOrIsKnownMissing()
    {
        QFETCH(QString, name);
        QFETCH(bool, present);
        auto *nav = Navigator::instance();
        // A known base gives replace a top to swap and gives a refused name an unchanged list to
        // compare against.
        nav->push(QStringLiteral("SplashScreen"));
        const QStringList before = nav->screens();
        if (!present) {
            // Each of the three refused calls must log this critical message; QTest fails the row
            // if an expected message never arrives.
            for (const char *op : {"push", "replace", "clearAndPush"}) {
                QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^%1: no screen named \"%2\"")
                                                                           .arg(QLatin1String(op), name)));
            }
        }
        // A refused name changes nothing the window mirrors.
        QSignalSpy pushed(nav, &Navigator::pushed), replaced(nav, &Navigator::replaced),
            cleared(nav, &Navigator::cleared), depth(nav, &Navigator::depthChanged);
        nav->push(name);
        QCOMPARE(nav->screens(), present ? before + QStringList{name} : before);
        nav->replace(name);
        // Replacing the just-pushed top with the same name leaves before + name, for example
        // [SplashScreen, HomeScreen].
        QCOMPARE(nav->screens(), present ? before + QStringList{name} : before);
        nav->clearAndPush(name);
        QCOMPARE(nav->screens(), present ? QStringList{name} : before);
        QCOMPARE(nav->screenUrl(name).isEmpty(), !present);
        const int expected = present ? 1 : 0;
        QCOMPARE(pushed.size(), expected);
        QCOMPARE(replaced.size(), expected);
        QCOMPARE(cleared.size(), expected);
        // For a present name with before = [SplashScreen], depth goes 1→2 on push, stays 2 on
        // replace and goes 2→1 on clearAndPush, which makes two changes.
        QCOMPARE(depth.size(), present ? 2 : 0);
    }

    // The window asks the screen on top whether it handles back, whatever QML type it is.
    void screenTookBack_data()
    {
        QTest::addColumn<QByteArray>("qml");
        QTest::addColumn<bool>("took");
        QTest::newRow("typed, handled") << QByteArray("QtObject { function handleBack(): bool { return true } }") << true;
        QTest::newRow("typed, declined") << QByteArray("QtObject { function handleBack(): bool { return false } }") << false;
        // An untyped handleBack is still honoured, so the return type annotation does not decide
        // the result.
        QTest::newRow("untyped") << QByteArray("QtObject { function handleBack() { return true } }") << true;
        QTest::newRow("no handler") << QByteArray("QtObject {}") << false;
    }
    void screenTookBack()
    {
        QFETCH(QByteArray, qml);
        QFETCH(bool, took);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // QtObject lives in the QtQml module, so the import is prepended to each bare snippet.
        component.setData("import QtQml\n" + qml, QUrl());
        std::unique_ptr<QObject> screen(component.create());
        // If creation fails, the component's error text becomes the failure message.
        QVERIFY2(screen, qPrintable(component.errorString()));
        QCOMPARE(Navigator::screenTookBack(screen.get()), took);
        // A null screen never counts as having taken back.
        QVERIFY(!Navigator::screenTookBack(nullptr));
    }

private:
    Fakes m_fakes{};
};

QTEST_GUILESS_MAIN(TestScreenNames)
#include "tst_screen_names.moc"
