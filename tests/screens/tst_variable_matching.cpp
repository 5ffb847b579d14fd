/*
 * Checks the variation-matching helpers. generateCombinations spells every mix of the chosen
 * values and the "each" wildcard, combinationKey turns a list of values into a map key, and
 * matchVariation picks the entry of a variation map that fits a choice. Table-driven rows pin down
 * the edge cases. A randomized comparison holds matchVariation to the rule of taking the last
 * fitting combination in generateCombinations order. One very long value checks that matching cost
 * does not grow with the number of underscores.
 */
#include "models/variation_match.h"

#include <QRandomGenerator>
#include <QTest>

using Choice = AttributeChoice;

class TestVariableMatching : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each position holds either the wildcard or its own value, counted like a binary number:
    // "each" is 0, the value is 1 and the first position is the most significant, so n values give
    // 2^n lists.
    void combinationsCountUpLikeBinary()
    {
        const QList<QStringList> two = generateCombinations({QStringLiteral("Red"), QStringLiteral("L")});
        const QList<QStringList> expected{{QStringLiteral("each"), QStringLiteral("each")},
                                          {QStringLiteral("each"), QStringLiteral("L")},
                                          {QStringLiteral("Red"), QStringLiteral("each")},
                                          {QStringLiteral("Red"), QStringLiteral("L")}};
        QCOMPARE(two, expected);

        const auto three = generateCombinations({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        QCOMPARE(three.size(), 8);
        QCOMPARE(three.first(), (QStringList{QStringLiteral("each"), QStringLiteral("each"), QStringLiteral("each")}));
        // Index 5 is 101 in binary, so the list is value, wildcard, value.
        QCOMPARE(three[5], (QStringList{QStringLiteral("a"), QStringLiteral("each"), QStringLiteral("c")}));
        QCOMPARE(three.last(), (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));

        // From a later position only the tail varies.
        QCOMPARE(generateCombinations({QStringLiteral("a"), QStringLiteral("b")}, 1),
                 (QList<QStringList>{{QStringLiteral("a"), QStringLiteral("each")},
                                     {QStringLiteral("a"), QStringLiteral("b")}}));
        // No values still give one combination, the empty list, just as 2^0 is 1.
        QCOMPARE(generateCombinations({}), QList<QStringList>{QStringList()});
    }

    void combinationKey_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("key");
        // Values are joined with an underscore in attribute order.
        QTest::newRow("joined") << QStringList{QStringLiteral("Red"), QStringLiteral("L")} << QStringLiteral("Red_L");
        // A blank inside a value is dropped rather than turned into an underscore, so "Dark blue"
        // keys as "Darkblue".
        QTest::newRow("blank inside a value") << QStringList{QStringLiteral("Dark blue"), QStringLiteral("XL")}
                                              << QStringLiteral("Darkblue_XL");
        // Letters outside the Latin script pass through unchanged.
        QTest::newRow("Persian values") << QStringList{QStringLiteral("قرمز"), QStringLiteral("بزرگ")}
                                        << QStringLiteral("قرمز_بزرگ");
        // Square brackets are removed from a value.
        QTest::newRow("brackets vanish") << QStringList{QStringLiteral("[a]")} << QStringLiteral("a");
    }
    void combinationKey()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, key);
        QCOMPARE(::combinationKey(values), key);
    }

    void matching_data()
    {
        QTest::addColumn<QByteArray>("child");
        QTest::addColumn<QStringList>("chosen"); // "-" for an attribute not chosen yet
        QTest::addColumn<int>("expectedId");     // 0: no match

        // One wildcard-only map shared by the first two rows.
        const QByteArray wildcardOnly = R"({"Red_each": {"id": 11}})";
        QTest::newRow("Red_each fits Red in any size") << wildcardOnly << QStringList{"Red", "S"} << 11;
        QTest::newRow("Red_each does not fit Blue") << wildcardOnly << QStringList{"Blue", "S"} << 0;
        // In binary order each_L is 01 and Red_each is 10, so Red_each comes later and wins when
        // both fit Red and L.
        QTest::newRow("Red_each beats each_L") << QByteArray(R"({"each_L": {"id": 21}, "Red_each": {"id": 22}})")
                                               << QStringList{"Red", "L"} << 22;
        // The same entries in the other order: the winner follows combination order, not the map's
        // key order.
        QTest::newRow("order in the map does not matter")
            << QByteArray(R"({"Red_each": {"id": 22}, "each_L": {"id": 21}})") << QStringList{"Red", "L"} << 22;
        // The exact key is 11, the last combination, so it beats every wildcard key.
        QTest::newRow("exact key wins") << QByteArray(R"({"Red_L": {"id": 31}, "Red_each": {"id": 32}})")
                                        << QStringList{"Red", "L"} << 31;
        QTest::newRow("each_each fits anything") << QByteArray(R"({"each_each": {"id": 41}})")
                                                 << QStringList{"Green", "M"} << 41;
        QTest::newRow("blank in a value is dropped") << QByteArray(R"({"Darkblue_M": {"id": 51}})")
                                                     << QStringList{"Dark blue", "M"} << 51;
        QTest::newRow("empty variation map") << QByteArray("{}") << QStringList{"Red", "L"} << 0;
        // A top-level JSON array, as sent for a product without variations, is treated like an
        // empty map.
        QTest::newRow("server's empty list for no variations") << QByteArray("[]") << QStringList{"Red", "L"} << 0;
        // An attribute with no chosen value blocks every match, even the all-wildcard key.
        QTest::newRow("an unchosen attribute matches nothing")
            << QByteArray(R"({"each_each": {"id": 61}})") << QStringList{"-", "L"} << 0;
        QTest::newRow("defaults that match nothing") << QByteArray(R"({"Red_L": {"id": 71}})")
                                                     << QStringList{"Blue", "XL"} << 0;
        // Expected id -1 means a match is found but reads back as an empty object.
        QTest::newRow("a matched entry that is not a map counts as empty")
            << QByteArray(R"({"Red_L": "odd"})") << QStringList{"Red", "L"} << -1;
    }
    void matching()
    {
        QFETCH(QByteArray, child);
        QFETCH(QStringList, chosen);
        QFETCH(int, expectedId);
        Choice choice;
        for (const QString &v : chosen) {
            // A "-" in the row becomes an empty optional, meaning the attribute is not chosen yet.
            choice.push_back(v == QLatin1String("-") ? std::nullopt : std::optional<QString>(v));
        }
        const auto match = matchVariation(json::parse(child).value(), choice);
        // expectedId selects the check: 0 for no match, a negative number for an empty-object
        // match, otherwise the id of the matched entry.
        if (expectedId == 0) {
            QVERIFY(!match.has_value());
        } else if (expectedId < 0) {
            QVERIFY(match.has_value());
            QVERIFY(match->is_object() && match->empty());
        } else {
            QVERIFY(match.has_value());
            QCOMPARE(json::text(*match, "id").toInt(), expectedId);
        }
    }

    // The walk over the server's keys picks what the last fitting combination would: checked
    // against that enumeration over many small random maps, "each" among the values too.
    void agreesWithTheCombinations()
    {
        const QStringList alphabet{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("each")};
        // A fixed seed makes every run draw the same maps, so a failure can be replayed.
        QRandomGenerator random(20261216);
        for (int round = 0; round < 2000; ++round) {
            // Each round uses one to four attributes and zero to seven keys.
            const int n = 1 + int(random.bounded(4));
            const auto pick = [&] { return alphabet[int(random.bounded(3))]; };
            Json child = Json::object();
            const int keys = int(random.bounded(8));
            for (int k = 0; k < keys; ++k) {
                QStringList key;
                // The bound is redrawn on every pass, but only the check at i == n can pass on a
                // random draw. About one key in six therefore gets one extra part, which gives it
                // the wrong length for any choice.
                for (int i = 0; i < n + (random.bounded(6) == 0 ? 1 : 0); ++i) {
                    key << pick();
                }
                child[key.join(QLatin1Char('_')).toStdString()] = Json{{"id", k + 1}};
            }
            QStringList values;
            Choice choice;
            for (int i = 0; i < n; ++i) {
                // "each" can also be drawn as a chosen value, where it is both a real value and
                // the wildcard spelling.
                values << pick();
                choice.push_back(values.last());
            }
            std::optional<int> expected;
            // The reference result walks all 2^n combinations in order and keeps the id of the
            // last one present in the map.
            for (const QStringList &combination : generateCombinations(values)) {
                const auto it = child.find(combination.join(QLatin1Char('_')).toStdString());
                if (it != child.end()) {
                    expected = (*it)["id"].get<int>();
                }
            }
            const auto match = matchVariation(child, choice);
            QCOMPARE(match.has_value(), expected.has_value());
            if (expected) {
                QCOMPARE(json::text(*match, "id").toInt(), *expected);
            }
        }
    }

    // Sixty underscores in one value: 2^61 spellings to try before, one pass over the map now.
    void manyUnderscoresStayCheap()
    {
        // Splitting 61 "x"s on an empty separator gives the 61 letters between an empty string at
        // each end. mid(1, 61) drops those ends, and the join yields x_x_..._x with 60
        // underscores.
        const QString value = QStringLiteral("x").repeated(61).split(QString()).mid(1, 61).join(QLatin1Char('_'));
        Json child = Json::object();
        // The key ends in _each, so it fits only if the long value is matched as a single part.
        child[(value + QStringLiteral("_each")).toStdString()] = Json{{"id", 5}};
        const auto match = matchVariation(child, Choice{value, QStringLiteral("L")});
        QVERIFY(match.has_value());
        QCOMPARE(json::text(*match, "id").toInt(), 5);
    }
};

// No application object is made, because these tests call plain functions and need no event loop.
QTEST_APPLESS_MAIN(TestVariableMatching)
#include "tst_variable_matching.moc"
