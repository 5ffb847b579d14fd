#include "models/cart_stepper.h"

#include <QTest>

using namespace stepper;

class TestProductStepper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row: the page, the state, and what the three parts of the stepper show.
    void stepper_data()
    {
        QTest::addColumn<bool>("variable");
        QTest::addColumn<int>("number");
        QTest::addColumn<QByteArray>("stock");
        QTest::addColumn<bool>("soldIndividually");
        QTest::addColumn<bool>("inputCart");
        QTest::addColumn<bool>("updating");
        QTest::addColumn<QString>("plus");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("minus");

        QTest::newRow("uncounted stock always increases") << false << 40 << QByteArray("null") << false << false
                                                          << false << "increase" << "number" << "minus";
        QTest::newRow("below the stock") << false << 4 << QByteArray("5") << false << false << false << "increase"
                                         << "number" << "minus";
        QTest::newRow("at the stock the plus explains") << false << 5 << QByteArray("5") << false << false << false
                                                        << "refuse" << "number" << "minus";
        QTest::newRow("stock as text") << false << 5 << QByteArray(R"("5")") << false << false << false << "refuse"
                                       << "number" << "minus";
        QTest::newRow("unreadable stock is no limit") << false << 9 << QByteArray(R"("many")") << false << false
                                                      << false << "increase" << "number" << "minus";
        QTest::newRow("one piece only: no plus, no typing") << false << 1 << QByteArray("null") << true << true
                                                            << false << "absent" << "number" << "delete";
        QTest::newRow("typing allowed") << false << 2 << QByteArray("null") << false << true << false << "increase"
                                        << "field" << "minus";
        QTest::newRow("updating shows the spinner") << false << 2 << QByteArray("null") << false << true << true
                                                    << "increase" << "spinner" << "minus";
        QTest::newRow("zero shows delete") << false << 0 << QByteArray("null") << false << false << false
                                           << "increase" << "number" << "delete";
        QTest::newRow("variable: at the stock the plus is greyed") << true << 5 << QByteArray("5") << false << false
                                                                   << false << "disabled" << "number" << "minus";
        QTest::newRow("variable: one-piece flag is not consulted") << true << 1 << QByteArray("null") << true << true
                                                                   << false << "increase" << "field" << "delete";
    }
    void stepper()
    {
        QFETCH(bool, variable);
        QFETCH(int, number);
        QFETCH(QByteArray, stock);
        QFETCH(bool, soldIndividually);
        QFETCH(bool, inputCart);
        QFETCH(bool, updating);
        const Rules rules = variable ? variablePage : simplePage;
        const State s{number, json::parse(stock).value(), soldIndividually, inputCart, updating};
        QTEST(plus(rules, s), "plus");
        QTEST(middle(rules, s), "middle");
        QTEST(minus(s), "minus");
    }

    void cartPart_data()
    {
        QTest::addColumn<bool>("controls");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("showCart");
        QTest::addColumn<QString>("part");
        QTest::newRow("nothing in the cart") << false << 0 << true << "add";
        QTest::newRow("nothing in the cart, no add button") << false << 0 << false << "none";
        QTest::newRow("three in the cart") << false << 3 << true << "inCart";
        QTest::newRow("three in the cart, add button off") << false << 3 << false << "inCart";
        QTest::newRow("stepper shown") << true << 0 << false << "controls";
    }
    void cartPart()
    {
        QFETCH(bool, controls);
        QFETCH(int, number);
        QFETCH(bool, showCart);
        QTEST(stepper::cartPart(controls, number, showCart), "part");
    }

    void typedQuantity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -1: not a quantity
        QTest::newRow("latin") << "12" << 12;
        QTest::newRow("persian digits") << QStringLiteral("۱۲") << 12;
        QTest::newRow("arabic-indic digits") << QStringLiteral("٣") << 3;
        QTest::newRow("blank around") << " 4 " << 4;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("fraction") << "1.5" << -1;
        QTest::newRow("negative") << "-2" << -1;
        QTest::newRow("absurdly long") << "99999999999" << -1;
    }
    void typedQuantity()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        const auto parsed = parseQuantity(text);
        QCOMPARE(parsed.value_or(-1), value);
    }
};

QTEST_APPLESS_MAIN(TestProductStepper)
#include "tst_product_stepper.moc"
