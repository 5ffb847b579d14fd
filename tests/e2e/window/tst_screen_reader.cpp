#include "app_session.h"
#include "built_path.h"
#include "checkout_path.h"
#include "controllers/home_controller.h"
#include "core/app_entry.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "fakes.h"
#include "item_tree.h"
#include "models/link_target.h"
#include "models/product_list_model.h"
#include "root/app_root.h"
#include "screens/home/side_menu.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// What a screen reader reads, taken from the desktop's accessibility bus (AT-SPI) by a client
// in another process, on the main screens in both languages: every control has a name, no
// name is markup, no label inside a control says its name again, and nothing behind an open
// menu or dialog shows. Every offending node is named with its screen.
class TestScreenReader : public QObject
{
    Q_OBJECT

public:
    struct Node
    {
        int parent = -1;
        QString role;
        QString name;
        QString description;
        QStringList states;
        QStringList actions;
        QRect box;
    };

private:
    Fakes m_fakes{};
    AppSession m_app;
    QString m_lang;
    QStringList m_offences;
    QStringList m_seen;

    QQuickWindow *window() const { return m_app.window(); }

    // The tree as the bus gives it now. The reader runs in its own process: this one answers its
    // questions from the event loop, which must keep turning meanwhile.
    static QList<Node> readTree(QString &error)
    {
        QProcess reader;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&reader, &QProcess::finished, &loop, &QEventLoop::quit);
        connect(&reader, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {builtPath(ATSPI_TREE_SCRIPT), QString::number(QCoreApplication::applicationPid()), QStringLiteral("120")});
        limit.start(300000);
        loop.exec();
        if (reader.state() != QProcess::NotRunning) {
            reader.kill();
            reader.waitForFinished();
            error = QStringLiteral("the tree reader did not finish");
            return {};
        }
        if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
            error = QStringLiteral("the tree reader failed: ") + QString::fromUtf8(reader.readAllStandardError());
            return {};
        }
        QList<Node> nodes;
        const QJsonArray all = QJsonDocument::fromJson(reader.readAllStandardOutput()).array();
        for (const QJsonValue &v : all) {
            const QJsonObject o = v.toObject();
            Node n;
            n.parent = o.value(QLatin1String("parent")).toInt(-1);
            n.role = o.value(QLatin1String("role")).toString();
            n.name = o.value(QLatin1String("name")).toString();
            n.description = o.value(QLatin1String("description")).toString();
            for (const QJsonValue &s : o.value(QLatin1String("states")).toArray()) {
                n.states << s.toString();
            }
            for (const QJsonValue &s : o.value(QLatin1String("actions")).toArray()) {
                n.actions << s.toString();
            }
            const QJsonArray b = o.value(QLatin1String("box")).toArray();
            if (b.size() == 4) {
                n.box = QRect(b[0].toInt(), b[1].toInt(), b[2].toInt(), b[3].toInt());
            }
            nodes << n;
        }
        if (nodes.isEmpty()) {
            error = QStringLiteral("the bus showed no node of the app");
        }
        return nodes;
    }

