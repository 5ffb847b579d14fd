/*
 * Tests ListCommentProductModel, the screen that lists a product's reviews and sends a new one.
 * Each test routes a canned list reply in init, links the model to the fixture's home and auth
 * controllers, and calls start to load. The tests cover tags and nested replies on reviews,
 * refresh, and retry after failure. They also cover star names taken from the reply's words, form
 * checks before sending, one send per tap with the form cleared on success and kept on failure,
 * the signed-out path, and deletion mid-request.
 */
#include "catalog_fixture.h"
#include "model_rows.h"
#include "controllers/auth_controller.h"
#include "core/navigator.h"
#include "screens/comments/list_comment_product_model.h"

#include <QPointer>
#include <QSignalSpy>

namespace {
// Three reviews: the first is marked vendor and purchaser and has one reply, the second is
// purchaser only with none, and the third has no flags and no childs key. The words map supplies
// the form title, the star prompt and the five star names.
const char *kList = R"({"data": {"count": 3, "words": {
        "review_title": "Your review", "rq_rate_text": "Pick a star", "poor": "Poor", "not_bad": "Not bad",
        "average": "Average", "good": "Good", "perfect": "Perfect"},
    "list": [
        {"name": "Sara", "is_vendor": true, "is_purchaser": true, "rate": "5", "date": "1403/02/01",
         "content": "Lovely", "childs": [{"name": "Shop", "date": "1403/02/02", "content": "Thanks"}]},
        {"name": "Reza", "is_vendor": false, "is_purchaser": true, "rate": "3", "date": "1403/01/20",
         "content": "Fine", "childs": []},
        {"name": "Guest", "rate": "4", "date": "1403/01/02", "content": "Ok"}]}})";

}

