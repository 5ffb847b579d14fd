/*
 * Tests CartStepper, the plus, middle and minus controls for one cart line, without any server.
 * Its pure functions plusFor, middleFor, minusFor and partFor are checked against tables of
 * states, and parseQuantity against typed text. One test drives a stepper object through taps and
 * request outcomes and counts the change signals it emits. The simple and variable page rules
 * differ in what the plus shows at the stock and in whether the one-piece flag is read.
 */
#include "models/cart_stepper.h"

#include <QSignalSpy>
#include <QTest>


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
        QTest::addColumn<CartStepper::Plus>("plus");
        QTest::addColumn<CartStepper::Middle>("middle");
        QTest::addColumn<CartStepper::Minus>("minus");

        // A null stock sets no limit, so 40 still allows more.
        QTest::newRow("uncounted stock always increases") << false << 40 << QByteArray("null") << false << false
                                                          << false << CartStepper::Increase << CartStepper::Number << CartStepper::Decrease;
        QTest::newRow("below the stock") << false << 4 << QByteArray("5") << false << false << false << CartStepper::Increase
                                         << CartStepper::Number << CartStepper::Decrease;
        // On the simple page the plus at the stock stays active but refuses with an explanation.
        QTest::newRow("at the stock the plus explains") << false << 5 << QByteArray("5") << false << false << false
                                                        << CartStepper::Refuse << CartStepper::Number << CartStepper::Decrease;
        // Stock sent as text is read as a number.
        QTest::newRow("stock as text") << false << 5 << QByteArray(R"("5")") << false << false << false << CartStepper::Refuse
                                       << CartStepper::Number << CartStepper::Decrease;
        // Text that is not a number is treated as no limit.
        QTest::newRow("unreadable stock is no limit") << false << 9 << QByteArray(R"("many")") << false << false
                                                      << false << CartStepper::Increase << CartStepper::Number << CartStepper::Decrease;
        // Sold one at a time: the plus is hidden, typing is off despite inputCart, and at 1 the
        // minus deletes.
        QTest::newRow("one piece only: no plus, no typing") << false << 1 << QByteArray("null") << true << true
                                                            << false << CartStepper::Absent << CartStepper::Number << CartStepper::Delete;
        QTest::newRow("typing allowed") << false << 2 << QByteArray("null") << false << true << false << CartStepper::Increase
                                        << CartStepper::Field << CartStepper::Decrease;
        // While updating, the spinner takes the middle's place, even over the typing field.
        QTest::newRow("updating shows the spinner") << false << 2 << QByteArray("null") << false << true << true
                                                    << CartStepper::Increase << CartStepper::Spinner << CartStepper::Decrease;
        // The minus deletes at 1 and also at 0.
        QTest::newRow("zero shows delete") << false << 0 << QByteArray("null") << false << false << false
                                           << CartStepper::Increase << CartStepper::Number << CartStepper::Delete;
        // The variable page greys the plus at the stock instead of refusing.
        QTest::newRow("variable: at the stock the plus is greyed") << true << 5 << QByteArray("5") << false << false
                                                                   << false << CartStepper::Disabled << CartStepper::Number << CartStepper::Decrease;
        // The variable page ignores the one-piece flag, so the plus and the typing field both
        // stay.
        QTest::newRow("variable: one-piece flag is not consulted") << true << 1 << QByteArray("null") << true << true
                                                                   << false << CartStepper::Increase << CartStepper::Field << CartStepper::Delete;
    }
    void stepper()
    {
        QFETCH(bool, variable);
        QFETCH(int, number);
        QFETCH(QByteArray, stock);
        QFETCH(bool, soldIndividually);
        QFETCH(bool, inputCart);
        QFETCH(bool, updating);
        const CartStepper::Rules rules = variable ? CartStepper::variablePage : CartStepper::simplePage;
        // The state fields in order are the number in the cart, the stock, the one-piece flag,
        // whether typing is allowed, and whether updating; minusFor needs no page rules.
        const CartStepper::State s{number, json::parse(stock).value(), soldIndividually, inputCart, updating};
        QTEST(CartStepper::plusFor(rules, s), "plus");
        QTEST(CartStepper::middleFor(rules, s), "middle");
        QTEST(CartStepper::minusFor(s), "minus");
    }

    void cartPart_data()
    {
        QTest::addColumn<bool>("controls");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("showCart");
        QTest::addColumn<CartStepper::Part>("part");
        QTest::newRow("nothing in the cart") << false << 0 << true << CartStepper::Add;
        // With nothing in the cart and showCart off, no cart part shows.
        QTest::newRow("nothing in the cart, no add button") << false << 0 << false << CartStepper::NoPart;
        QTest::newRow("three in the cart") << false << 3 << true << CartStepper::InCart;
        // A non-zero number shows InCart whatever showCart says.
        QTest::newRow("three in the cart, add button off") << false << 3 << false << CartStepper::InCart;
        // Revealed controls win over both the number and showCart.
        QTest::newRow("stepper shown") << true << 0 << false << CartStepper::Controls;
    }
    void cartPart()
    {
        QFETCH(bool, controls);
        QFETCH(int, number);
        QFETCH(bool, showCart);
        QTEST(CartStepper::partFor(controls, number, showCart), "part");
    }

    // One line's stepper as a screen drives it: taps ask for quantities, the owner's reports
    // settle them, and each property announces only its own change.
    void stepperObject()
    {
        CartStepper st(CartStepper::simplePage);
        // The stock is 5; reset then sets the number 4 and its text.
        st.setProduct(Json(5), false, false, true);
        st.reset(4, QStringLiteral("4"));
        QCOMPARE(st.part(), CartStepper::InCart);
        QSignalSpy requested(&st, &CartStepper::quantityRequested), refused(&st, &CartStepper::refused),
            number(&st, &CartStepper::numberChanged), part(&st, &CartStepper::partChanged),
            middle(&st, &CartStepper::middleChanged);

        // Revealing the controls changes only the part, so there is one partChanged and no
        // numberChanged.
        st.revealControls();
        QCOMPARE(st.part(), CartStepper::Controls);
        QCOMPARE(part.size(), 1);
        QCOMPARE(number.size(), 0);

        st.increase();
        // increase asks for 4 + 1 = 5 and shows it at once under the spinner.
        QCOMPARE(requested.takeFirst().at(0).toInt(), 5);
        QVERIFY(st.updating());
        QCOMPARE(st.middle(), CartStepper::Spinner);
        QCOMPARE(st.quantityText(), QStringLiteral("5"));
        st.decrease(); // one request at a time
        QVERIFY(requested.isEmpty());
        st.requestSent();
        // A successful end clears the spinner, so middleChanged has fired once on and once off;
        // the number stays 5, equal to the stock, so the plus now refuses.
        st.requestEnded(true);
        QCOMPARE(st.middle(), CartStepper::Number);
        QCOMPARE(middle.size(), 2);
        QCOMPARE(st.plus(), CartStepper::Refuse);

        st.increase(); // at the stock: explained, not sent
        QCOMPARE(refused.size(), 1);
        QVERIFY(requested.isEmpty());

        // Set to 1 so the next minus asks for 0, which is a removal.
        st.setNumber(1);
        st.decrease();
        QCOMPARE(requested.takeFirst().at(0).toInt(), 0);
        QCOMPARE(st.minus(), CartStepper::Delete);
        st.requestEnded(false); // a failed removal keeps the stepper
        QCOMPARE(st.part(), CartStepper::Controls);
        // After the failed removal, the next minus asks for 0 again.
        st.decrease();
        QCOMPARE(requested.takeFirst().at(0).toInt(), 0);
        st.requestEnded(true);
        // Only a successful removal brings back the add button, which is the second part change.
        QCOMPARE(st.part(), CartStepper::Add);
        QCOMPARE(part.size(), 2);
    }

    void typedQuantity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value"); // -1: not a quantity
        QTest::newRow("latin") << "12" << 12;
        QTest::newRow("persian digits") << QStringLiteral("۱۲") << 12;
        // Arabic-Indic digits are read as well.
        QTest::newRow("arabic-indic digits") << QStringLiteral("٣") << 3;
        QTest::newRow("blank around") << " 4 " << 4;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("fraction") << "1.5" << -1;
        QTest::newRow("negative") << "-2" << -1;
        // This is above the int maximum of 2147483647, so no quantity is returned.
        QTest::newRow("absurdly long") << "99999999999" << -1;
    }
    void typedQuantity()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        const auto parsed = CartStepper::parseQuantity(text);
        // value_or maps the empty result onto the row's marker.
        QCOMPARE(parsed.value_or(-1), value);
    }
};

QTEST_GUILESS_MAIN(TestProductStepper)
#include "tst_product_stepper.moc"
