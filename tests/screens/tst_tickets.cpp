/*
 * Exercises the support-ticket screens (TicketsListModel, NewTicketModel and TicketScreenModel),
 * together with the free functions Ticket::read, readTicketReplies and conversation and the static
 * checks of NewTicketModel. Every model is attached to the one TicketController returned by the
 * fixture root's tickets() through setTicketController before start. Each test then queues or
 * routes replies on the RecordingPeer and checks the requests sent (paths, field names in order,
 * page numbers), the rows the models expose, the Navigator stack and the error texts the fixture
 * collects. init stores the placeholder words "w:<key>" for four keys and answers the new-ticket
 * page and the replies endpoint with default data, so each test overrides only what it needs.
 */
#include "catalog_fixture.h"
#include "model_rows.h"
#include "controllers/ticket_controller.h"
#include "shop_entries.h"
#include "core/navigator.h"
#include "screens/ticket/new_ticket_model.h"
#include "screens/ticket/ticket_screen_model.h"
#include "screens/ticket/tickets_list_model.h"

#include <QPointer>
#include <QSignalSpy>

namespace {

// Builds count tickets numbered from first, with ids as text and all from sender 7; ticketPage(11,
// 10) gives ids "11" to "20".
Json ticketPage(int first, int count)
{
    Json page = Json::array();
    for (int i = first; i < first + count; ++i) {
        page.push_back({{"ticket_id", std::to_string(i)}, {"subject", "S" + std::to_string(i)}, {"date_qustion", "today"},
                        {"content", "c"}, {"display_name", "Nika"}, {"sender_id", 7}});
    }
    return page;
}

// The delay goes to after(), which holds the reply back; the default of 0 answers without waiting.
RecordingPeer::Reply tickets(int first, int count, int delay = 0)
{
    return RecordingPeer::Reply::json(Json{{"data", ticketPage(first, count)}}).after(delay);
}

// Reads the ticketId role of each row; it works on any item model and so needs no model-specific
// API.
QStringList ids(const QAbstractItemModel &rows)
{
    QStringList out;
    for (int row = 0; row < rows.rowCount(); ++row) {
        out << field(rows, row, "ticketId").toString();
    }
    return out;
}

// Lists the page field of each /tickets request in send order; a retried page shows up twice, as
// in {"1", "2", "3", "3"}.
QStringList pagesAsked(const RecordingPeer &peer)
{
    QStringList out;
    for (const auto &r : peer.requestsTo(QStringLiteral("/tickets"))) {
        out << r.field(QStringLiteral("page"));
    }
    return out;
}

// Two departments, of which only "repairs" requires a product; one product whose value is the
// number 114; two priorities; both show flags true. show_field_paroduct is the key as the page
// sends it.
const Json kPageData = Json::parse(R"({
    "departments": [{"label": "Sales", "value": "sales", "require_product": false},
                    {"label": "Repairs", "value": "repairs", "require_product": true}],
    "products": [{"label": "Lamp", "value": 114}],
    "priorities": [{"label": "Normal", "value": "n"}, {"label": "Urgent", "value": "u"}],
    "show_field_priority": true, "show_field_paroduct": true})");

// The ticket id is text ("12") and sender_id is the number 7; date_qustion and content become the
// opening message's time and text.
const Json kTicket{{"ticket_id", "12"},    {"subject", "Late parcel"},   {"content", "Where is it?"},
                   {"display_name", "Nika"}, {"date_qustion", "Monday"}, {"sender_id", 7}};

// Authors alternate, starting with staff: staff rows carry user_id as the number 1 and the others
// carry the text "7". So replies({"Hello", "Thanks"}) gives a staff reply followed by one from
// sender 7.
Json replies(std::initializer_list<const char *> texts)
{
    Json out = Json::array();
    bool staff = true;
    for (const char *t : texts) {
        out.push_back({{"text", t}, {"display_name", staff ? "Shop" : "Nika"}, {"time_answer", "now"},
                       {"user_id", staff ? Json(1) : Json("7")}});
        staff = !staff;
    }
    return out;
}

