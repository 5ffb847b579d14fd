/*
 * Drives SearchScreenModel against routes on the fixture's RecordingPeer and checks what the
 * results list, the searching flag, the no-results text and the fixture's error list show for each
 * kind of server answer. init builds the fixture before each test and cleanup tears it down, so
 * every test starts with fresh routes and an empty request log. Replies can be held back with
 * after(), which lets a test see the model while it is still searching, or let a later answer
 * overtake an earlier one.
 */
#include "catalog_fixture.h"
#include "screens/search/search_screen_model.h"

#include <QPointer>

class TestSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QVERIFY in init fails the test function when setUp fails, so no test runs against a
    // half-built fixture.
    void init() { QVERIFY(m_f.setUp()); }
    void cleanup() { m_f.tearDown(); }

    // Each row pairs a reply body and HTTP status with the expected result count and error texts;
    // a null data array counts as no results, like an empty one, and only the status 500 row
    // expects the site_error word to be shown.
    void resultStates_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("results");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("two products") << QByteArray(R"({"data": [{"id": 1}, {"id": 2}]})") << 200 << 2 << QStringList();
        QTest::newRow("empty list") << QByteArray(R"({"data": []})") << 200 << 0 << QStringList();
        QTest::newRow("data null") << QByteArray(R"({"data": null})") << 200 << 0 << QStringList();
        QTest::newRow("refused") << QByteArray("{}") << 500 << 0 << QStringList{CatalogFixture::w("site_error")};
    }
    void resultStates()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        // The 30 ms delay keeps the reply pending long enough for searching() to be checked true
        // right after submit.
        m_f.peer->route(QStringLiteral("/search"), RecordingPeer::Reply::json(body, status).after(30));
        SearchScreenModel vm;
        vm.submit(QStringLiteral("چراغ مطالعه"));
        QVERIFY(vm.searching());
        QTRY_VERIFY(!vm.searching());
        QTEST(vm.results()->count(), "results");
        QTEST(m_f.errors(), "shown");
        // Persian text travels as typed.
        QCOMPARE(m_f.peer->last().field(QStringLiteral("val")), QStringLiteral("چراغ مطالعه"));
    }

    void beforeAnySearchAndOnEmptySubmit()
    {
        SearchScreenModel vm;
        QCOMPARE(vm.results()->count(), 0);
        QCOMPARE(vm.noResultsText(), m_f.w("no_results_text"));
        // With no_results_text removed from the home words, the model falls back to its own
        // built-in text.
        Json words = m_f.root->home().words();
        words.erase("no_results_text");
        m_f.root->home().setWords(std::move(words));
        QCOMPARE(vm.noResultsText(), QStringLiteral("نتیجه ای پیدا نشد"));

        m_f.peer->route(QStringLiteral("/search"), RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": [{"id": 1}]})")));
        vm.submit(QStringLiteral("lamp"));
        QTRY_COMPARE(vm.results()->count(), 1);
        // An empty submit clears the results at once; after settle, the request count still at 1
        // shows the empty text sent no request.
        vm.submit(QString());
        QCOMPARE(vm.results()->count(), 0);
        m_f.settle();
        QCOMPARE(m_f.peer->requests().size(), 1);
    }

    void sameTextTwiceAsksTwice()
    {
        m_f.peer->route(QStringLiteral("/search"), RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": [{"id": 1}]})")));
        SearchScreenModel vm;
        vm.submit(QStringLiteral("lamp"));
        QTRY_VERIFY(!vm.searching());
        // The same text submitted again is not skipped: each submit makes its own request.
        vm.submit(QStringLiteral("lamp"));
        QTRY_COMPARE(m_f.peer->requests().size(), 2);
    }

    void offlineKeepsThePreviousResults()
    {
        m_f.peer->route(QStringLiteral("/search"), RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": [{"id": 1}]})")));
        SearchScreenModel vm;
        vm.submit(QStringLiteral("lamp"));
        QTRY_COMPARE(vm.results()->count(), 1);
        // With reachability off, the model reports error_internet but keeps the results of the
        // last good search.
        m_f.fakes.reachability->reachable = false;
        vm.submit(QStringLiteral("chair"));
        QTRY_COMPARE(m_f.errors(), QStringList{m_f.w("error_internet")});
        QVERIFY(!vm.searching());
        QCOMPARE(vm.results()->count(), 1);
    }

    void noAnswerEndsTheSearch()
    {
        // A reset connection gives no answer at all, yet searching must still end and
        // error_internet be shown.
        m_f.peer->route(QStringLiteral("/search"), RecordingPeer::Reply::reset());
        SearchScreenModel vm;
        vm.submit(QStringLiteral("lamp"));
        QTRY_VERIFY(!vm.searching());
        QCOMPARE(m_f.errors(), QStringList{m_f.w("error_internet")});
    }

    void onlyTheLatestSubmitIsShown()
    {
        // Enqueued replies are served in request order. The first request gets two products after
        // 200 ms and the second gets product 3 at once. waitForRequests makes sure the first
        // request is out before the second submit. Because repliesEnded waits for the slow reply
        // as well, the single result with id 3 shows that the late answer to the first submit was
        // dropped.
        m_f.peer->enqueue(RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": [{"id": 1}, {"id": 2}]})")).after(200));
        m_f.peer->enqueue(RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": [{"id": 3}]})")));
        SearchScreenModel vm;
        vm.submit(QStringLiteral("lamp"));
        QVERIFY(m_f.peer->waitForRequests(1));
        vm.submit(QStringLiteral("lamp shade"));
        QTRY_VERIFY(!vm.searching());
        QVERIFY(m_f.repliesEnded());
        QCOMPARE(vm.results()->count(), 1);
        QCOMPARE(vm.results()->at(0).productId.toInt(), 3);
    }

    void closedWhileSearching()
    {
        m_f.peer->route(QStringLiteral("/search"),
                        RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": [{"id": 1}]})")).after(100));
        // QPointer lets the test delete the model while its delayed request is pending; the empty
        // snack history shows that the reply arriving afterwards reported nothing.
        QPointer<SearchScreenModel> vm = new SearchScreenModel;
        vm->submit(QStringLiteral("lamp"));
        QVERIFY(m_f.peer->waitForRequests(1));
        delete vm;
        QVERIFY(m_f.repliesEnded());
        QVERIFY(Snack::instance()->history().isEmpty());
    }

private:
    CatalogFixture m_f;
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