public:
    static bool showing(const Node &n) { return n.states.contains(QLatin1String("showing")); }

    static bool actionable(const Node &n)
    {
        static const QStringList roles{QStringLiteral("push button"), QStringLiteral("toggle button"),
                                       QStringLiteral("check box"),   QStringLiteral("radio button"),
                                       QStringLiteral("link"),        QStringLiteral("menu item"),
                                       QStringLiteral("page tab"),    QStringLiteral("entry"),
                                       QStringLiteral("password text"), QStringLiteral("combo box"),
                                       QStringLiteral("slider"),      QStringLiteral("spin button"),
                                       QStringLiteral("list item")};
        return roles.contains(n.role) || (n.role == QLatin1String("text") && n.states.contains(QLatin1String("editable")))
            || n.actions.contains(QLatin1String("Press"), Qt::CaseInsensitive)
            || n.actions.contains(QLatin1String("Toggle"), Qt::CaseInsensitive);
    }

    // Where a node sits: the names of the nodes above it, nearest last.
    static QString where(const QList<Node> &nodes, int i)
    {
        QStringList path;
        for (int p = nodes[i].parent; p >= 0; p = nodes[p].parent) {
            if (!nodes[p].name.isEmpty()) {
                path.prepend(nodes[p].name);
            }
        }
        return path.join(QLatin1String(" > "));
    }

    static bool within(const QList<Node> &nodes, int i, int ancestor)
    {
        for (int p = nodes[i].parent; p >= 0; p = nodes[p].parent) {
            if (p == ancestor) {
                return true;
            }
        }
        return false;
    }

    // What a screen reader would get wrong on this tree; `screen` names where it was taken.
    static QStringList offences(const QList<Node> &nodes, const QString &screen)
    {
        static const QRegularExpression markup(QStringLiteral("<\\s*/?\\s*[a-zA-Z][^>]*>|&(#\\d+|#x[0-9a-fA-F]+|[a-zA-Z]+);"));
        static const QStringList covers{QStringLiteral("dialog"), QStringLiteral("alert")};
        QStringList out;
        const auto report = [&](int i, const QString &what) {
            out << QStringLiteral("%1: %2 \"%3\" (in %4): %5")
                       .arg(screen, nodes[i].role, nodes[i].name, where(nodes, i), what);
        };

        // The open menus and dialogs: only what is inside one of them may show.
        QList<int> open;
        for (int i = 0; i < nodes.size(); ++i) {
            if (showing(nodes[i]) && nodes[i].role == QLatin1String("dialog")) {
                open << i;
            }
        }

        // The window: what a screen reader is told lies outside it is not where it is drawn.
        QRect frame;
        for (const Node &n : nodes) {
            if (n.parent < 0 && showing(n)) {
                frame = n.box.marginsAdded(QMargins(4, 4, 4, 4));
            }
        }

        for (int i = 0; i < nodes.size(); ++i) {
            const Node &n = nodes[i];
            if (!showing(n)) {
                continue;
            }
            if (actionable(n) && (n.box.isEmpty() || (!frame.isEmpty() && !frame.intersects(n.box)))) {
                report(i, QStringLiteral("reported at %1,%2 %3x%4, not where the window draws it")
                              .arg(n.box.x()).arg(n.box.y()).arg(n.box.width()).arg(n.box.height()));
            }
            if (markup.match(n.name).hasMatch()) {
                report(i, QStringLiteral("the name is markup"));
            }
            // Qt Quick blanks every password field's name; its description is what is read.
            const bool passwordNamed = n.role == QLatin1String("password text") && !n.description.trimmed().isEmpty();
            if (actionable(n) && n.name.trimmed().isEmpty() && !passwordNamed) {
                report(i, QStringLiteral("a control without a name"));
            }
            if (!open.isEmpty() && !open.contains(i) && !covers.contains(n.role)
                && std::none_of(open.begin(), open.end(), [&](int d) { return within(nodes, i, d) || within(nodes, d, i); })
                && (actionable(n) || !n.name.isEmpty())) {
                bool inAlert = false;
                for (int p = n.parent; p >= 0 && !inAlert; p = nodes[p].parent) {
                    inAlert = nodes[p].role == QLatin1String("alert");
                }
                if (!inAlert) {
                    report(i, QStringLiteral("shows behind an open menu or dialog"));
                }
            }
            // A label inside a control, in the tree or on the screen, that says what the control
            // already says: read twice.
            if (!actionable(n) && !n.name.trimmed().isEmpty()) {
                for (int c = 0; c < nodes.size(); ++c) {
                    const Node &control = nodes[c];
                    const bool inside = within(nodes, i, c)
                        || (!n.box.isEmpty() && control.box.contains(n.box.center()) && showing(control));
                    if (c != i && inside && actionable(control) && control.name.contains(n.name.trimmed())) {
                        report(i, QStringLiteral("repeats the name of the control it sits in (%1 \"%2\")")
                                      .arg(control.role, control.name));
                        break;
                    }
                }
            }
        }
        return out;
    }

