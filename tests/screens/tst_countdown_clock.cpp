/*
 * Qt Test cases for CountdownClock: the static parts() is checked against a table of second
 * counts, and the instance tests drive setSeconds, restart, stop, start and setActive on the real
 * event loop. They watch remaining(), finished and remainingChanged through signal spies and timed
 * waits, and the 1500 ms timeouts leave room for one tick of about a second plus slack.
 */
#include "models/countdown_clock.h"

#include <QSignalSpy>
#include <QTest>

// The one clock behind the offer cards, the product page's offer and the code screens.
class TestCountdownClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void parts_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("days");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("1 h 30 min") << qint64(5400) << false << QStringList{"01", "30", "00"};
        // Without the days field, hours are not capped at 24: 172805 seconds give 48 hours, 0
        // minutes and 5 seconds.
        QTest::newRow("days run into the hours") << qint64(2 * 86400 + 5) << false << QStringList{"48", "00", "05"};
        // A negative count shows as all zeros rather than negative fields.
        QTest::newRow("over") << qint64(-3) << false << QStringList{"00", "00", "00"};
        QTest::newRow("days apart") << qint64(86400 + 4 * 3600 + 30 * 60 + 15) << true << QStringList{"01", "04", "30", "15"};
        // The days field widens past two digits instead of wrapping: 150 days and 59 seconds.
        QTest::newRow("days beyond two digits") << qint64(150) * 86400 + 59 << true << QStringList{"150", "00", "00", "59"};
        QTest::newRow("over, with days") << qint64(-5) << true << QStringList{"00", "00", "00", "00"};
    }
    void parts()
    {
        QFETCH(qint64, seconds);
        QFETCH(bool, days);
        // QTEST compares the result with the "parts" column of the current row.
        QTEST(CountdownClock::parts(seconds, days), "parts");
    }

    void runsDownToZeroAndFinishesOnce()
    {
        CountdownClock clock;
        QSignalSpy finished(&clock, &CountdownClock::finished);
        clock.setSeconds(2);
        QCOMPARE(clock.remaining(), 2);
        QCOMPARE(clock.parts(), (QStringList{"00", "00", "02"}));
        QTRY_COMPARE_WITH_TIMEOUT(clock.remaining(), 1, 1500);
        QTRY_COMPARE_WITH_TIMEOUT(clock.remaining(), 0, 1500);
        // Reaching zero emits finished exactly once, and the extra wait of more than a tick checks
        // that it is not repeated.
        QCOMPARE(finished.count(), 1);
        QTest::qWait(1100);
        QCOMPARE(finished.count(), 1);
    }

    // No time known yet (a product page before its product): nothing runs or ends.
    void withoutATimeNothingRuns()
    {
        CountdownClock clock;
        QSignalSpy finished(&clock, &CountdownClock::finished);
        QSignalSpy remaining(&clock, &CountdownClock::remainingChanged);
        // A value of -1 means no time is known, and restart() on it must not start a countdown
        // either.
        clock.setSeconds(-1);
        clock.restart();
        QTest::qWait(1100);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(remaining.count(), 0);
        QCOMPARE(clock.remaining(), -1);
    }

    void startingAtZeroFinishes()
    {
        CountdownClock clock;
        QSignalSpy finished(&clock, &CountdownClock::finished);
        clock.setSeconds(0);
        // The count is checked with no wait, so finished comes during setSeconds(0) itself.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(clock.remaining(), 0);
    }

    // Off screen it stands still; seen again it shows the time that is really left.
    void inactiveStandsStillAndCatchesUp()
    {
        CountdownClock clock;
        clock.setActive(false);
        clock.setSeconds(10);
        QTest::qWait(2200);
        QCOMPARE(clock.remaining(), 10);
        clock.setActive(true);
        // About 2.2 s passed while inactive, so 7 or 8 left shows the value comes from elapsed
        // time, not from counted ticks.
        QTRY_VERIFY_WITH_TIMEOUT(clock.remaining() <= 8, 500);
        QVERIFY(clock.remaining() >= 7);
    }

    // A restart with the same time (a code sent again) starts over, shown without sliding.
    void restartStartsOverAtOnce()
    {
        CountdownClock clock;
        clock.setSeconds(3);
        QTRY_COMPARE_WITH_TIMEOUT(clock.remaining(), 2, 1500);
        QList<bool> restartingWhenChanged;
        connect(&clock, &CountdownClock::remainingChanged, this,
                [&] { restartingWhenChanged << clock.restarting(); });
        clock.restart();
        QCOMPARE(clock.remaining(), 3);
        // restarting() is true only while the single remainingChanged of the restart is delivered.
        QCOMPARE(restartingWhenChanged, QList<bool>{true});
        QVERIFY(!clock.restarting());
    }

    void stopHoldsUntilTheNextStart()
    {
        CountdownClock clock;
        QSignalSpy finished(&clock, &CountdownClock::finished);
        clock.setSeconds(1);
        clock.stop();
        QTest::qWait(1300);
        QCOMPARE(clock.remaining(), 1);
        QCOMPARE(finished.count(), 0);
        // Toggling visibility after stop() must not resume the count.
        clock.setActive(false);
        clock.setActive(true);
        QTest::qWait(50);
        QCOMPARE(clock.remaining(), 1);
        clock.start(1);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 1500);
    }
};

QTEST_MAIN(TestCountdownClock)
#include "tst_countdown_clock.moc"
