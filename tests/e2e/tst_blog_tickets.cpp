#include "app_session.h"
#include "model_rows.h"
#include "built_path.h"
#include "controllers/auth_controller.h"
#include "core/app_entry.h"
#include "core/navigator.h"
#include "core/snack.h"
#include "demo_shop.h"
#include "fakes.h"
#include "item_tree.h"
#include "models/link_target.h"
#include "models/value_rows.h"
#include "screens/blog/post_info.h"
#include "services/auth_service.h"
#include "services/http_client.h"

#include <QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>
#include <memory>

// A signed-in shopper reads the demo shop's blog and comments on a post, then pages through
// their support tickets, opens a new one and replies in its conversation.
class TestBlogTicketsJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        orvanta::loadFonts();
        QVERIFY(m_app.openSignedIn(builtPath(ORVANTA_SHOP_BIN), QStringLiteral("en"), m_fakes));
        m_window = m_app.window();
    }

    void cleanupTestCase()
    {
        m_app.close();
    }

    void blogCategoryPostAndComment()
    {
        Navigator::instance()->push(Screen::Blog);
        QObject *blog = nullptr;
        QTRY_VERIFY((blog = top("blogModel")));
        QTRY_VERIFY_WITH_TIMEOUT(!blog->property("loading").toBool(), 10000);
        QVERIFY(blog->property("categories").value<ValueRows *>()->count() >= 3);

        click(top<QQuickItem>("blogCategory_1"));
        QObject *category = nullptr;
        QTRY_VERIFY((category = top("blogCategoryModel")));
        QTRY_VERIFY_WITH_TIMEOUT(!category->property("loading").toBool(), 10000);
        QCOMPARE(category->property("posts").value<ValueRows *>()->count(), 9);
        QCOMPARE(category->property("children").value<ValueRows *>()->count(), 2);

        // What a post card's tap does.
        Links::openPost(QStringLiteral("301"));
        QObject *post = nullptr;
        QTRY_VERIFY((post = top("postModel")));
        QTRY_VERIFY_WITH_TIMEOUT(!post->property("loading").toBool(), 10000);
        const auto info = post->property("post").value<PostInfo>();
        QVERIFY(!info.title.isEmpty());
        QVERIFY(info.content.contains(QLatin1String("<table")));

        click(top<QQuickItem>("goToComment"));
        QObject *comments = nullptr;
        QTRY_VERIFY((comments = top("postCommentsModel")));
        QTRY_VERIFY_WITH_TIMEOUT(!comments->property("loading").toBool(), 10000);
        QVERIFY(comments->property("count").toInt() >= 3);
        click(top<QQuickItem>("writeComment"));
        comments->setProperty("comment", QStringLiteral("A clear guide, thank you"));
        click(top<QQuickItem>("submitComment"));
        QTRY_VERIFY_WITH_TIMEOUT(!comments->property("isSendComment").toBool(), 10000);
        QCOMPARE(comments->property("comment").toString(), QString());
        bool saved = false;
        for (const auto &s : Snack::instance()->history()) {
            saved = saved || s.kind == Snack::Success;
        }
        QVERIFY(saved);
    }

    void ticketsPagedNewAndReplied()
    {
        Navigator::instance()->clearAndPush(Screen::Tickets);
        QObject *list = nullptr;
        QTRY_VERIFY((list = top("ticketsModel")));
        QTRY_VERIFY_WITH_TIMEOUT(!list->property("loading").toBool(), 10000);
        QCOMPARE(rows(list, "tickets")->rowCount(), 10);

        // Scrolling to the very end brings the second page. On a tall window the first page
        // fits and the list asks for the next by itself; a short one makes the scroll needed.
        const QSize tall = m_window->size();
        m_window->resize(tall.width(), 560);
        const auto restore = qScopeGuard([&] { m_window->resize(tall); });
        auto *view = top<QQuickItem>("ticketList");
        QTRY_VERIFY(view->property("contentHeight").toReal() > view->height());
        QCOMPARE(list->property("page").toInt(), 1);
        view->setProperty("contentY", view->property("originY").toReal() + view->property("contentHeight").toReal()
                                          + view->property("bottomMargin").toReal() - view->height());
        QTRY_COMPARE(list->property("page").toInt(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(rows(list, "tickets")->rowCount(), 12, 10000);

        click(top<QQuickItem>("addTicket"));
        QObject *form = nullptr;
        QTRY_VERIFY((form = top("newTicketModel")));
        QTRY_VERIFY_WITH_TIMEOUT(!form->property("loading").toBool(), 10000);
        form->setProperty("subject", QStringLiteral("Gift wrapping"));
        form->setProperty("message", QStringLiteral("Can you wrap my next order as a gift?"));
        QVERIFY(QMetaObject::invokeMethod(form, "chooseDepartment", Q_ARG(int, 0)));
        QVERIFY(QMetaObject::invokeMethod(form, "choosePriority", Q_ARG(int, 0)));
        click(top<QQuickItem>("sendTicket"));
        // The sent form leaves the stack; the list it came from loads again with the new ticket.
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance()->screens(), QStringList{"TicketsList"}, 10000);

        QObject *fresh = nullptr;
        QTRY_VERIFY((fresh = top("ticketsModel")) && fresh == list);
        QTRY_COMPARE_WITH_TIMEOUT(field(rows(fresh, "tickets"), 0, "subject").toString(), QStringLiteral("Gift wrapping"),
                                  10000);

        QVERIFY(QMetaObject::invokeMethod(fresh, "openTicket", Q_ARG(int, 0)));
        QObject *chat = nullptr;
        QTRY_VERIFY((chat = top("ticketModel")));
        QTRY_VERIFY_WITH_TIMEOUT(!chat->property("loading").toBool(), 10000);
        QAbstractItemModel *messages = rows(chat, "messages");
        QTRY_COMPARE(messages->rowCount(), 2); // the message and the shop's acknowledgement
        chat->setProperty("replyText", QStringLiteral("Thank you!"));
        click(top<QQuickItem>("sendReply"));
        QTRY_VERIFY_WITH_TIMEOUT(messages->rowCount() == 3, 10000);
        QCOMPARE(field(messages, 2, "text").toString(), QStringLiteral("Thank you!"));
        QVERIFY(field(messages, 2, "own").toBool());
        QCOMPARE(chat->property("replyText").toString(), QString());
    }

private:
    // The list a view model hands its view.
    static QAbstractItemModel *rows(QObject *model, const char *name)
    {
        return qobject_cast<QAbstractItemModel *>(model->property(name).value<QObject *>());
    }

    // The object of that name on the screen at the top of the stack, or in a sheet over it.
    template<typename T = QObject>
    T *top(const char *name) const
    {
        QQuickItem *screen = nullptr;
        for (auto *item : m_window->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickStackView")) {
                screen = item->property("currentItem").value<QQuickItem *>();
                break;
            }
        }
        if (!screen) {
            return nullptr;
        }
        if (auto *found = qobject_cast<T *>(findInItemTree(screen, QLatin1String(name)))) {
            return found;
        }
        return qobject_cast<T *>(findInItemTree(m_window->contentItem(), QLatin1String(name)));
    }

    // Synthesised presses do not reach Qt Quick Controls buttons on the offscreen platform, so
    // a tap is the control's own clicked signal: the same handler runs.
    static void click(QQuickItem *item)
    {
        QVERIFY(item);
        QVERIFY(item->isVisible() && item->isEnabled());
        QVERIFY(QMetaObject::invokeMethod(item, "clicked"));
    }

    Fakes m_fakes{};
    AppSession m_app;
    QQuickWindow *m_window = nullptr;
};

QTEST_MAIN(TestBlogTicketsJourney)
#include "tst_blog_tickets.moc"