private:
    // Reads the tree and keeps what it gets wrong.
    void check(const QString &screen)
    {
        const QString label = screen + QStringLiteral(" [") + m_lang + QLatin1Char(']');
        QString error;
        QList<Node> nodes;
        int named = 0;
        // On a loaded machine the bus can lag behind a screen that has just settled: read again
        // a few times before calling a thin tree a fault.
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (attempt > 0) {
                QTest::qWait(1500);
            }
            error.clear();
            nodes = readTree(error);
            if (!error.isEmpty()) {
                m_offences << label + QStringLiteral(": ") + error;
                return;
            }
            named = 0;
            for (const Node &n : nodes) {
                named += showing(n) && actionable(n) && !n.name.isEmpty();
            }
            if (named >= 3) {
                break;
            }
        }
        // A tree without named controls would pass every rule: it was not read right.
        if (named < 3) {
            m_offences << label + QStringLiteral(": only %1 named controls on the bus").arg(named);
        }
        m_offences << offences(nodes, label);
        m_seen << label;
        if (qEnvironmentVariableIsSet("ORVANTA_A11Y_DUMP")) {
            for (int i = 0; i < nodes.size(); ++i) {
                int depth = 0;
                for (int p = nodes[i].parent; p >= 0; p = nodes[p].parent) {
                    ++depth;
                }
                qInfo().noquote() << label << QString(depth * 2, QLatin1Char(' ')) + nodes[i].role << nodes[i].name
                                  << nodes[i].states.join(QLatin1Char(',')) << nodes[i].actions.join(QLatin1Char(','))
                                  << nodes[i].box;
            }
        }
    }

    // The screen on top, its stack at rest, and the view model `model` (if any) done loading.
    bool settle(const char *screen, const char *model = nullptr)
    {
        QObject *vm = nullptr;
        const bool ok = QTest::qWaitFor([&] {
            QQuickItem *s = screenStack(window());
            const QStringList screens = Navigator::instance()->screens();
            if (screens.value(screens.size() - 1) != QLatin1String(screen) || !s || s->property("busy").toBool()) {
                return false;
            }
            if (!model) {
                return true;
            }
            vm = topModel(window(), model);
            if (!vm) {
                return false;
            }
            const QVariant state = vm->property("state");
            if (state.isValid()) {
                return state.toInt() == 2; // Loaded
            }
            return !vm->property("loading").toBool() && !vm->property("busy").toBool();
        }, 20000);
        if (!ok) {
            m_offences << QStringLiteral("%1 [%2]: never settled (%3)").arg(QLatin1String(screen), m_lang,
                                                                          Navigator::instance()->screens().join(QLatin1Char(' ')));
        }
        // Pictures and late bindings land within a few frames.
        QTest::qWait(500);
        return ok;
    }

    QObject *drawer() const
    {
        for (QObject *o : window()->findChildren<QObject *>()) {
            if (o->inherits("QQuickDrawer")) {
                return o;
            }
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        orvanta::loadFonts();
    }
    void cleanup()
    {
        m_app.close();
    }

    void mainScreens_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("Persian") << "fa";
        QTest::newRow("English") << "en";
    }
    void mainScreens()
    {
        QFETCH(QString, lang);
        m_lang = lang;
        m_offences.clear();
        m_seen.clear();
        m_fakes = Fakes::install();
        resetAppState();
        QVERIFY(m_app.open(builtPath(ORVANTA_SHOP_BIN), lang));
        Navigator *nav = Navigator::instance();
        auto *home = &m_app.root().home();

        settle("HomeScreen");
        check(QStringLiteral("home"));

        // The side menu out over the home screen.
        m_app.root().sideMenu().requestOpen();
        QObject *menu = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (menu = drawer()) && menu->property("position").toReal() >= 1.0; }, 15000));
        QTest::qWait(300);
        check(QStringLiteral("side menu"));
        m_app.root().sideMenu().takeBack();
        QVERIFY(QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, 15000));

        home->setTab(HomeController::Tab::Categories);
        QTest::qWait(300);
        settle("HomeScreen");
        QTest::qWait(1500);
        check(QStringLiteral("categories"));
        home->setTab(HomeController::Tab::Home);

        nav->push(Screen::SubCategory, {{QStringLiteral("id"), QStringLiteral("10")}});
        if (settle("SubCategory", "subCategoryModel")) {
            check(QStringLiteral("listing"));
        }
        QObject *listing = topModel(window(), "subCategoryModel");
        QVERIFY(listing);
        auto *products = listing->property("products").value<ProductListModel *>();
        QVERIFY(products && products->count() > 0);
        Links::openProduct(products->at(0).productId);
        if (settle("Product", "productPage")) {
            check(QStringLiteral("product"));
        }

        nav->clearAndPushHome();
        nav->push(Screen::Auth);
        settle("AuthScreen");
        check(QStringLiteral("sign-in"));
        auto *field = qobject_cast<QQuickItem *>(findInItemTree(window()->contentItem(), QStringLiteral("identifierField")));
        auto *go = qobject_cast<QQuickItem *>(findInItemTree(window()->contentItem(), QStringLiteral("signInButton")));
        QVERIFY(field && go);
        field->setProperty("text", QStringLiteral("09120000000"));
        QVERIFY(QTest::qWaitFor([&] { return go->isEnabled(); }, 10000));
        QMetaObject::invokeMethod(go, "clicked");
        settle("PasswordScreen");
        check(QStringLiteral("password"));
        QVERIFY(m_app.signIn(m_fakes));
        home->setTab(HomeController::Tab::Account);
        nav->clearAndPushHome();
        settle("HomeScreen", "profileModel");
        check(QStringLiteral("account"));

        // Through the cart to the checkout, read at each step.
        QObject *cart = fillCart(m_app.root(), window());
        QVERIFY(cart);
        QTest::qWait(500);
        check(QStringLiteral("cart"));
        QMetaObject::invokeMethod(cart, "continueCheckout");
        settle("CheckoutFormScreen", "checkoutFormModel");
        check(QStringLiteral("checkout form"));
        QVERIFY(formToCheckoutScreen(window()));
        settle("CheckoutScreen", "checkoutScreenModel");
        // With the coupon's code field out.
        QObject *checkout = topModel(window(), "checkoutScreenModel");
        QVERIFY(checkout);
        QMetaObject::invokeMethod(checkout, "setCouponOn", Q_ARG(bool, true));
        QVERIFY(QTest::qWaitFor([checkout] { return checkout->property("couponOn").toBool(); }, 10000));
        QTest::qWait(500);
        check(QStringLiteral("checkout"));
        // The shipping screen, once more from the checkout.
        nav->back();
        settle("Shipping", "shippingModel");
        check(QStringLiteral("shipping"));

        nav->clearAndPush(Screen::Tickets);
        settle("TicketsList", "ticketsModel");
        QObject *tickets = topModel(window(), "ticketsModel");
        QVERIFY(tickets && tickets->property("tickets").value<QObject *>()->property("count").toInt() > 0);
        QMetaObject::invokeMethod(tickets, "openTicket", Q_ARG(int, 0));
        settle("TicketScreen", "ticketModel");
        check(QStringLiteral("ticket"));

        // A snackbar reaches the tree as an alert while it shows.
        // On a loaded machine reading the tree can outlast the snackbar, so it is shown anew
        // for each of up to three reads.
        const QString message = QStringLiteral("Saved for later");
        QString error;
        bool alerted = false;
        for (int attempt = 0; attempt < 3 && !alerted; ++attempt) {
            successSnack(message);
            QTest::qWait(500);
            const QList<Node> withSnack = readTree(error);
            alerted = std::any_of(withSnack.begin(), withSnack.end(), [&](const Node &n) {
                return n.role == QLatin1String("alert") && showing(n) && n.name == message;
            });
        }
        if (!alerted) {
            m_offences << QStringLiteral("snackbar [%1]: no alert \"%2\" on the bus %3").arg(m_lang, message, error);
        }

        for (const QString &o : std::as_const(m_offences)) {
            qWarning().noquote() << o;
        }
        QVERIFY2(m_offences.isEmpty(), qPrintable(QStringLiteral("%1 offences, listed above").arg(m_offences.size())));
        QCOMPARE(m_seen.size(), 13);
    }
};

QTEST_MAIN(TestScreenReader)
#include "tst_screen_reader.moc"
