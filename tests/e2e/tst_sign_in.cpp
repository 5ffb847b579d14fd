#include "app_session.h"
#include "built_path.h"
#include "controllers/auth_controller.h"
#include "controllers/home_controller.h"
#include "core/app_entry.h"
#include "core/navigator.h"
#include "demo_shop.h"
#include "fakes.h"
#include "item_tree.h"
#include "root/app_root.h"
#include "screens/auth/code_entry.h"
#include "screens/home/side_menu.h"
#include "services/http_client.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// Signing in and out through the real screens against the demo shop: by password, by a code
// read from the shop's SMS outbox, registering a new number, and recovering a password.
class TestSignIn : public QObject
{
    Q_OBJECT

    Fakes m_fakes{};
    AppSession m_app;
    QQuickWindow *m_window = nullptr;
    // Each clear-and-push, as seen right after the stack took it: whether the new screen was
    // fading in rather than shown at once.
    QList<bool> m_clearsFaded;

    static QQuickItem *find(QQuickItem *from, const QString &name)
    {
        if (from->objectName() == name && from->isVisible()) {
            return from;
        }
        for (QQuickItem *child : from->childItems()) {
            if (QQuickItem *found = find(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    QQuickItem *stack() const { return screenStack(m_window); }
    // Searched in the top screen first: during a push the screen below still shows fields of
    // the same names.
    QQuickItem *item(const char *name) const
    {
        QQuickItem *s = stack();
        auto *top = s ? s->property("currentItem").value<QQuickItem *>() : nullptr;
        QQuickItem *found = top ? find(top, QString::fromLatin1(name)) : nullptr;
        // Not on the screen: in a menu or sheet over it.
        return found ? found : find(m_window->contentItem(), QString::fromLatin1(name));
    }

    // Starts the app against a fresh shop and waits for the home screen.
    bool open(const QStringList &shopOptions)
    {
        const bool opened = m_app.open(builtPath(ORVANTA_SHOP_BIN), QStringLiteral("en"), shopOptions);
        m_window = m_app.window();
        return opened;
    }

    // The screen is on top and the stack has finished moving to it.
    bool onTop(const char *screen) const
    {
        return QTest::qWaitFor([this, screen] {
            QQuickItem *s = stack();
            return Navigator::instance()->screens().value(Navigator::instance()->depth() - 1) == QLatin1String(screen)
                && s && !s->property("busy").toBool();
        }, 10000);
    }

    void type(const char *field, const QString &text) const
    {
        QQuickItem *f = item(field);
        QVERIFY2(f, field);
        f->setProperty("text", text);
    }

    void tap(const char *button) const
    {
        QQuickItem *b = nullptr;
        QVERIFY2(QTest::qWaitFor([&] { return (b = item(button)) && b->isEnabled(); }, 10000), button);
        QVERIFY(QMetaObject::invokeMethod(b, "clicked"));
    }

    void typeCode(const QString &code) const
    {
        QQuickItem *input = item("codeInput");
        QVERIFY(input);
        auto *entry = input->property("entry").value<CodeEntry *>();
        QVERIFY(entry);
        entry->setCode(code);
    }

    // Signed in, the token stored, and only a fresh home screen on the stack.
    bool signedIn() const
    {
        return QTest::qWaitFor([this] { return m_app.root().auth().isLogin(); }, 15000)
            && !m_fakes.preferences->values.value(QStringLiteral("user_code")).isEmpty()
            && Navigator::instance()->screens() == QStringList{"HomeScreen"}
            && !m_clearsFaded.isEmpty() && !m_clearsFaded.contains(false);
    }

    // The side menu's last entry.
    void signOut()
    {
        // The side menu opens only over a settled screen: the fresh home screen fades in first.
        QVERIFY(onTop("HomeScreen"));
        (&m_app.root().sideMenu())->requestOpen();
        QQuickItem *list = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (list = item("drawerEntries")) != nullptr; }, 5000));
        QTest::qWait(400);
        const int count = list->property("count").toInt();
        QQuickItem *last = nullptr;
        QVERIFY(QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, last), Q_ARG(int, count - 1)));
        QVERIFY(last);
        QVERIFY(QMetaObject::invokeMethod(last, "clicked"));
        QTRY_VERIFY(!m_app.root().auth().isLogin());
        QVERIFY(!m_fakes.preferences->values.contains(QStringLiteral("user_code")));
        QCOMPARE(Navigator::instance()->screens(), QStringList{"HomeScreen"});
        QCOMPARE(m_app.root().home().tab(), HomeController::Tab::Home);
    }

    void startSignIn(const QString &identifier)
    {
        Navigator::instance()->push(Screen::Auth);
        QVERIFY(onTop("AuthScreen"));
        QTRY_VERIFY(item("identifierField"));
        type("identifierField", identifier);
        tap("signInButton");
    }

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        orvanta::loadFonts();
    }
    void init()
    {
        m_fakes = Fakes::install();
        resetAppState();
        m_clearsFaded.clear();
        // Connected after the window's own handler, so the stack has already started the change.
        connect(Navigator::instance(), &Navigator::cleared, this, [this] {
            QQuickItem *s = stack();
            auto *top = s ? s->property("currentItem").value<QQuickItem *>() : nullptr;
            m_clearsFaded << (s && s->property("busy").toBool() && top && top->opacity() < 1.0);
        });
    }
    void cleanup()
    {
        disconnect(Navigator::instance(), &Navigator::cleared, this, nullptr);
        m_app.close();
    }

    void passwordThenSignOut()
    {
        QVERIFY(open({}));
        startSignIn(QStringLiteral("09120000000"));
        QVERIFY(onTop("PasswordScreen"));
        type("passwordField", QStringLiteral("demo1234"));
        tap("passwordButton");
        QVERIFY(signedIn());
        QCOMPARE(m_app.root().home().tab(), HomeController::Tab::Account);
        QCOMPARE(json::text(m_app.root().auth().user(), "username"), QStringLiteral("09120000000"));
        signOut();
    }

    void oneTimeCodeFromTheOutbox()
    {
        QVERIFY(open({QStringLiteral("--auth"), QStringLiteral("otp")}));
        startSignIn(QStringLiteral("09120000000"));
        QVERIFY(onTop("CodeVerification"));
        const QString code = m_app.shop().lastCodeFor(QStringLiteral("09120000000"));
        QCOMPARE(code.size(), 5);
        typeCode(code);
        tap("verifyButton");
        QVERIFY(signedIn());
    }

    void registerANewNumber()
    {
        QVERIFY(open({}));
        const QString number = QStringLiteral("09351112233");
        startSignIn(number);
        QVERIFY(onTop("RegisterScreenSMS"));
        tap("sendCodeButton");
        QTRY_COMPARE(m_app.shop().lastCodeFor(number).size(), 5);
        typeCode(m_app.shop().lastCodeFor(number));
        type("displayNameField", QStringLiteral("Kian"));
        type("passwordField", QStringLiteral("kian-1234"));
        tap("registerButton");
        QVERIFY(signedIn());
        QCOMPARE(json::text(m_app.root().auth().user(), "display_name"), QStringLiteral("Kian"));
    }

    void recoverThenSignInWithTheNewPassword()
    {
        QVERIFY(open({}));
        Navigator::instance()->push(Screen::Auth);
        QVERIFY(onTop("AuthScreen"));
        tap("forgotPassword");
        QVERIFY(onTop("PasswordRecovery"));
        type("identifierField", QStringLiteral("09120000000"));
        tap("recoveryButton");
        QVERIFY(onTop("SetPassword"));
        QCOMPARE(Navigator::instance()->screens(), (QStringList{"HomeScreen", "AuthScreen", "SetPassword"}));
        typeCode(m_app.shop().lastCodeFor(QStringLiteral("09120000000")));
        type("passwordField", QStringLiteral("fresh-pass-9"));
        tap("resetButton");
        QVERIFY(signedIn());
        signOut();

        startSignIn(QStringLiteral("09120000000"));
        QVERIFY(onTop("PasswordScreen"));
        type("passwordField", QStringLiteral("fresh-pass-9"));
        tap("passwordButton");
        QVERIFY(signedIn());
    }
};

QTEST_MAIN(TestSignIn)
#include "tst_sign_in.moc"
