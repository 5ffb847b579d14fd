#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/categories_controller.h"
#include "controllers/checkout_controller.h"
#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "controllers/ticket_controller.h"
#include "core/app_entry.h"
#include "fakes.h"
#include "root/app_root.h"
#include "screens/checkout/order_placement.h"
#include "screens/home/side_menu.h"
#include "screens/splash/shop_start.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(std::function<QObject *(const AppRoot &)>)

namespace {
// What `name` is in QML on `engine`: null when the singleton could not be made.
QObject *seenIn(QQmlEngine &engine, const QString &name)
{
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQml\nimport Orvanta\nQtObject { property QtObject seen: %1 }").arg(name).toUtf8(),
                      QUrl());
    std::unique_ptr<QObject> probe(component.create());
    return probe ? probe->property("seen").value<QObject *>() : nullptr;
}
} // namespace

// What QML calls a controller must be the object the C++ side fills: the one of the root
// attached to that engine, never an orphan QML built by itself and nobody ever sets.
class TestQmlSingletons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_fakes = Fakes::install(); }

    void eachEngineSeesItsOwnRoot_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::function<QObject *(const AppRoot &)>>("object");
        const auto row = [](const char *name, std::function<QObject *(const AppRoot &)> get) {
            QTest::newRow(name) << QString::fromLatin1(name) << get;
        };
        row("HomeController", [](const AppRoot &r) { return &r.home(); });
        row("AuthController", [](const AppRoot &r) { return &r.auth(); });
        row("CartController", [](const AppRoot &r) { return &r.cart(); });
        row("CheckoutController", [](const AppRoot &r) { return &r.checkout(); });
        row("CategoriesController", [](const AppRoot &r) { return &r.categories(); });
        row("MyAccountController", [](const AppRoot &r) { return &r.account(); });
        row("TicketController", [](const AppRoot &r) { return &r.tickets(); });
        row("ShopStart", [](const AppRoot &r) { return &r.shopStart(); });
        row("OrderPlacement", [](const AppRoot &r) { return &r.orders(); });
        row("SideMenu", [](const AppRoot &r) { return &r.sideMenu(); });
    }

    void eachEngineSeesItsOwnRoot()
    {
        QFETCH(QString, name);
        QFETCH(std::function<QObject *(const AppRoot &)>, object);
        AppRoot first;
        AppRoot second;
        QQmlEngine one;
        QQmlEngine two;
        for (auto [engine, root] : {std::pair{&one, &first}, std::pair{&two, &second}}) {
            orvanta::prepareEngine(*engine);
            root->attach(*engine);
        }
        QObject *inOne = seenIn(one, name);
        QVERIFY(inOne);
        QCOMPARE(inOne, object(first));
        QCOMPARE(seenIn(two, name), object(second));
        // Asked again, the engine keeps the same object.
        QCOMPARE(seenIn(one, name), inOne);
    }

    // An engine nobody attached a root to gets no singleton, and says so, rather than crash
    // or make one of its own.
    void anEngineWithoutARootGetsNothing()
    {
        QQmlEngine engine;
        orvanta::prepareEngine(engine);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no AppRoot attached")));
        QCOMPARE(seenIn(engine, QStringLiteral("CartController")), nullptr);
    }

private:
    Fakes m_fakes{};
};

QTEST_MAIN(TestQmlSingletons)
#include "tst_qml_singletons.moc"
