/*
 * Tests the blog screens against a fixture that answers canned JSON by request path. It covers the
 * post record's JSON round trip, how post cards and comment lists read loose JSON as text, and the
 * four screen models (blog home, category, post, comment list) through load, failure, retry,
 * navigation and comment sending. Before each test, init stores a good answer for each of the four
 * paths in m_good and registers it with the fixture. A failure test overrides one path, then puts
 * m_good's answer back to check that a retry loads. cleanup tears the fixture down, so routes,
 * errors and the navigation stack do not carry over between tests.
 */
#include "catalog_fixture.h"
#include "model_rows.h"
#include "controllers/auth_controller.h"
#include "shop_entries.h"
#include "core/config.h"
#include "core/navigator.h"
#include "models/post.h"
#include "screens/blog/blog_rows.h"
#include "screens/blog/blog_screen_model.h"
#include "screens/blog/category_screen_model.h"
#include "screens/blog/list_comment_post_model.h"
#include "screens/blog/post_screen_model.h"
#include "screens/blog/post_summary.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

// Built in code: a "//" inside a raw string trips moc's scanner.
const Json kPost = {{"post_title", "Cast iron"},
                    {"thumbnail", "http://shop.test/p.png"},
                    {"comments_number", "3"},
                    {"time_study", "7"},
                    {"short_link", "http://shop.test/?p=306"},
                    {"content", "<p>Oil it.</p><table><tr><th>Pan</th><th>Heat</th></tr><tr><td>Small</td><td>Low</td></tr>"
                                "</table><img src=\"file:///etc/shop.png\">"}};

// Two top-level comments with "count" 2. The first has one reply under "childs"; the second has an
// empty reply list. commentsWithReplies checks these exact values.
const Json kComments = {
    {"count", 2},
    {"list",
     {{{"avatar", "http://shop.test/a.png"},
       {"name", "Sina"},
       {"date", "2 days ago"},
       {"content", "<b>Handy</b>"},
       {"childs", {{{"avatar", ""}, {"name", "Shop"}, {"date", "yesterday"}, {"content", "Thanks"}}}}},
      {{"avatar", ""}, {"name", "Raha"}, {"date", "today"}, {"content", "More please"}, {"childs", Json::array()}}}}};

// Reads one role as text for every row, in row order, so a model column can be compared with a
// plain string list.
QStringList names(QAbstractItemModel &rows, const QByteArray &role)
{
    QStringList out;
    // rowCount is read on each pass, so the model must not change while this runs.
    for (int row = 0; row < rows.rowCount(); ++row) {
        out << field(rows, row, role).toString();
    }
    return out;
}