// Reads the text role of each message row in order.
QStringList texts(const QAbstractItemModel &messages)
{
    QStringList out;
    for (int row = 0; row < messages.rowCount(); ++row) {
        out << field(messages, row, "text").toString();
    }
    return out;
}

} // namespace

class TestTickets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_f.setUp());
        // Each word is stored as "w:" plus its key, so composed texts can be compared literally,
        // for example "w:subject w:is_required".
        for (const char *key : {"subject", "message", "is_required", "all_fiels_are_required"}) {
            putWord(m_f.root->home(), key, std::string("w:") + key);
        }
        // These defaults answer every request to the two paths unless a test routes them again.
        m_f.answer(QStringLiteral("/tickets/new/page"), kPageData);
        m_f.answer(QStringLiteral("/ticket/replies"), replies({"Hello", "Thanks"}));
    }
    void cleanup() { m_f.tearDown(); }

    void pagingOneRequestAtATime()
    {
        // The queue answers page 1 with ten tickets, page 2 with ten held back by after(80), page
        // 3 with a 500, and the retry of page 3 with one ticket.
        m_f.peer->enqueue(tickets(1, 10));
        m_f.peer->enqueue(tickets(11, 10, 80));
        m_f.peer->enqueue(RecordingPeer::Reply::json(QByteArrayLiteral("{}"), 500));
        m_f.peer->enqueue(tickets(21, 1));
        TicketsListModel vm;
        vm.setTicketController(&m_f.root->tickets());
        // A reachedEnd before start sends nothing; pagesAsked begins with "1".
        vm.reachedEnd(); // before the first page: nothing
        vm.start();
        QTRY_VERIFY(!vm.loading());
        QCOMPARE(ids(*vm.tickets()).size(), 10);

        vm.reachedEnd();
        QVERIFY(vm.loadingMore());
        // The second reachedEnd arrives while page 2 is pending and is ignored: page 2 is asked
        // for only once.
        vm.reachedEnd(); // while page 2 is on its way
        QTRY_COMPARE(ids(*vm.tickets()).size(), 20);
        QCOMPARE(vm.page(), 2);
        QCOMPARE(ids(*vm.tickets()).at(10), QStringLiteral("11"));

        // The failure shows site_error and leaves page at 2, so the next reach asks for page 3
        // again.
        vm.reachedEnd(); // page 3 fails: asked again next time
        QTRY_COMPARE(m_f.errors(), QStringList{CatalogFixture::w("site_error")});
        QCOMPARE(vm.page(), 2);
        vm.reachedEnd();
        QTRY_COMPARE(ids(*vm.tickets()).size(), 21);
        QCOMPARE(pagesAsked(*m_f.peer), (QStringList{"1", "2", "3", "3"}));
        QCOMPARE(vm.page(), 3);

        // An empty page is the end: scrolling there again asks for nothing more.
        m_f.peer->enqueue(tickets(1, 0));
        vm.reachedEnd();
        QTRY_VERIFY(!vm.loadingMore());
        vm.reachedEnd();
        m_f.settle();
        QCOMPARE(pagesAsked(*m_f.peer), (QStringList{"1", "2", "3", "3", "4"}));
    }

    void refreshReloadsFromTheFirstPage()
    {
        m_f.peer->enqueue(tickets(1, 10));
        // Page 2 is held back by after(150) so that the refresh overtakes it; the refresh's page 1
        // starts at ticket 5.
        m_f.peer->enqueue(tickets(11, 10, 150)); // overtaken by the refresh
        m_f.peer->enqueue(tickets(5, 10));
        TicketsListModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        vm.reachedEnd();
        QVERIFY(m_f.peer->waitForRequests(2)); // replies are queued in the order requests arrive
        vm.refresh();
        // refreshing is its own flag, separate from loading and loadingMore.
        QVERIFY(vm.refreshing());
        QTRY_VERIFY(!vm.refreshing());
        QCOMPARE(vm.page(), 1);
        QVERIFY(m_f.repliesEnded()); // the overtaken page 2 answers meanwhile
        // The list holds exactly the refreshed ten tickets starting at "5", so the late page 2 was
        // neither appended nor shown; page is back to 1.
        QCOMPARE(ids(*vm.tickets()).first(), QStringLiteral("5"));
        QCOMPARE(ids(*vm.tickets()).size(), 10);
        QCOMPARE(pagesAsked(*m_f.peer), (QStringList{"1", "2", "1"}));
    }

    // A failed first load offers the retry instead of loading for ever; an empty list is loaded.
    void failedFirstLoadOffersARetry_data()
    {
        QTest::addColumn<int>("status"); // 0: connection reset
        QTest::addColumn<QString>("shown");
        QTest::newRow("refused") << 500 << CatalogFixture::w("site_error");
        QTest::newRow("no answer") << 0 << CatalogFixture::w("error_internet");
    }
    void failedFirstLoadOffersARetry()
    {
        QFETCH(int, status);
        // The failure uses the row's status, with 0 meaning a reset as the column says; the state
        // becomes Failed and the first collected error must match shown.
        m_f.fail(QStringLiteral("/tickets"), status);
        TicketsListModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Failed);
        QTEST(m_f.errors().value(0), "shown");
        m_f.peer->route(QStringLiteral("/tickets"), tickets(1, 0));
        // Calling start again retries. An empty page is a successful load: the state is Loaded
        // with zero rows and a non-empty empty text.
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        QCOMPARE(vm.tickets()->count(), 0);
        QVERIFY(!vm.emptyText().isEmpty());
    }

    void openTicketAndNewTicket()
    {
        m_f.peer->route(QStringLiteral("/tickets"), tickets(1, 2));
        TicketsListModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        vm.openTicket(1);
        // Row 5 does not exist among two tickets and pushes nothing; screens shows only
        // TicketScreen followed by the NewTicketScreen pushed by the static newTicket.
        vm.openTicket(5);
        TicketsListModel::newTicket();
        QCOMPARE(Navigator::instance()->screens(), (QStringList{"TicketScreen", "NewTicketScreen"}));
        // The ticket screen receives the row's Ticket as a QVariant under "ticket"; the numeric
        // sender_id 7 arrives as the text "7".
        const QVariant handed = Navigator::instance()->stack().at(0).args.value(QStringLiteral("ticket"));
        QCOMPARE(handed.metaType(), QMetaType::fromType<Ticket>());
        QCOMPARE(handed.value<Ticket>().ticketId, QStringLiteral("2"));
        QCOMPARE(handed.value<Ticket>().senderId, QStringLiteral("7"));
    }

    // Each entry of a page keeps its place, and a field that is missing or of another kind
    // reads as empty text.
    void ticketFieldsAsTheyCome_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QStringList>("shown"); // ticketId, subject, date
        // Text fields pass through, a numeric id reads as "5", a null, object or array reads as
        // empty, and an entry that is no object still takes a row with all fields empty.
        QTest::newRow("texts") << QByteArray(R"({"ticket_id": "5", "subject": "Hi", "date_qustion": "today"})")
                               << QStringList{"5", "Hi", "today"};
        QTest::newRow("id a number") << QByteArray(R"({"ticket_id": 5, "subject": "Hi"})") << QStringList{"5", "Hi", ""};
        QTest::newRow("fields of other kinds") << QByteArray(R"({"ticket_id": null, "subject": {"a": 1}, "date_qustion": [1]})")
                                               << QStringList{"", "", ""};
        QTest::newRow("no object") << QByteArray("17") << QStringList{"", "", ""};
    }
    void ticketFieldsAsTheyCome()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QStringList, shown);
        const Json page = Json::array({Json::parse(entry.toStdString()), {{"ticket_id", "99"}}});
        m_f.peer->route(QStringLiteral("/tickets"), RecordingPeer::Reply::json(Json{{"data", page}}));
        TicketsListModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.start();
        QTRY_COMPARE(vm.state(), ScreenLoad::Loaded);
        const QAbstractItemModel &rows = *vm.tickets();
        QCOMPARE((QStringList{field(rows, 0, "ticketId").toString(), field(rows, 0, "subject").toString(),
                              field(rows, 0, "date").toString()}),
                 shown);
        // The second entry, "99", stays in the second row whatever the first entry holds.
        QCOMPARE(ids(rows), (QStringList{shown.at(0), "99"}));
    }

    void sendGate_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<bool>("priorityShown");
        QTest::addColumn<bool>("complete");
        // An empty department never completes; an unknown department needs no product; "repairs"
        // needs a product; a priority is needed only while it is shown.
        QTest::newRow("no department") << "" << "114" << "Normal" << true << false;
        QTest::newRow("unknown department needs nothing") << "gone" << "" << "Normal" << true << true;
        QTest::newRow("free department, no product") << "sales" << "" << "Normal" << true << true;
        QTest::newRow("product department, no product") << "repairs" << "" << "Normal" << true << false;
        QTest::newRow("product department, product") << "repairs" << "114" << "Normal" << true << true;
        QTest::newRow("priority shown, none chosen") << "sales" << "" << "" << true << false;
        QTest::newRow("priority hidden, none chosen") << "sales" << "" << "" << false << true;
        QTest::newRow("everything") << "repairs" << "114" << "Urgent" << true << true;
    }
    void sendGate()
    {
        QFETCH(QString, department);
        QFETCH(QString, product);
        QFETCH(QString, priority);
        QFETCH(bool, priorityShown);
        // productDepartments picks from the page data the departments that require a product;
        // choicesComplete then judges the choices against that list.
        QTEST(NewTicketModel::choicesComplete(NewTicketModel::productDepartments(kPageData["departments"]), department,
                                              product, priority, priorityShown),
              "complete");
    }

    void sendATicket()
    {
        m_f.fakes.preferences->setValue(QStringLiteral("user_code"), QStringLiteral("u-9"));
        // The reply is held back by after(30) so that isSending can be seen and the second tap
        // arrives while the first send is pending.
        m_f.peer->route(QStringLiteral("/tickets/new"),
                        RecordingPeer::Reply::json(QByteArrayLiteral(R"({"status": "true"})")).after(30));
        // The form is pushed on top of the list. After a send only TicketsList remains, so the
        // form is popped and the ticket controller emits ticketSent once.
        Navigator::instance()->push(Screen::Tickets);
        Navigator::instance()->push(Screen::NewTicket);
        QSignalSpy sentSignal(&m_f.root->tickets(), &TicketController::ticketSent);
        NewTicketModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        QCOMPARE(vm.departments()->count(), 2);
        // As the drop-down reads it: by its role name.
        ValueRows &products = *vm.products();
        // The product value, the JSON number 114, reads as the text "114" through the value role.
        QCOMPARE(field(products, 0, "value"), QVariant(QStringLiteral("114")));
        QVERIFY(vm.priorityShown());
        // A subject of spaces only passes the required check and is sent unchanged.
        vm.setSubject(QStringLiteral("  "));
        vm.setMessage(QStringLiteral("It is broken"));
        // Department 1 is "repairs" and priority 1 is "Urgent"; the sent priority is the label
        // "Urgent", not the value "u".
        vm.chooseDepartment(1);
        vm.chooseProduct(0);
        vm.choosePriority(1);
        vm.send();
        QVERIFY(vm.isSending());
        vm.send(); // a second tap while sending
        // The sent form leaves; the list under it loads again to show the new ticket.
        QTRY_COMPARE(Navigator::instance()->screens(), QStringList{"TicketsList"});
        QCOMPARE(sentSignal.size(), 1);
        const auto sent = m_f.peer->requestsTo(QStringLiteral("/tickets/new"));
        QCOMPARE(sent.size(), 1);
        // The field names are compared in order, so adding or reordering a field breaks this
        // check.
        QCOMPARE(sent[0].fieldNames(),
                 (QStringList{"keyApi", "user_token", "department", "product", "priority", "subject", "content"}));
        QCOMPARE(sent[0].field(QStringLiteral("department")), QStringLiteral("repairs"));
        QCOMPARE(sent[0].field(QStringLiteral("product")), QStringLiteral("114"));
        QCOMPARE(sent[0].field(QStringLiteral("priority")), QStringLiteral("Urgent"));
        QCOMPARE(sent[0].field(QStringLiteral("subject")), QStringLiteral("  "));
        QCOMPARE(sent[0].field(QStringLiteral("content")), QStringLiteral("It is broken"));
    }

    void refusedTicketShowsTheShopsWordAndReenables_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shown");
        // A refusal with a message shows the shop's own text; a 500 shows site_error; a reset
        // shows error_internet. In every case nothing is pushed and isSending clears.
        QTest::newRow("refused with a message") << QByteArray(R"({"status": "false", "message": "No such product"})") << 200
                                                << "No such product";
        QTest::newRow("server error") << QByteArray("{}") << 500 << CatalogFixture::w("site_error");
        QTest::newRow("no answer") << QByteArray() << 0 << CatalogFixture::w("error_internet");
    }
    void refusedTicketShowsTheShopsWordAndReenables()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, shown);
        m_f.peer->route(QStringLiteral("/tickets/new"),
                        status ? RecordingPeer::Reply::json(answer, status) : RecordingPeer::Reply::reset());
        NewTicketModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        vm.setSubject(QStringLiteral("Hi"));
        vm.setMessage(QStringLiteral("Body"));
        // Department 0 is "Sales", which needs no product, and no product is chosen.
        vm.chooseDepartment(0);
        vm.choosePriority(0);
        vm.send();
        QTRY_VERIFY(!vm.isSending());
        QCOMPARE(m_f.errors(), QStringList{shown});
        QCOMPARE(Navigator::instance()->depth(), 0);
    }

    void formChecksSendNothing()
    {
        NewTicketModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        // An empty form sets both field errors, each built as the field word plus the is_required
        // word, and records no snack error.
        vm.send();
        QCOMPARE(vm.subjectError(), QStringLiteral("w:subject w:is_required"));
        QCOMPARE(vm.messageError(), QStringLiteral("w:message w:is_required"));
        QCOMPARE(m_f.errors(), QStringList());
        // Typing takes the "required" line away at once.
        vm.setSubject(QStringLiteral("Hi"));
        QCOMPARE(vm.subjectError(), QString());
        QCOMPARE(vm.messageError(), QStringLiteral("w:message w:is_required"));
        vm.setMessage(QStringLiteral("Body"));
        QCOMPARE(vm.messageError(), QString());
        // "repairs" without a product fails the combined check: the all_fiels_are_required word is
        // shown, the field errors stay clear and no /tickets/new request goes out.
        vm.chooseDepartment(1); // needs a product
        vm.choosePriority(0);
        vm.send();
        QCOMPARE(vm.subjectError(), QString());
        QCOMPARE(m_f.errors(), QStringList{QStringLiteral("w:all_fiels_are_required")});
        QVERIFY(!vm.isSending());
        QCOMPARE(m_f.peer->requestsTo(QStringLiteral("/tickets/new")).size(), 0);
    }

    // A department that needs a product shows the product choice even where the shop hides it.
    void hiddenChoices()
    {
        // Both show flags are off. Choosing "repairs" turns productShown on with a single change
        // signal, and the hidden priority is sent as empty text.
        Json data = kPageData;
        data["show_field_paroduct"] = false;
        data["show_field_priority"] = false;
        m_f.answer(QStringLiteral("/tickets/new/page"), data);
        m_f.peer->route(QStringLiteral("/tickets/new"), RecordingPeer::Reply::json(QByteArrayLiteral(R"({"status": true})")));
        NewTicketModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        QVERIFY(!vm.productShown());
        QVERIFY(!vm.priorityShown());
        QSignalSpy shown(&vm, &NewTicketModel::productShownChanged);
        vm.chooseDepartment(1);
        QVERIFY(vm.productShown());
        QCOMPARE(shown.size(), 1);
        vm.chooseProduct(0);
        vm.setSubject(QStringLiteral("Hi"));
        vm.setMessage(QStringLiteral("Body"));
        vm.send();
        QTRY_COMPARE(Navigator::instance()->screens(), QStringList{"TicketsList"});
        const auto sent = m_f.peer->last();
        QCOMPARE(sent.field(QStringLiteral("product")), QStringLiteral("114"));
        QCOMPARE(sent.field(QStringLiteral("priority")), QString());
    }

    void pageDataFailureOffersARetry()
    {
        // A failed page-data load sets Failed with site_error; a second start, after the answer is
        // restored, fills the priorities.
        m_f.fail(QStringLiteral("/tickets/new/page"), 500);
        NewTicketModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.start();
        QTRY_COMPARE(m_f.errors(), QStringList{CatalogFixture::w("site_error")});
        QCOMPARE(vm.state(), ScreenLoad::Failed);
        m_f.answer(QStringLiteral("/tickets/new/page"), kPageData);
        vm.start();
        QTRY_VERIFY(!vm.loading());
        QCOMPARE(vm.priorities()->count(), 2);
    }

    // Every entry keeps its place, so that a picked index names the entry shown there; a field
    // that is no text reads as its text or as empty, and a missing list as no entry.
    void choicesKeepTheirPlaces()
    {
        // The entries include a bare 7, a null label, an array label and a boolean value; each
        // keeps its row, and there are no products or priorities lists.
        m_f.answer(QStringLiteral("/tickets/new/page"), Json::parse(R"({"departments": [
            {"label": "Sales", "value": "sales"}, 7, {"label": null, "value": 2}, {"label": ["x"], "value": true}]})"));
        NewTicketModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.start();
        QTRY_VERIFY(!vm.loading());
        ValueRows &departments = *vm.departments();
        const auto text = [&departments](int row, const QByteArray &role) {
            return field(departments, row, role).toString();
        };
        QStringList labels;
        QStringList values;
        QStringList chosen;
        for (int row = 0; row < departments.count(); ++row) {
            labels << text(row, "label");
            values << text(row, "value");
            vm.chooseDepartment(row);
            // department() returns the value of the chosen row, so the chosen values equal the
            // shown ones, including "" for the bare 7.
            chosen << vm.department();
        }
        QCOMPARE(labels, (QStringList{"Sales", "", "", ""}));
        QCOMPARE(values, (QStringList{"sales", "", "2", "true"}));
        QCOMPARE(chosen, values);
        QCOMPARE(vm.products()->count(), 0);
        QCOMPARE(vm.priorities()->count(), 0);
    }

    // Whose a reply is: the reply's author against the ticket's sender, each a number or a text.
    void ownOrStaff_data()
    {
        // Ids are compared as text, so the number 7 and the text "7" match; two nulls do not count
        // as the same author.
        QTest::addColumn<QByteArray>("userId");
        QTest::addColumn<QByteArray>("senderId");
        QTest::addColumn<bool>("own");
        QTest::newRow("number, number") << QByteArray("7") << QByteArray("7") << true;
        QTest::newRow("number, text") << QByteArray("7") << QByteArray("\"7\"") << true;
        QTest::newRow("text, number") << QByteArray("\"7\"") << QByteArray("7") << true;
        QTest::newRow("someone else") << QByteArray("1") << QByteArray("7") << false;
        QTest::newRow("no author, no sender") << QByteArray("null") << QByteArray("null") << false;
    }
    void ownOrStaff()
    {
        QFETCH(QByteArray, userId);
        QFETCH(QByteArray, senderId);
        // The ticket has only a sender_id; conversation puts the opening message before the one
        // reply, giving two rows.
        const Ticket ticket = Ticket::read(Json{{"sender_id", Json::parse(senderId.toStdString())}});
        const Json reply = Json::array({{{"text", "r"}, {"user_id", Json::parse(userId.toStdString())}}});
        const std::vector<TicketMessage> rows = conversation(ticket, readTicketReplies(reply));
        QCOMPARE(rows.size(), size_t(2));
        QVERIFY(rows[0].own); // the opening message is always the opener's
        QTEST(rows[1].own, "own");
    }

    void conversationOpensWithTheFirstMessage()
    {
        // start asks for the replies with keyApi, user_token and ticketID in that order. The
        // messages are the ticket's content followed by the replies, and the opening message takes
        // the ticket's name and date.
        TicketScreenModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.setTicket(Ticket::read(kTicket));
        QSignalSpy loaded(&vm, &TicketScreenModel::loaded);
        vm.start();
        QVERIFY(vm.loading());
        QTRY_COMPARE(loaded.size(), 1);
        QVERIFY(!vm.loading());
        QCOMPARE(m_f.peer->last().fieldNames(), (QStringList{"keyApi", "user_token", "ticketID"}));
        QCOMPARE(m_f.peer->last().field(QStringLiteral("ticketID")), QStringLiteral("12"));
        const QAbstractItemModel &messages = *vm.messages();
        QCOMPARE(texts(messages), (QStringList{"Where is it?", "Hello", "Thanks"}));
        QList<bool> own;
        for (int row = 0; row < messages.rowCount(); ++row) {
            own << field(messages, row, "own").toBool();
        }
        QCOMPARE(own, (QList<bool>{true, false, true}));
        QCOMPARE(field(messages, 0, "name").toString(), QStringLiteral("Nika"));
        QCOMPARE(field(messages, 0, "time").toString(), QStringLiteral("Monday"));

        // A refresh reloads and replaces the rows: there are still three after a second loaded
        // signal.
        vm.refresh();
        QTRY_COMPARE(loaded.size(), 2);
        QCOMPARE(texts(*vm.messages()).size(), 3);
    }

    void replyReplacesTheConversation()
    {
        // The reply endpoint answers with the whole conversation, held back by after(30) so that
        // the second sendReply is ignored. On success the reply text clears and the messages take
        // the answer's data.
        m_f.peer->route(QStringLiteral("/ticket/reply"),
                        RecordingPeer::Reply::json(Json{{"status", true}, {"data", replies({"Hello", "Thanks", "Shipped?"})}}).after(30));
        TicketScreenModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.setTicket(Ticket::read(kTicket));
        vm.start();
        QTRY_VERIFY(!vm.loading());
        vm.setReplyText(QStringLiteral("Shipped?"));
        vm.sendReply();
        QVERIFY(vm.isSending());
        vm.sendReply();
        QTRY_VERIFY(!vm.isSending());
        const auto sent = m_f.peer->requestsTo(QStringLiteral("/ticket/reply"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].fieldNames(), (QStringList{"keyApi", "user_token", "user_answer", "tik_id"}));
        QCOMPARE(sent[0].field(QStringLiteral("tik_id")), QStringLiteral("12"));
        QCOMPARE(vm.replyText(), QString());
        QCOMPARE(texts(*vm.messages()).last(), QStringLiteral("Shipped?"));
    }

    void failedReplyKeepsItsText()
    {
        // A failed reply shows site_error and keeps both the typed text and the three messages.
        m_f.fail(QStringLiteral("/ticket/reply"), 500);
        TicketScreenModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.setTicket(Ticket::read(kTicket));
        vm.start();
        QTRY_VERIFY(!vm.loading());
        vm.setReplyText(QStringLiteral("Hello?"));
        vm.sendReply();
        QTRY_VERIFY(!vm.isSending());
        QCOMPARE(m_f.errors(), QStringList{CatalogFixture::w("site_error")});
        QCOMPARE(vm.replyText(), QStringLiteral("Hello?"));
        QCOMPARE(texts(*vm.messages()).size(), 3);
    }

    // An older load answer must not hide the reply just sent.
    void replySentDuringARefresh()
    {
        TicketScreenModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.setTicket(Ticket::read(kTicket));
        vm.start();
        QTRY_VERIFY(!vm.loading());
        // The refresh answer is held back by after(200) and holds only "Hello", while the reply
        // answer comes at once and ends with "Mine"; "Mine" must still be last after both have
        // arrived.
        m_f.peer->route(QStringLiteral("/ticket/replies"),
                        RecordingPeer::Reply::json(Json{{"status", true}, {"data", replies({"Hello"})}}).after(200));
        m_f.peer->route(QStringLiteral("/ticket/reply"),
                        RecordingPeer::Reply::json(Json{{"status", true}, {"data", replies({"Hello", "Thanks", "Mine"})}}));
        vm.refresh();
        vm.setReplyText(QStringLiteral("Mine"));
        vm.sendReply();
        QTRY_VERIFY(!vm.isSending());
        QTRY_VERIFY(!vm.loading());
        QCOMPARE(texts(*vm.messages()).last(), QStringLiteral("Mine"));
    }

    void refreshWaitsForTheReplyOnItsWay()
    {
        TicketScreenModel vm;
        vm.setTicketController(&m_f.root->tickets());
        vm.setTicket(Ticket::read(kTicket));
        vm.start();
        QTRY_VERIFY(!vm.loading());
        // The reply is held back by after(100). The refresh made during the send does not set
        // loading at once; it runs only after the reply lands, giving the path order replies,
        // reply, replies and five messages, the opening one plus four.
        m_f.peer->route(QStringLiteral("/ticket/reply"),
                        RecordingPeer::Reply::json(Json{{"status", true}, {"data", replies({"Hello", "Thanks", "Mine"})}}).after(100));
        m_f.answer(QStringLiteral("/ticket/replies"), replies({"Hello", "Thanks", "Mine", "Staff answer"}));
        vm.setReplyText(QStringLiteral("Mine"));
        vm.sendReply();
        vm.refresh();
        QVERIFY(!vm.loading());
        QTRY_COMPARE(texts(*vm.messages()).size(), 5);
        const QStringList paths = [&] {
            QStringList out;
            for (const auto &r : m_f.peer->requests()) {
                out << r.path;
            }
            return out;
        }();
        QCOMPARE(paths, (QStringList{"/ticket/replies", "/ticket/reply", "/ticket/replies"}));
    }

    void closedMidRequest()
    {
        // Each load endpoint answers "{}" late, so all three models are deleted with a request
        // pending; the late answers must record no error and push no screen.
        for (const char *path : {"/tickets", "/tickets/new/page", "/ticket/replies"}) {
            m_f.peer->route(QString::fromLatin1(path), RecordingPeer::Reply::json(QByteArrayLiteral("{}")).after(100));
        }
        QPointer<TicketsListModel> list = new TicketsListModel;
        list->setTicketController(&m_f.root->tickets());
        QPointer<NewTicketModel> form = new NewTicketModel;
        form->setTicketController(&m_f.root->tickets());
        QPointer<TicketScreenModel> chat = new TicketScreenModel;
        chat->setTicketController(&m_f.root->tickets());
        list->start();
        form->start();
        chat->start();
        QVERIFY(m_f.peer->waitForRequests(3));
        delete list;
        delete form;
        delete chat;
        QVERIFY(m_f.repliesEnded());
        QCOMPARE(m_f.errors(), QStringList());
        QCOMPARE(Navigator::instance()->depth(), 0);
    }

private:
    CatalogFixture m_f;
};

QTEST_MAIN(TestTickets)
#include "tst_tickets.moc"
