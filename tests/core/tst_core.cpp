/*
 * A GUI-less Qt Test suite for the app's core: colour parsing, number checks and grouping, the
 * values Config derives, the AppRoot's wiring of sign-out, the Navigator stack, snackbars, failure
 * messages, connectivity and icon addresses. init installs the fakes, resets the shared app state
 * and builds a fresh AppRoot before each test. Many Config values are computed at their first read
 * and kept until Config::resetDerived, so several tests depend on the order of reads and reset in
 * between. Data-driven tests pair a `_data` slot that adds rows with a slot of the same base name
 * that fetches them.
 */
#include "built_path.h"
#include "controllers/auth_controller.h"
#include "controllers/cart_controller.h"
#include "controllers/categories_controller.h"
#include "controllers/checkout_controller.h"
#include "controllers/home_controller.h"
#include "controllers/myaccount_controller.h"
#include "controllers/ticket_controller.h"
#include "core/config.h"
#include "core/helpers.h"
#include "core/icon_provider.h"
#include "root/app_root.h"
#include "core/navigator.h"
#include "core/snack.h"
#include "fakes.h"
#include "screens/common/show_failure.h"

#include <QCoroTask>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TestCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fakes go in first and the state is reset before the old root is dropped, so the new AppRoot
    // is built on clean state. Resetting the pointer before make_unique means the old and new
    // roots never exist at once.
    void init()
    {
        m_fakes = Fakes::install();
        resetAppState();
        m_root.reset();
        m_root = std::make_unique<AppRoot>();
    }

    void colorRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("argb");
        // Six digits get an opaque alpha: "#1a2b3c" becomes 0xFF1A2B3C. With eight digits the
        // first pair is the alpha, so "801a2b3c" keeps 0x80.
        QTest::newRow("six digits with hash") << "#1a2b3c" << 0xFF1A2B3Cu;
        QTest::newRow("six digits upper, no hash") << "1A2B3C" << 0xFF1A2B3Cu;
        QTest::newRow("eight digits keep alpha") << "801a2b3c" << 0x801A2B3Cu;
        QTest::newRow("six zeros are opaque black") << "#000000" << 0xFF000000u;
        QTest::newRow("eight zeros are opaque black") << "00000000" << 0xFF000000u;
        // Once both hashes are dropped, "#ff#ffff" is the six digits "ffffff", which is opaque
        // white, 0xFFFFFFFF.
        QTest::newRow("hashes anywhere are dropped") << "#ff#ffff" << 0xFFFFFFFFu;
    }
    void colorRule()
    {
        QFETCH(QString, text);
        QFETCH(quint32, argb);
        const auto color = parseColorText(text);
        QVERIFY(color.has_value());
        // rgba() packs the colour as AARRGGBB, the same layout the data rows use.
        QCOMPARE(color->rgba(), argb);
    }

    void colorRuleRefusesNonHex()
    {
        QVERIFY(!parseColorText(QStringLiteral("red")).has_value());
        QVERIFY(!parseColorText(QString()).has_value());
        // colorOr returns the given fallback when the text does not parse.
        QCOMPARE(colorOr(QStringLiteral("zz"), Qt::blue), QColor(Qt::blue));
    }

    void isNumeric_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        // Commas count as thousands separators, but text made only of commas is not a number, and
        // a trailing unit makes the whole text non-numeric.
        QTest::newRow("thousands commas") << "1,250,000" << true;
        QTest::newRow("decimal") << "12.5" << true;
        QTest::newRow("plain integer") << "0" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("word") << "call us" << false;
        QTest::newRow("only commas") << ",," << false;
        QTest::newRow("number with unit") << "12 kg" << false;
    }
    void isNumeric()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        // The global qualifier reaches the free function, which the test slot of the same name
        // would otherwise hide. groupedPrice below is called the same way.
        QCOMPARE(::isNumeric(text), numeric);
    }

    // The checkout's total arrives bare while the prices beside it carry commas.
    void groupedPrice_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // Digits are grouped in threes from the right: 11035000 becomes 11,035,000. Only the
        // integer part is grouped, so ".50" is kept, and the minus sign stays in front.
        QTest::newRow("bare total") << "11035000" << "11,035,000";
        QTest::newRow("exact thousands") << "120000" << "120,000";
        QTest::newRow("three digits") << "950" << "950";
        QTest::newRow("four digits") << "1000" << "1,000";
        QTest::newRow("decimal part kept") << "1234567.50" << "1,234,567.50";
        QTest::newRow("negative") << "-2500" << "-2,500";
        // Text that is already grouped, is not a number, or has a word after its digits comes back
        // unchanged.
        QTest::newRow("already grouped") << "1,250,000" << "1,250,000";
        QTest::newRow("word") << "Free" << "Free";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("digits then a word") << "12000 toman" << "12000 toman";
    }
    void groupedPrice()
    {
        QFETCH(QString, text);
        // QTEST compares the result directly with the row's "shown" column.
        QTEST(::groupedPrice(text), "shown");
    }

    void colorsAreComputedOnce()
    {
        auto *home = &m_root->home();
        home->setColors(Json{{"main_color", "#112233"}, {"sec_color", "445566"}, {"btn_color", "#778899"}});
        // This read fixes main_color at #112233 for the rest of the test.
        QCOMPARE(Config::mainColor(), QColor(0x11, 0x22, 0x33));
        Json changed = home->colors();
        changed["main_color"] = "#ffffff";
        changed["sec_color"] = "#ffffff";
        // Both main and sec change to white, but mainColor was already derived, so it keeps its
        // first value.
        home->setColors(std::move(changed));
        QCOMPARE(Config::mainColor(), QColor(0x11, 0x22, 0x33));
        // Not read before the change: the new value.
        QCOMPARE(Config::secColor(), QColor(Qt::white));
        // btn_color feeds bgButton. The dark and gray colours are fixed values pinned here, not
        // taken from the colours that were set.
        QCOMPARE(Config::bgButton(), QColor(0x77, 0x88, 0x99));
        QCOMPARE(Config::darkColor().rgba(), 0xFF292D32u);
        QCOMPARE(Config::grayColor().rgba(), 0xFF8F949Au);
    }

    void fontFamilyFollowsIsFaAtFirstRead()
    {
        // After the reset a fresh state is Persian, so the first fontFamily read gives IranSans.
        QVERIFY(Config::isFa());
        QCOMPARE(Config::fontFamily(), QStringLiteral("IranSans"));
        Config::setIsFa(false);
        // The font stays derived even after the language changes, but direction follows the flag
        // at once.
        QCOMPARE(Config::fontFamily(), QStringLiteral("IranSans"));
        QCOMPARE(Config::direction(), Qt::LeftToRight);

        // Only after resetDerived does the next read see isFa false and give Nunito.
        Config::resetDerived();
        Config::setIsFa(false);
        QCOMPARE(Config::fontFamily(), QStringLiteral("Nunito"));
    }

    void currencyTextOrImage()
    {
        auto *home = &m_root->home();
        // The word "true" makes the currency an image rather than text.
        home->setWords(Json{{"currency", "true"}});
        QVERIFY(Config::currencyIsImage());
        // currencyIsImage is derived once, so it must be reset before the second word can take
        // effect.
        Config::resetDerived();
        home->setWords(Json{{"currency", "تومان"}});
        QVERIFY(!Config::currencyIsImage());
        QCOMPARE(Config::currencyText(), QStringLiteral("تومان"));
    }

    void basicApiIsServerPlusNamespace()
    {
        // The API root is the server base with a fixed namespace path. Only the lengths of the key
        // and secret are checked, never their contents.
        QCOMPARE(Config::basicApi(), Config::serverBase() + QStringLiteral("/wp-json/zentaro_app"));
        QCOMPARE(Config::apiKey().size(), 32);
        QCOMPARE(Config::checkoutSecret().size(), 16);
    }

    // What the build compiled in is the brand file it was configured with, Persian text intact.
    void configHoldsTheBrandFile()
    {
        // The brand file is found at its path in the build tree, and every Config accessor is
        // compared with its JSON field.
        QFile file(builtPath(ORVANTA_BRAND_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject brand = QJsonDocument::fromJson(file.readAll()).object();
        QCOMPARE(Config::appId(), brand[u"id"].toString());
        QCOMPARE(Config::appNameFa(), brand[u"name"][u"fa"].toString());
        QCOMPARE(Config::appNameEn(), brand[u"name"][u"en"].toString());
        QCOMPARE(Config::urlScheme(), brand[u"url_scheme"].toString());
        QCOMPARE(Config::serverBase(), brand[u"server_base"].toString());
        // QVERIFY is used here rather than QCOMPARE, so a failure does not print the key or the
        // secret into the test log.
        QVERIFY(Config::apiKey() == brand[u"api_key"].toString());
        QVERIFY(Config::checkoutSecret() == brand[u"checkout_secret"].toString());
        QCOMPARE(Config::chatUrl(), brand[u"chat_url"].toString());
        QCOMPARE(Config::appVersion(), brand[u"version"].toString());
        QCOMPARE(Config::fallbackMainColor(), QColor::fromString(brand[u"main_color"].toString()));

        // The language is saved and put back afterwards, so the rest of the test reads with the
        // language it started with. appName follows the flag at once, without a reset.
        const bool fa = Config::isFa();
        Config::setIsFa(false);
        QCOMPARE(Config::appName(), Config::appNameEn());
        Config::setIsFa(true);
        QCOMPARE(Config::appName(), Config::appNameFa());
        Config::setIsFa(fa);

        // Before the shop's colours arrive, the brand's main colour stands in.
        m_root->home().setColors(Json::object());
        // This reset makes mainColor derive again from the now-empty colours. The second reset
        // keeps that fallback from staying cached as the main colour.
        Config::resetDerived();
        QCOMPARE(Config::mainColor(), Config::fallbackMainColor());
        Config::resetDerived();
    }

    // The root hands its one AuthController to every holder of a person's data: a sign-out
    // reaches them all. Fresh roots start from nothing.
    void theRootWiresTheSignOutToEveryHolder()
    {
        // A local root beside m_root shows that a new root starts empty: categories are loading,
        // the height slider is at "120.0" and the cart is empty.
        AppRoot root;
        QVERIFY(root.categories().loading());
        QCOMPARE(root.account().heightSlider(), QStringLiteral("120.0"));
        QCOMPARE(root.cart().itemCount(), 0);
        // The "item" count, 3, is what itemCount reports afterwards.
        root.cart().applyLoad(Json{{"total_cart", "120,000"}, {"item", 3}, {"cart", Json::object()}});
        root.checkout().setTotal(QStringLiteral("120,000"));
        root.account().setLoaded(true);
        QCOMPARE(root.cart().itemCount(), 3);
        // One signOut on the shared AuthController empties the cart, sets the checkout total back
        // to "0" and clears the account's loaded flag.
        root.auth().signOut();
        QCOMPARE(root.cart().itemCount(), 0);
        QCOMPARE(root.checkout().total(), QStringLiteral("0"));
        QVERIFY(!root.account().loaded());
        // A second root gets its own AuthController and an empty cart, untouched by the first
        // root's data.
        AppRoot next;
        QCOMPARE(next.cart().itemCount(), 0);
        QVERIFY(&next.auth() != &root.auth());
    }

    void showAddToCart_data()
    {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("shown");
        // An empty restriction shows the button to everyone. A named role hides it from guests and
        // from users who hold that role, but not from users with other roles.
        QTest::newRow("no restriction, guest") << R"({"restrict_role_shop":""})" << "{}" << true;
        QTest::newRow("no restriction, user") << R"({"restrict_role_shop":""})" << R"({"role":["wholesale"]})" << true;
        QTest::newRow("restricted, guest") << R"({"restrict_role_shop":"wholesale"})" << "{}" << false;
        QTest::newRow("restricted, other role") << R"({"restrict_role_shop":"wholesale"})" << R"({"role":["customer"]})" << true;
        QTest::newRow("restricted, that role") << R"({"restrict_role_shop":"wholesale"})" << R"({"role":["customer","wholesale"]})" << false;
        // Settings with no restriction entry hide the button from a guest, the same as a
        // restriction.
        QTest::newRow("entry missing, guest") << "{}" << "{}" << false;
    }
    void showAddToCart()
    {
        QFETCH(QString, settings);
        QFETCH(QString, user);
        QFETCH(bool, shown);
        // Both settings and user must be set before showAddToCart is read, because it combines the
        // two.
        m_root->home().setSettings(Json::parse(settings.toStdString()));
        m_root->auth().setUser(Json::parse(user.toStdString()));
        QCOMPARE(m_root->home().showAddToCart(), shown);
    }

    void navigationOperations()
    {
        auto *nav = Navigator::instance();
        // replace swaps the top screen, so the Splash pushed first does not stay under Home.
        nav->push(Screen::Splash);
        nav->replace(Screen::Home);
        QCOMPARE(nav->screens(), QStringList{QStringLiteral("HomeScreen")});
        nav->push(Screen::Product, {{QStringLiteral("id"), 15}});
        nav->pushPlatform(Screen::SubCategory, {{QStringLiteral("id"), QStringLiteral("7")}});
        QCOMPARE(nav->stack().last().transition, Navigator::Platform);
        // A plain push uses the Fade transition and pushPlatform uses Platform. Each entry keeps
        // its own arguments, such as id 15 on the Product entry.
        QCOMPARE(nav->stack().at(1).transition, Navigator::Fade);
        QCOMPARE(nav->stack().at(1).args.value(QStringLiteral("id")).toInt(), 15);
        // back pops only the top entry, SubCategory, and leaves Home and Product.
        nav->back();
        QCOMPARE(nav->screens(), (QStringList{QStringLiteral("HomeScreen"), QStringLiteral("Product")}));
        nav->push(Screen::Search);
        // clearAndPushHome drops everything, Search included, and leaves a single Home entry.
        nav->clearAndPushHome();
        QCOMPARE(nav->screens(), QStringList{QStringLiteral("HomeScreen")});
        // Back on the fresh home screen does not return to the screens before it.
        nav->back();
        QCOMPARE(nav->screens(), QStringList{QStringLiteral("HomeScreen")});
    }

    void snackbars()
    {
        m_root->home().setWords(Json{{"error_text", "Error"}, {"error_internet", "Offline"}});
        // An error snack takes its title from the word "error_text" and its body from the message.
        // A success snack uses the message as its title and has an empty body.
        errorSnack(QStringLiteral("Bad code"));
        successSnack(QStringLiteral("Saved"));
        errorSnackInternet();
        transportFailureSnack();
        const auto &h = Snack::instance()->history();
        // The count of four needs the history to be empty when the test starts. The internet error
        // keeps its built-in Persian title even though words are set, while the transport failure
        // takes its body from "error_internet".
        QCOMPARE(h.size(), 4);
        QCOMPARE(h[0].kind, Snack::Error);
        QCOMPARE(h[0].title, QStringLiteral("Error"));
        QCOMPARE(h[0].body, QStringLiteral("Bad code"));
        QCOMPARE(h[1].kind, Snack::Success);
        QCOMPARE(h[1].title, QStringLiteral("Saved"));
        QVERIFY(h[1].body.isEmpty());
        QCOMPARE(h[2].title, QStringLiteral("خطا"));
        QCOMPARE(h[3].body, QStringLiteral("Offline"));
    }

    void transportFailureBeforeWordsUsesBuiltInSnack()
    {
        // No words have been set in this test, so the transport failure falls back to the built-in
        // Persian title.
        transportFailureSnack();
        QCOMPARE(Snack::instance()->history().last().title, QStringLiteral("خطا"));
    }

    // Nothing was sent, and going online would not help: the snackbar says why.
    void plainHttpShopIsNamedNotOffline()
    {
        // showFailure returns true for both errors. Only the Insecure kind's message mentions
        // https; a plain connection failure does not.
        QVERIFY(showFailure(Result(TransportError{TransportError::Insecure, {}, {}})));
        QVERIFY(Snack::instance()->history().last().body.contains(QLatin1String("https")));
        QVERIFY(showFailure(Result(TransportError{TransportError::Connection, {}, {}})));
        QVERIFY(!Snack::instance()->history().last().body.contains(QLatin1String("https")));
    }

    void missingWordIsEmpty()
    {
        m_root->home().setWords(Json{{"cart", 5}});
        // An unknown key gives an empty string. A number in the words comes back as its text, so 5
        // becomes "5".
        QCOMPARE(word(QStringLiteral("nope")), QString());
        QCOMPARE(word(QStringLiteral("cart")), QStringLiteral("5"));
    }

    void connectivityAsksThePlatform()
    {
        m_fakes.reachability->reachable = false;
        // waitFor runs the coroutine to its end. Each call asks the fake reachability once, so two
        // calls make the count 2.
        QVERIFY(!QCoro::waitFor(isInternetConnected()));
        m_fakes.reachability->reachable = true;
        QVERIFY(QCoro::waitFor(isInternetConnected()));
        QCOMPARE(m_fakes.reachability->asked, 2);
    }

    // The address QML builds is one the provider reads back: the icon drawn in that colour.
    void iconAddressesDrawInTheirColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("url");
        QTest::newRow("outline") << "copy" << false << QColor(0x11, 0x22, 0x33) << "image://icon/regular/copy/#112233";
        QTest::newRow("bold") << "house" << true << QColor(0xc0, 0x10, 0x20) << "image://icon/fill/house/#c01020";
        // A colour that is not opaque is written with its alpha first, as #AARRGGBB.
        QTest::newRow("translucent") << "globe" << false << QColor(0, 0x80, 0, 0x40)
                                     << "image://icon/regular/globe/#40008000";
        // An empty name gives an empty address, and the test stops there without drawing anything.
        QTest::newRow("no name") << "" << false << QColor(Qt::black) << "";
    }
    void iconAddressesDrawInTheirColour()
    {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        QFETCH(QColor, color);
        QFETCH(QString, url);
        QCOMPARE(IconSource::url(name, bold, color), url);
        if (url.isEmpty()) {
            return;
        }
        IconProvider provider;
        QSize size;
        const QImage image = provider.requestImage(url.mid(QStringLiteral("image://icon/").size()), &size, QSize(32, 32));
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 255) {
                    ++inked;
                    // Every fully opaque pixel must match the colour's RGB. The mask drops the
                    // alpha byte before comparing.
                    QCOMPARE(pixel.rgb() & 0xffffff, color.rgb() & 0xffffff);
                }
            }
        }
        // At least one opaque pixel is required, so a blank image cannot pass.
        QVERIFY(inked > 0);
    }

private:
    std::unique_ptr<AppRoot> m_root;
    // These are the fakes installed for the current test. Tests set and read the reachability fake
    // through this member.
    Fakes m_fakes{};
};

// This main builds a QCoreApplication and runs every private slot in TestCore.
QTEST_GUILESS_MAIN(TestCore)
#include "tst_core.moc"