// Every text field of each row, joined, in the order of `roles`.
QStringList rowTexts(QAbstractItemModel &rows, const QByteArrayList &roles)
{
    QStringList out;
    for (int row = 0; row < rows.rowCount(); ++row) {
        QStringList fields;
        for (const QByteArray &role : roles) {
            fields << field(rows, row, role).toString();
        }
        // Joining with '|' keeps empty fields visible. A row with only id 3 reads "3|||||", and
        // that form is what the data tables expect.
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

} // namespace

class TestBlog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // The fixture must be up before answers can be registered. QVERIFY returns from init on
        // failure, and Qt then skips the test.
        QVERIFY(m_f.setUp());
        // The second category gives its id as text and its count as "0", while the first uses a
        // number. The Persian count test and the categoryId check rely on both forms reading
        // alike.
        m_good = {{QStringLiteral("/blog"), Json::parse(R"({"list_cat": [
            {"id": 1, "name": "Guides", "img": "http:\/\/shop.test/c1.png", "count": "5"},
            {"id": "2", "name": "Reviews", "img": "", "count": "0"}]})")},
                  {QStringLiteral("/cat_posts"), Json::parse(R"({"name": "Guides", "count_posts": 5,
            "list_cat_child": [{"id": 4, "name": "Electronics", "img": ""}],
            "list_posts": [{"id": 301, "title": "Headphones"}, {"id": 302, "title": "Sizes"}]})")},
                  {QStringLiteral("/post"), Json{{"post", kPost}, {"more_posts", Json::parse(R"([{"id": 302}])")}}},
                  {QStringLiteral("/listComments"), kComments}};
        // Every path gets its good answer, so a test that overrides one path still has normal
        // answers on the others.
        for (auto it = m_good.cbegin(); it != m_good.cend(); ++it) {
            m_f.answer(it.key(), it.value());
        }
    }
    void cleanup() { m_f.tearDown(); }

    void postFromAndToJson_data()
    {
        QTest::addColumn<QByteArray>("in");
        // An empty out means fromJson must give no value for that input.
        QTest::addColumn<QByteArray>("out"); // empty: malformed
        // Input key order does not matter. Output order is fixed, and an unknown key such as
        // "extra" is dropped.
        QTest::newRow("all keys, any order in, fixed order out")
            << QByteArray(R"({"content": "<p>x</p>", "short_link": "l", "time_study": "4", "comments_number": "2",
                             "thumbnail": "t", "post_title": "T", "extra": 1})")
            << QByteArray(R"({"post_title":"T","thumbnail":"t","comments_number":"2","time_study":"4","short_link":"l","content":"<p>x</p>"})");
        QTest::newRow("nulls stay null")
            << QByteArray(R"({"post_title": "T", "thumbnail": null, "comments_number": null, "time_study": null,
                             "short_link": "l", "content": null})")
            << QByteArray(R"({"post_title":"T","thumbnail":null,"comments_number":null,"time_study":null,"short_link":"l","content":null})");
        // An absent thumbnail dumps as null, and a numeric comments_number 0 comes back as the
        // text "0".
        QTest::newRow("missing thumbnail is null")
            << QByteArray(R"({"post_title": "T", "short_link": "l", "comments_number": 0})")
            << QByteArray(R"({"post_title":"T","thumbnail":null,"comments_number":"0","time_study":null,"short_link":"l","content":null})");
        // Per these rows, both post_title and short_link are required, and the title must be a
        // string.
        QTest::newRow("no title") << QByteArray(R"({"short_link": "l"})") << QByteArray();
        QTest::newRow("title not a text") << QByteArray(R"({"post_title": 5, "short_link": "l"})") << QByteArray();
        QTest::newRow("no short link") << QByteArray(R"({"post_title": "T"})") << QByteArray();
        QTest::newRow("not a map") << QByteArray(R"([1, 2])") << QByteArray();
    }
    void postFromAndToJson()
    {
        QFETCH(QByteArray, in);
        QFETCH(QByteArray, out);
        const auto post = Post::fromJson(Json::parse(in.toStdString()));
        // has_value must match whether an out is expected, so a wrongly accepted or wrongly
        // rejected input fails here.
        QCOMPARE(post.has_value(), !out.isEmpty());
        if (post) {
            QCOMPARE(QByteArray::fromStdString(post->toJson().dump()), out);
            // Reading toJson's output must give an equal post, so toJson keeps every field that
            // fromJson reads.
            QCOMPARE(Post::fromJson(post->toJson()), post);
        }
    }

    // A post card's fields reach the card as text: numbers in their printed form, anything that
    // is no scalar (null, a list, an object) as empty. Cards keep the shop's order, and an entry
    // that is no object keeps its place with empty texts.
    void postCardsReadAsText_data()
    {
        QTest::addColumn<QByteArray>("list");
        // Each expected card is its six fields joined with '|', in this role order.
        QTest::addColumn<QStringList>("cards"); // postId|title|img|desc|timeStudy|commentsNumber
        QTest::newRow("texts") << QByteArray(R"([{"id": "7", "title": "T", "img": "p.png", "desc": "D",
                                                  "time_study": "4", "comments_number": "2"}])")
                               << QStringList{"7|T|p.png|D|4|2"};
        // Numbers print as text: id 301 becomes "301" and comments_number 0 becomes "0". Absent
        // keys are empty.
        QTest::newRow("numbers") << QByteArray(R"([{"id": 301, "time_study": 5, "comments_number": 0}])")
                                 << QStringList{"301||||5|0"};
        QTest::newRow("null, list, object")
            << QByteArray(R"([{"id": null, "title": ["a"], "img": {"u": 1}, "desc": null, "time_study": [],
                               "comments_number": {}}])")
            << QStringList{"|||||"};
        // A string or number entry still takes a row, all fields empty, so positions line up with
        // the shop's list.
        QTest::newRow("order, and an entry that is no object")
            << QByteArray(R"([{"id": 3}, "x", {"id": 1}, 5])") << QStringList{"3|||||", "|||||", "1|||||", "|||||"};
        // A top-level object, not a list, gives no cards at all.
        QTest::newRow("no list") << QByteArray(R"({"id": 1})") << QStringList();
    }
    void postCardsReadAsText()
    {
        QFETCH(QByteArray, list);
        RowsOf<PostSummary> rows;
        // reset replaces the model's rows with what readPostSummaries parsed.
        rows.reset(readPostSummaries(Json::parse(list.toStdString())));
        QTEST(rowTexts(rows, {"postId", "title", "img", "desc", "timeStudy", "commentsNumber"}), "cards");
    }

    // Comments and the replies under each keep the shop's order; a malformed list reads as none.
    void commentRepliesInOrder_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("comments"); // avatar|name|date|content
        QTest::addColumn<QStringList>("replies");  // the reply names under each comment
        // A number date 3 reads "3", and a null avatar reads as empty. The reply content 7 is not
        // checked here, only reply names.
        QTest::newRow("replies in order")
            << QByteArray(R"({"list": [{"name": "A", "date": 3, "childs": [{"name": "r1"}, {"name": "r2"}, {"name": "r3"}]},
                                        {"name": "B", "avatar": null, "childs": [{"name": "s1", "content": 7}]}]})")
            << QStringList{"|A|3|", "|B||"} << QStringList{"r1,r2,r3", "s1"};
        // A childs value that is an object or a string gives an empty reply list, but the comment
        // itself stays.
        QTest::newRow("replies not a list")
            << QByteArray(R"({"list": [{"name": "A", "childs": {"name": "r1"}}, {"name": "B", "childs": "r"}]})")
            << QStringList{"|A||", "|B||"} << QStringList{"", ""};
        QTest::newRow("comments not a list") << QByteArray(R"({"list": {"name": "A"}})") << QStringList()
                                             << QStringList();
        QTest::newRow("data not an object") << QByteArray(R"([{"name": "A"}])") << QStringList() << QStringList();
    }
    void commentRepliesInOrder()
    {
        QFETCH(QByteArray, data);
        RowsOf<PostComment> rows;
        rows.reset(readPostComments(Json::parse(data.toStdString())));
        QTEST(rowTexts(rows, {"avatar", "name", "date", "content"}), "comments");
        QStringList replies;
        for (int row = 0; row < rows.rowCount(); ++row) {
            // Each comment row exposes its replies as a ValueRows pointer under "replies". Names
            // are joined with commas, so no replies give "".
            replies << names(*field(rows, row, "replies").value<ValueRows *>(), "name").join(QLatin1Char(','));
        }
        QTEST(replies, "replies");
    }

    void blogCategoriesWithCountsOnlyInPersian_data()
    {
        QTest::addColumn<bool>("fa");
        QTest::addColumn<QStringList>("counts");
        // Only in Persian is each category's count turned into a phrase: count "5" gives the first
        // text, "0" the second. In English, countText stays empty.
        QTest::newRow("fa") << true << QStringList{QStringLiteral("شامل 5 نوشته"), QStringLiteral("شامل 0 نوشته")};
        QTest::newRow("en") << false << QStringList{QString(), QString()};
    }
    void blogCategoriesWithCountsOnlyInPersian()
    {
        QFETCH(bool, fa);
        // Config::setIsFa is process-wide, so each data row sets it before building the model.
        Config::setIsFa(fa);
        auto *home = &m_f.root->home();
        // The screen title comes from the home controller's word "blog_text".
        putWord(m_f.root->home(), "blog_text", "Journal");
        // Last posts come from the home controller, not from /blog, so they show before start
        // sends anything.
        home->setLastPosts(Json::parse(R"([{"id": 9, "title": "Latest"}])"));
        BlogScreenModel vm;
        vm.setHome(&m_f.root->home());
        QCOMPARE(vm.title(), QStringLiteral("Journal"));
        QCOMPARE(names(*vm.lastPosts(), "title"), QStringList{QStringLiteral("Latest")});
        vm.start();
        // start sends /blog asynchronously. QTRY_VERIFY spins the event loop until loading ends.
        QTRY_VERIFY(!vm.loading());
        QCOMPARE(names(*vm.categories(), "name"), (QStringList{QStringLiteral("Guides"), QStringLiteral("Reviews")}));
        QCOMPARE(names(*vm.categories(), "categoryId"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        QTEST(names(*vm.categories(), "countText"), "counts");

        // openCategory is static and takes the row's categoryId as a QVariant. Row 1 pushes
        // BlogCategory with id "2".
        BlogScreenModel::openCategory(field(*vm.categories(), 1, "categoryId"));
        QCOMPARE(Navigator::instance()->stack().last().screen, Screen::BlogCategory);
        QCOMPARE(Navigator::instance()->stack().last().args.value(QStringLiteral("id")), QVariant(QStringLiteral("2")));
    }

    // Every blog load keeps its loading view on failure and offers a retry, which then loads.
    void loadFailuresKeepTheLoadingView_data()
    {
        QTest::addColumn<QString>("path");
        // online false makes reachability report no connection, which shows error_internet even
        // though the route would answer 200.
        QTest::addColumn<int>("status"); // 0: the connection is reset
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("shown");
        for (const char *path : {"/blog", "/cat_posts", "/post"}) {
            QTest::addRow("%s no internet", path) << path << 200 << false << CatalogFixture::w("error_internet");
            QTest::addRow("%s refused", path) << path << 500 << true << CatalogFixture::w("site_error");
            // A reset connection is reported as a connection problem, not a site error.
            QTest::addRow("%s no answer", path) << path << 0 << true << CatalogFixture::w("error_internet");
        }
        // Status -1 is handled in the test body. /post answers with a post that has no title,
        // fromJson rejects it, and the screen shows site_error.
        QTest::newRow("post without title") << "/post" << -1 << true << CatalogFixture::w("site_error");
        QTest::newRow("comments no internet") << "/listComments" << 200 << false << CatalogFixture::w("error_internet");
        QTest::newRow("comments refused") << "/listComments" << 500 << true << CatalogFixture::w("site_error");
    }
    void loadFailuresKeepTheLoadingView()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QString, shown);
        // Reachability is set before start, so the load sees it on its first request.
        m_f.fakes.reachability->reachable = online;
        if (status < 0) {
            m_f.answer(path, Json::parse(R"({"post": {"short_link": "l"}, "more_posts": []})"));
        } else {
            m_f.fail(path, status);
        }
        // All four models are built so one table covers each. Only the screen matching path is
        // started.
        BlogScreenModel blog;
        blog.setHome(&m_f.root->home());
        CategoryScreenModel category;
        PostScreenModel post;
        ListCommentPostModel comments;
        comments.setHome(&m_f.root->home());
        comments.setAuth(&m_f.root->auth());
        const QHash<QString, ScreenLoad *> screens{{QStringLiteral("/blog"), &blog},
                                                   {QStringLiteral("/cat_posts"), &category},
                                                   {QStringLiteral("/post"), &post},
                                                   {QStringLiteral("/listComments"), &comments}};
        // Each model is used through its ScreenLoad base, so failed, loading and start are checked
        // the same way.
        ScreenLoad *screen = screens.value(path);
        QVERIFY(!screen->failed());
        screen->start();
        // Exactly one message is shown for the failure.
        QTRY_COMPARE(m_f.errors(), QStringList{shown});
        QTRY_VERIFY(screen->failed());
        // loading stays true after a failure, so the screen keeps its loading view with a retry
        // instead of showing empty content.
        QVERIFY(screen->loading());
        // No partial post data is kept from a failed or rejected answer.
        QCOMPARE(post.post().title, QString());

        // For the retry, the connection and the good answer are restored, then start runs again on
        // the same model.
        m_f.fakes.reachability->reachable = true;
        m_f.answer(path, m_good.value(path));
        screen->start();
        // start clears failed at once, before any answer arrives.
        QVERIFY(!screen->failed());
        QTRY_VERIFY(!screen->loading());
        QVERIFY(!screen->failed());
        // A successful retry adds no message; the list still holds only the first failure.
        QCOMPARE(m_f.errors(), QStringList{shown});
    }

    void categoryLayoutSwitchSendsNothing()
    {
        CategoryScreenModel vm;
        vm.setCatId(QStringLiteral("1"));
        // A new category screen starts in the grid layout.
        QCOMPARE(vm.layout(), CategoryScreenModel::Grid);
        vm.start();
        QTRY_VERIFY(!vm.loading());
        // The category id set by setCatId goes out as the request field "id".
        QCOMPARE(m_f.peer->last().field(QStringLiteral("id")), QStringLiteral("1"));
        QCOMPARE(vm.name(), QStringLiteral("Guides"));
        QCOMPARE(names(*vm.children(), "categoryId"), QStringList{QStringLiteral("4")});
        QCOMPARE(names(*vm.posts(), "postId"), (QStringList{QStringLiteral("301"), QStringLiteral("302")}));
        // The layout is local only. Switching away and back emits no dataChanged and sends no
        // request.
        QSignalSpy data(&vm, &CategoryScreenModel::dataChanged);
        vm.setLayout(CategoryScreenModel::List);
        vm.setLayout(CategoryScreenModel::Grid);
        QCOMPARE(vm.layout(), CategoryScreenModel::Grid);
        QCOMPARE(data.size(), 0);
        QCOMPARE(m_f.peer->requests().size(), 1);

        // openChild is static and pushes another category screen for the child id.
        CategoryScreenModel::openChild(QStringLiteral("4"));
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("CategoryScreen")});
    }

    void postLoadsSanitizedAndShares()
    {
        PostScreenModel vm;
        vm.setPostId(QStringLiteral("306"));
        vm.start();
        // start is asynchronous: the title stays empty until the answer is read.
        QCOMPARE(vm.post().title, QString());
        QTRY_VERIFY(!vm.loading());
        // The exact field set and order of the post request. The comment list request uses a
        // different order.
        QCOMPARE(m_f.peer->last().fieldNames(), (QStringList{"id", "token_device", "keyApi", "user_token"}));
        QCOMPARE(m_f.peer->last().field(QStringLiteral("id")), QStringLiteral("306"));
        const PostInfo &info = vm.post();
        QCOMPARE(info.title, QStringLiteral("Cast iron"));
        QCOMPARE(info.thumbnail, QStringLiteral("http://shop.test/p.png"));
        QCOMPARE(info.timeStudy, QStringLiteral("7"));
        QCOMPARE(info.commentsNumber, QStringLiteral("3"));
        // The content is sanitized. The table header and text survive, but the image's file:
        // source does not.
        QVERIFY(info.content.contains(QLatin1String("<th")));
        QVERIFY(info.content.contains(QLatin1String("Oil it.")));
        QVERIFY(!info.content.contains(QLatin1String("file:")));
        // more_posts is read as post cards, so {"id": 302} becomes postId "302".
        QCOMPARE(names(*vm.morePosts(), "postId"), QStringList{QStringLiteral("302")});

        // share passes the post's short_link to the share sheet unchanged.
        vm.share();
        QCOMPARE(m_f.fakes.shareSheet->shared, QStringList{QStringLiteral("http://shop.test/?p=306")});
        // openComments pushes the comment list with this post's id. openPost(302) pushes a post
        // screen, its int id stored as the text "302".
        vm.openComments();
        PostScreenModel::openPost(302);
        QCOMPARE(Navigator::instance()->screens(), (QStringList{"ListCommentPost", "PostScreen"}));
        QCOMPARE(Navigator::instance()->stack().at(0).args.value(QStringLiteral("id")), QVariant(QStringLiteral("306")));
        QCOMPARE(Navigator::instance()->stack().at(1).args.value(QStringLiteral("id")), QVariant(QStringLiteral("302")));
    }

    void postWithNullsShowsEmptyTexts()
    {
        // With title and short_link present, nulls in the other fields are accepted and read as
        // empty texts.
        m_f.answer(QStringLiteral("/post"),
                   Json::parse(R"({"post": {"post_title": "T", "thumbnail": null, "comments_number": null,
                                   "time_study": null, "short_link": "l", "content": null}, "more_posts": null})"));
        PostScreenModel vm;
        // No post id is set; the fixture answers by path, so the load still succeeds.
        vm.start();
        QTRY_VERIFY(!vm.loading());
        QCOMPARE(vm.post().thumbnail, QString());
        QCOMPARE(vm.post().timeStudy, QString());
        QCOMPARE(vm.post().commentsNumber, QString());
        // A null more_posts reads as an empty list, not a failure.
        QCOMPARE(vm.morePosts()->count(), 0);
    }

    void commentsWithReplies()
    {
        ListCommentPostModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setPostId(QStringLiteral("301"));
        vm.start();
        QTRY_VERIFY(!vm.loading());
        // The comment list request sends these fields in this order, post_id first.
        QCOMPARE(m_f.peer->last().fieldNames(), (QStringList{"post_id", "keyApi", "token_device", "user_token"}));
        QCOMPARE(m_f.peer->last().field(QStringLiteral("post_id")), QStringLiteral("301"));
        // count comes from the answer's "count" field.
        QCOMPARE(vm.count(), 2);
        ValueRows &list = *vm.comments();
        QCOMPARE(names(list, "name"), (QStringList{"Sina", "Raha"}));
        QCOMPARE(names(list, "avatar"), (QStringList{"http://shop.test/a.png", ""}));
        // Comment content is kept as given, markup included, and is not sanitized.
        QCOMPARE(names(list, "content"), (QStringList{"<b>Handy</b>", "More please"}));
        // The one reply under the first comment, read through its own ValueRows.
        QCOMPARE(rowTexts(*field(list, 0, "replies").value<ValueRows *>(), {"avatar", "name", "date", "content"}),
                 QStringList{"|Shop|yesterday|Thanks"});
        // An empty childs list gives a reply model with no rows.
        QCOMPARE(field(list, 1, "replies").value<ValueRows *>()->count(), 0);
    }

    void sendAComment()
    {
        // The stored "user_code" preference is sent as user_token with the comment.
        m_f.fakes.preferences->setValue(QStringLiteral("user_code"), QStringLiteral("u-9"));
        // A 30 ms delay keeps the save in flight, so the second submit lands while it is still
        // sending.
        m_f.peer->route(QStringLiteral("/comment/save"),
                        RecordingPeer::Reply::json(QByteArrayLiteral(R"({"message": "Awaits approval"})")).after(30));
        ListCommentPostModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.setPostId(QStringLiteral("301"));
        vm.start();
        QTRY_VERIFY(!vm.loading());
        QSignalSpy finished(&vm, &ListCommentPostModel::finished);
        vm.setComment(QStringLiteral("Nice read"));
        vm.submit();
        // isSendComment turns on synchronously in submit.
        QVERIFY(vm.isSendComment());
        vm.submit(); // a second tap while sending
        // Only one finished signal arrives despite two submits.
        QTRY_COMPARE(finished.size(), 1);
        const auto saves = m_f.peer->requestsTo(QStringLiteral("/comment/save"));
        // The second submit sent nothing.
        QCOMPARE(saves.size(), 1);
        // The post id goes under "product_id", and "rate" is the text "false".
        QCOMPARE(saves[0].field(QStringLiteral("product_id")), QStringLiteral("301"));
        QCOMPARE(saves[0].field(QStringLiteral("rate")), QStringLiteral("false"));
        QCOMPARE(saves[0].field(QStringLiteral("user_token")), QStringLiteral("u-9"));
        QCOMPARE(saves[0].field(QStringLiteral("content")), QStringLiteral("Nice read"));
        // The server's "message" is shown as the success text.
        QCOMPARE(m_f.successes(), QStringList{QStringLiteral("Awaits approval")});
        QVERIFY(!vm.isSendComment());
        // The comment text is cleared only after a successful save.
        QCOMPARE(vm.comment(), QString());
        // The list is not reloaded.
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/listComments")).size(), 1);
    }

    void commentFailuresCloseTheFormAndKeepTheText_data()
    {
        QTest::addColumn<int>("status"); // 0: the connection is reset
        QTest::addColumn<bool>("online");
        QTest::addColumn<QString>("shown");
        QTest::newRow("offline") << 200 << false << CatalogFixture::w("error_internet");
        // A refused save shows alert_error_connect, unlike a refused load, which shows site_error.
        QTest::newRow("refused") << 500 << true << CatalogFixture::w("alert_error_connect");
        QTest::newRow("no answer") << 0 << true << CatalogFixture::w("error_internet");
    }
    void commentFailuresCloseTheFormAndKeepTheText()
    {
        QFETCH(int, status);
        QFETCH(bool, online);
        QFETCH(QString, shown);
        putWord(m_f.root->home(), "text_nonet", "w:text_nonet");
        ListCommentPostModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        // The list must finish loading first, so the save's failure is the only error recorded.
        vm.start();
        QTRY_VERIFY(!vm.loading());
        // Reachability and the failing route are set after the load, so only the save is affected.
        m_f.fakes.reachability->reachable = online;
        m_f.fail(QStringLiteral("/comment/save"), status);
        QSignalSpy finished(&vm, &ListCommentPostModel::finished);
        vm.setComment(QStringLiteral("Too short"));
        vm.submit();
        // finished is emitted on failure too, exactly once.
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(m_f.errors(), QStringList{shown});
        // The form closes, but the typed text stays, so the user can send it again.
        QVERIFY(!vm.isSendComment());
        QCOMPARE(vm.comment(), QStringLiteral("Too short"));
    }

    void emptyCommentIsNotSent()
    {
        ListCommentPostModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        QSignalSpy finished(&vm, &ListCommentPostModel::finished);
        // An empty comment fails validation in submit: a field error is set, and nothing is sent
        // or finished.
        vm.submit();
        QCOMPARE(vm.fieldError(), CatalogFixture::w("rq_field_text"));
        QVERIFY(!vm.isSendComment());
        QCOMPARE(finished.size(), 0);
        // Nothing in flight: the next request the peer sees is the refresh.
        vm.refresh();
        QVERIFY(m_f.peer->waitForRequests(2));
        QCOMPARE(m_f.peer->last().path, QStringLiteral("/listComments"));
    }

    void signedOutCommentGoesToTheAccountTab()
    {
        ListCommentPostModel vm;
        vm.setHome(&m_f.root->home());
        vm.setAuth(&m_f.root->auth());
        // Signed out, writeComment returns false, switches the home tab to Account and shows the
        // home screen.
        QVERIFY(!vm.writeComment());
        QCOMPARE(m_f.root->home().tab(), HomeController::Tab::Account);
        QCOMPARE(Navigator::instance()->screens(), QStringList{QStringLiteral("HomeScreen")});
        // Once signed in, writeComment returns true.
        m_f.root->auth().setIsLogin(true);
        QVERIFY(vm.writeComment());
    }

    void closedMidRequest()
    {
        for (const char *path : {"/blog", "/cat_posts", "/post", "/listComments", "/comment/save"}) {
            // Every path answers after 100 ms, so all five requests are still open when the models
            // are deleted.
            m_f.peer->route(QString::fromLatin1(path), RecordingPeer::Reply::json(QByteArrayLiteral("{}")).after(100));
        }
        // Heap objects behind QPointer, so each can be deleted while its request is pending.
        QPointer<BlogScreenModel> blog = new BlogScreenModel;
        blog->setHome(&m_f.root->home());
        QPointer<CategoryScreenModel> category = new CategoryScreenModel;
        QPointer<PostScreenModel> post = new PostScreenModel;
        QPointer<ListCommentPostModel> comments = new ListCommentPostModel;
        comments->setHome(&m_f.root->home());
        comments->setAuth(&m_f.root->auth());
        blog->start();
        category->start();
        post->start();
        comments->start();
        comments->setComment(QStringLiteral("x"));
        comments->submit();
        // Four loads plus the comment save.
        QVERIFY(m_f.peer->waitForRequests(5));
        delete blog;
        delete category;
        delete post;
        delete comments;
        // Deleting each model mid-request must let the fixture's replies end and show no error.
        QVERIFY(m_f.repliesEnded());
        QCOMPARE(m_f.errors(), QStringList());
    }

private:
    CatalogFixture m_f;
    QHash<QString, Json> m_good;
};

QTEST_MAIN(TestBlog)
#include "tst_blog.moc"
