#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/categories_controller.h"
#include "controllers/checkout_controller.h"
#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "controllers/ticket_controller.h"
#include "core/app_entry.h"
#include "core/locator.h"
#include "fakes.h"
#include "screens/checkout/order_placement.h"
#include "screens/splash/shop_start.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(std::function<QObject *()>)

// What QML calls a controller must be the instance the C++ side fills: a type QML can build
// by itself gets an orphan of its own, whose state nobody ever sets.
class TestQmlSingletons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_fakes = Fakes::install();
        resetAppState();
    }

    void qmlSeesTheLocatorInstance_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::function<QObject *()>>("instance");
        const auto row = [](const char *name, std::function<QObject *()> get) {
            QTest::newRow(name) << QString::fromLatin1(name) << get;
        };
        row("HomeController", [] { return Locator::get<HomeController>(); });
        row("AuthController", [] { return Locator::get<AuthController>(); });
        row("CartController", [] { return Locator::get<CartController>(); });
        row("CheckoutController", [] { return Locator::get<CheckoutController>(); });
        row("CategoriesController", [] { return Locator::get<CategoriesController>(); });
        row("MyAccountController", [] { return Locator::get<MyAccountController>(); });
        row("TicketController", [] { return Locator::get<TicketController>(); });
        row("ShopStart", [] { return Locator::get<ShopStart>(); });
        row("OrderPlacement", [] { return Locator::get<OrderPlacement>(); });
    }

    void qmlSeesTheLocatorInstance()
    {
        QFETCH(QString, name);
        QFETCH(std::function<QObject *()>, instance);
        QQmlEngine engine;
        orvanta::prepareEngine(engine);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQml\nimport Orvanta\nQtObject { property QtObject seen: %1 }").arg(name).toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> probe(component.create());
        QVERIFY2(probe, qPrintable(component.errorString()));
        QCOMPARE(probe->property("seen").value<QObject *>(), instance());
    }

private:
    Fakes m_fakes{};
};

QTEST_MAIN(TestQmlSingletons)
#include "tst_qml_singletons.moc"