class TestReviews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_f.setUp());
        // Every test starts from this list unless it routes another one.
        m_f.peer->route(QStringLiteral("/comment/list"), RecordingPeer::Reply::json(QByteArray(kList)));
    }
    void cleanup() { m_f.tearDown(); }

    void reviewsWithTagsAndReplies()
    {
        ListCommentProductModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        // The id is sent as product_id.
        vm.setProductId(QStringLiteral("15"));
        vm.start();
        QTRY_VERIFY(!vm.loading());
        QCOMPARE(m_f.peer->last().field(QStringLiteral("product_id")), QStringLiteral("15"));
        // count comes from the reply's count as text.
        QCOMPARE(vm.count(), QStringLiteral("3"));
        QCOMPARE(vm.reviewTitle(), QStringLiteral("Your review"));
        ValueRows &reviews = *vm.reviews();
        QCOMPARE(reviews.count(), 3);
        QStringList tags;
        QList<int> replies;
        for (int row = 0; row < reviews.count(); ++row) {
            tags << field(reviews, row, "tag").toString();
            // Each row's replies field is a nested rows model, so its count is read through that
            // model.
            replies << field(reviews, row, "replies").value<ValueRows *>()->count();
        }
        // The vendor tag wins when both flags are set, and a review with neither flag gets an
        // empty tag.
        QCOMPARE(tags, (QStringList{m_f.w("vendor"), m_f.w("purchaser"), QString()}));
        QCOMPARE(replies, (QList<int>{1, 0, 0}));
        QCOMPARE(field(reviews, 0, "content").toString(), QStringLiteral("Lovely"));
        auto *reply = field(reviews, 0, "replies").value<ValueRows *>();
        QCOMPARE(field(*reply, 0, "name").toString(), QStringLiteral("Shop"));
        QCOMPARE(field(*reply, 0, "content").toString(), QStringLiteral("Thanks"));
    }

    void refreshReplacesTheListWithoutTheLoadingView()
    {
        ListCommentProductModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        m_f.peer->route(QStringLiteral("/comment/list"),
                        RecordingPeer::Reply::json(QByteArrayLiteral(R"({"data": {"count": 0, "list": []}})")).after(30));
        vm.refresh();
        // A refresh uses its own flag and leaves loading off, so the list stays on screen until
        // the empty reply replaces it.
        QVERIFY(vm.refreshing());
        QVERIFY(!vm.loading());
        QTRY_VERIFY(!vm.refreshing());
        QCOMPARE(vm.reviews()->count(), 0);
    }

    void listFailures_data()
    {
        // Adds the status, online and shown columns, with site_error as the message for a server
        // failure.
        CatalogFixture::addFailureRows("site_error");
    }
    void listFailures()
    {
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QString, shown);
        m_f.fakes.reachability->reachable = online;
        m_f.fail(QStringLiteral("/comment/list"), status);
        ListCommentProductModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.start();
        QTRY_COMPARE(m_f.errors(), QStringList{shown});
        QTRY_VERIFY(vm.failed());
        // The failure keeps the loading view, and calling start under it retries.
        QVERIFY(vm.loading());

        // The retry under the loading view loads the list once the shop answers.
        m_f.fakes.reachability->reachable = true;
        m_f.peer->route(QStringLiteral("/comment/list"), RecordingPeer::Reply::json(QByteArray(kList)));
        vm.start();
        QTRY_VERIFY(!vm.loading());
        QVERIFY(!vm.failed());
        QCOMPARE(vm.reviews()->count(), 3);
    }

    void ratingNames()
    {
        ListCommentProductModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        vm.setRate(5);
        vm.setRate(3);
        // setRate replaces the previous value; titleRate is the words entry for that star, here
        // average.
        QCOMPARE(vm.rate(), 3);
        QCOMPARE(vm.titleRate(), QStringLiteral("Average"));
        vm.setRate(0);
        // 0 and 6 lie outside 1 to 5 and are ignored, so the rate stays 3.
        vm.setRate(6);
        QCOMPARE(vm.rate(), 3);
        QCOMPARE(ListCommentProductModel::ratingKey(1), QStringLiteral("poor"));
        QCOMPARE(ListCommentProductModel::ratingKey(5), QStringLiteral("perfect"));
    }

    void validation_data()
    {
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QStringList>("snack");
        QTest::addColumn<QString>("fieldError");
        // The star is checked first, so with neither a star nor text only the star prompt from the
        // words appears.
        QTest::newRow("no star, no text: the star comes first") << 0 << "" << QStringList{"Pick a star"} << "";
        QTest::newRow("no star") << 0 << "Nice" << QStringList{"Pick a star"} << "";
        QTest::newRow("star, no text") << 4 << "" << QStringList() << CatalogFixture::w("rq_field_text");
        // Blank text counts as empty and gets the field error rather than a snack.
        QTest::newRow("star, blanks only") << 4 << "   " << QStringList() << CatalogFixture::w("rq_field_text");
    }
    void validation()
    {
        QFETCH(int, stars);
        QFETCH(QString, comment);
        ListCommentProductModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        vm.setRate(stars);
        vm.setComment(comment);
        vm.submit();
        QTEST(m_f.errors(), "snack");
        QTEST(vm.fieldError(), "fieldError");
        // A failed check never starts sending and never reaches the save route.
        QVERIFY(!vm.isSendComment());
        m_f.settle();
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/comment/save")).size(), 0);
    }

    void sendAReview()
    {
        m_f.fakes.preferences->setValue(QStringLiteral("user_code"), QStringLiteral("u-9"));
        m_f.peer->route(QStringLiteral("/comment/save"),
                        RecordingPeer::Reply::json(QByteArrayLiteral(R"({"message": "Thanks, it awaits approval"})")).after(30));
        ListCommentProductModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setProductId(QStringLiteral("15"));
        vm.start();
        QTRY_VERIFY(!vm.loading());
        QSignalSpy sent(&vm, &ListCommentProductModel::sent);
        vm.setRate(4);
        vm.setComment(QStringLiteral("Bright and warm"));
        vm.submit();
        QVERIFY(vm.isSendComment());
        // Ignored while a send is open, leaving one save and one sent signal.
        vm.submit(); // a second tap while sending
        QTRY_COMPARE(sent.size(), 1);
        const auto saves = m_f.peer->requestsTo(QStringLiteral("/comment/save"));
        QCOMPARE(saves.size(), 1);
        // The stored user code goes out as user_token.
        QCOMPARE(saves[0].field(QStringLiteral("user_token")), QStringLiteral("u-9"));
        QCOMPARE(saves[0].field(QStringLiteral("rate")), QStringLiteral("4"));
        QCOMPARE(saves[0].field(QStringLiteral("content")), QStringLiteral("Bright and warm"));
        // The server's message is shown as the success text.
        QCOMPARE(m_f.successes(), QStringList{QStringLiteral("Thanks, it awaits approval")});
        QCOMPARE(vm.rate(), 0);
        QCOMPARE(vm.comment(), QString());
        QCOMPARE(vm.titleRate(), QString());
        // Rate, comment and rate title are cleared, and the list is not fetched again.
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/comment/list")).size(), 1);
    }

    void sendFailuresKeepTheForm_data()
    {
        // The same failure rows, with alert_error_connect as the message for a server failure.
        CatalogFixture::addFailureRows("alert_error_connect");
    }
    void sendFailuresKeepTheForm()
    {
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QString, shown);
        ListCommentProductModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        m_f.fakes.reachability->reachable = online;
        m_f.fail(QStringLiteral("/comment/save"), status);
        QSignalSpy sent(&vm, &ListCommentProductModel::sent);
        vm.setRate(2);
        vm.setComment(QStringLiteral("Too dim"));
        vm.submit();
        QTRY_COMPARE(m_f.errors(), QStringList{shown});
        // A failed send ends the sending state but keeps the rate and comment for another try, and
        // sent is not emitted.
        QVERIFY(!vm.isSendComment());
        QCOMPARE(vm.rate(), 2);
        QCOMPARE(vm.comment(), QStringLiteral("Too dim"));
        QCOMPARE(sent.size(), 0);
    }

    void signedOutGoesToTheAccountTabAboveTheReviews()
    {
        Navigator::instance()->push(Screen::ProductComments, {{QStringLiteral("id"), QStringLiteral("15")}});
        ListCommentProductModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        // Signed out, writeReview returns false, chooses the account tab and puts HomeScreen above
        // the reviews.
        QVERIFY(!vm.writeReview());
        QCOMPARE(m_f.root->home().tab(), HomeController::Tab::Account);
        QCOMPARE(Navigator::instance()->screens(),
                 (QStringList{QStringLiteral("ListCommentProduct"), QStringLiteral("HomeScreen")}));
        m_f.root->auth().setIsLogin(true);
        // Once signed in, writeReview returns true.
        QVERIFY(vm.writeReview());
    }

    void closedWhileSending()
    {
        QPointer<ListCommentProductModel> vm = new ListCommentProductModel;
        vm->setHome(&m_f.root->home());
        vm->setAuth(&m_f.root->auth());
        vm->start();
        QTRY_VERIFY(!vm->loading());
        m_f.peer->route(QStringLiteral("/comment/save"),
                        RecordingPeer::Reply::json(QByteArrayLiteral(R"({"message": "ok"})")).after(100));
        m_f.peer->route(QStringLiteral("/comment/list"), RecordingPeer::Reply::json(QByteArray(kList)).after(100));
        vm->setRate(5);
        vm->setComment(QStringLiteral("Great"));
        vm->submit();
        vm->refresh();
        // Three requests: the first list load, the save and the refresh.
        QVERIFY(m_f.peer->waitForRequests(3));
        // Deleting the model while both are open ends the replies and shows no success message.
        delete vm;
        QVERIFY(m_f.repliesEnded());
        QVERIFY(m_f.successes().isEmpty());
    }

private:
    CatalogFixture m_f;
};

QTEST_GUILESS_MAIN(TestReviews)
#include "tst_reviews.moc"
