/*
 * Unit tests for the desktop launcher. They cover how arguments become launch options and a deep
 * link, the rule that --shop accepts only a local host, the plugin registration order, and the
 * preferences file and its permissions. They also cover moving the user token into a keychain and
 * falling back when the keychain fails, the time limit on keychain jobs, the connectivity check's
 * traffic, taking over an earlier build's data, and keeping each brand's storage separate.
 * MemorySecrets plays the keychain through a hash and an optional failure flag, both owned by the
 * test, so a test can inspect the store or switch failures on.
 */
#include "app_delegate.h"
#include "plugins/bounded_wait.h"
#include "plugins/desktop_preferences.h"
#include "plugins/earlier_data.h"
#include "single_instance.h"
#include "core/brand_identity.h"
#include "core/config.h"
#include "core/helpers.h"
#include "platform/platform.h"
#include "recording_peer.h"

#include <QCoroTask>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QNetworkInformation>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <sys/stat.h>

namespace {
// Stands in for a keychain service in tests.
class MemorySecrets : public SecretStore
{
public:
    // Holds pointers rather than copies, so the test sees every change and can flip the flag
    // later; both must outlive this object, and a null flag means writes never fail.
    explicit MemorySecrets(QHash<QString, QString> *store, bool *failing = nullptr)
        : m_store(store)
        , m_failing(failing)
    {
    }
    std::optional<QString> read(const QString &key) override
    {
        // A missing key yields nullopt, which keeps "no entry" apart from an entry that holds an
        // empty string.
        if (!m_store->contains(key)) {
            return std::nullopt;
        }
        return m_store->value(key);
    }
    bool write(const QString &key, const QString &value) override
    {
        // Only writes fail; read and remove keep working, so a refusing store can still be read
        // and emptied.
        if (m_failing && *m_failing) {
            return false;
        }
        m_store->insert(key, value);
        return true;
    }
    void remove(const QString &key) override { m_store->remove(key); }

private:
    QHash<QString, QString> *m_store;
    bool *m_failing;
};

unsigned modeOf(const QString &path)
{
    struct stat st {};
    // Keeps only the permission bits, dropping the file-type bits, so a regular file created 0600
    // compares equal to 0600u; a failed stat yields 0, which matches no expected mode.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? unsigned(st.st_mode & 0777) : 0u;
}

QByteArray fileText(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty, so the contains() checks made on it simply
    // fail.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void launchOptionsFromArguments()
    {
        const auto options = launchOptionsFrom({QStringLiteral("orvanta"), QStringLiteral("--deep-link=orvanta://product/15"),
                                                QStringLiteral("--verbose"), QStringLiteral("stray")});
        // Exactly two options: neither the program name nor the bare "stray" adds an entry.
        QCOMPARE(options.size(), 2);
        QCOMPARE(options.value(QStringLiteral("deep-link")).toString(), QStringLiteral("orvanta://product/15"));
        QCOMPARE(options.value(QStringLiteral("verbose")).toBool(), true);
        QCOMPARE(launchLink(options), QUrl(QStringLiteral("orvanta://product/15")));

        // "orvanta URL", as the desktop entry starts it: the first address is the link.
        const auto opened = launchOptionsFrom({QStringLiteral("orvanta"), QStringLiteral("orvanta://post/7"),
                                               QStringLiteral("orvanta://page/2")});
        QCOMPARE(launchLink(opened), QUrl(QStringLiteral("orvanta://post/7")));
        // A bare argument that is not an address gives no link.
        QVERIFY(launchLink(launchOptionsFrom({QStringLiteral("orvanta"), QStringLiteral("stray")})).isEmpty());
    }

    // "--shop=SITE" reaches a shop on this machine and nothing else: the key and a shopper's
    // token go wherever the API base points.
    void shopOptionTakesOnlyThisMachine()
    {
        // Strips the server base off the configured API address, leaving its path; an accepted
        // base is expected to come back with this path appended.
        const QString api = Config::basicApi().mid(Config::serverBase().size());
        QVERIFY(api.startsWith(QLatin1Char('/')));
        QCOMPARE(shopApiOf(QStringLiteral("http://127.0.0.1:8781")), QStringLiteral("http://127.0.0.1:8781") + api);
        // A trailing slash on the base must not double up before the path.
        QCOMPARE(shopApiOf(QStringLiteral("http://localhost:8781/")), QStringLiteral("http://localhost:8781") + api);
        QCOMPARE(shopApiOf(QStringLiteral("https://[::1]:9443")), QStringLiteral("https://[::1]:9443") + api);
        for (const char *refused : {"https://shop.example.com", "http://10.0.0.2:8780", "http://127.0.0.1.example.com",
                                    "http://user@127.0.0.1:8780", "http://127.0.0.1:8780/elsewhere",
                                    "http://127.0.0.1:8780?x=1", "ftp://127.0.0.1", "127.0.0.1:8780", ""}) {
            QVERIFY2(shopApiOf(QString::fromLatin1(refused)).isEmpty(), refused);
        }
    }

    void pluginsRegisterInTheirOrder()
    {
        QStringList keys;
        for (const auto &p : desktopPlugins()) {
            keys << p.key;
        }
        // The lists are compared element by element, so changing the order in desktopPlugins fails
        // the test even when the keys stay the same.
        QCOMPARE(keys, (QStringList{QStringLiteral("file_picker"), QStringLiteral("package_info"), QStringLiteral("share"),
                                    QStringLiteral("shared_preferences"), QStringLiteral("sms_autofill"),
                                    QStringLiteral("url_launcher"), QStringLiteral("webview"),
                                    QStringLiteral("system_chrome"), QStringLiteral("reachability")}));
    }

    void preferencesFileIsOwnerOnly()
    {
        QTemporaryDir tmp;
        const QString dir = tmp.filePath(QStringLiteral("data"));
        // With no secret store, every key, the token included, goes to the file.
        auto prefs = DesktopPreferences::open(dir, nullptr);
        prefs->setValue(QStringLiteral("token_device"), QStringLiteral("value"));
        prefs->setValue(QStringLiteral("user_code"), QStringLiteral("secret-token"));
        QCOMPARE(modeOf(prefs->filePath()), 0600u);
        // The folder must be 0700 and the file 0600, so only the owner can reach the token.
        QCOMPARE(modeOf(dir), 0700u);

        // A second open of the same folder must read what the first wrote, so setValue has to
        // reach the disk immediately.
        auto reopened = DesktopPreferences::open(dir, nullptr);
        QCOMPARE(reopened->value(QStringLiteral("user_code")).value_or(QString()), QStringLiteral("secret-token"));
        reopened->remove(QStringLiteral("user_code"));
        // A fresh open after remove shows the removal was saved, not just dropped from memory.
        QVERIFY(!DesktopPreferences::open(dir, nullptr)->value(QStringLiteral("user_code")).has_value());
    }

    void userTokenLivesInTheKeychainWhenOneRuns()
    {
        QTemporaryDir tmp;
        QHash<QString, QString> keychain;
        auto prefs = DesktopPreferences::open(tmp.path(), std::make_unique<MemorySecrets>(&keychain));
        prefs->setValue(QStringLiteral("token_device"), QStringLiteral("value"));
        prefs->setValue(QStringLiteral("user_code"), QStringLiteral("secret-token"));
        QCOMPARE(keychain.value(QStringLiteral("user_code")), QStringLiteral("secret-token"));
        // With a store in place, "user_code" goes only to the keychain while the other keys stay
        // in the file.
        QVERIFY(!fileText(prefs->filePath()).contains("secret-token"));
        QVERIFY(fileText(prefs->filePath()).contains("token_device"));

        auto reopened = DesktopPreferences::open(tmp.path(), std::make_unique<MemorySecrets>(&keychain));
        QCOMPARE(reopened->value(QStringLiteral("user_code")).value_or(QString()), QStringLiteral("secret-token"));
        reopened->remove(QStringLiteral("user_code"));
        // Removing the key must also delete it from the keychain, which held nothing else.
        QVERIFY(keychain.isEmpty());
    }

    void tokenFromTheFileMovesIntoTheKeychain()
    {
        QTemporaryDir tmp;
        // Written with no store, so the token sits in the file until a later open that has a store
        // moves it.
        DesktopPreferences::open(tmp.path(), nullptr)->setValue(QStringLiteral("user_code"), QStringLiteral("old-token"));
        QHash<QString, QString> keychain;
        auto prefs = DesktopPreferences::open(tmp.path(), std::make_unique<MemorySecrets>(&keychain));
        QCOMPARE(keychain.value(QStringLiteral("user_code")), QStringLiteral("old-token"));
        QVERIFY(!fileText(prefs->filePath()).contains("old-token"));
    }

    // A keychain call that does not answer in time failed: before, it counted as a success
    // with an empty token.
    void aJobThatRunsOutOfTimeFailed_data()
    {
        // The job's timer interval is set against the fixed 200 ms wait below.
        QTest::addColumn<int>("jobMs");
        QTest::addColumn<bool>("finished");
        QTest::newRow("answers at once") << 0 << true;
        QTest::newRow("answers within the wait") << 20 << true;
        QTest::newRow("never answers in time") << 5000 << false;
    }
    void aJobThatRunsOutOfTimeFailed()
    {
        QFETCH(int, jobMs);
        QFETCH(bool, finished);
        QTimer job;
        job.setSingleShot(true);
        job.setInterval(jobMs);
        // The job is started from inside the call through the lambda; with a 200 ms limit, the 0
        // and 20 ms timers fire in time and the 5000 ms one does not.
        QCOMPARE(finishedWithin(job, &QTimer::timeout, 200, [&] { job.start(); }), finished);
    }

    void failingKeychainFallsBackToTheFile()
    {
        QTemporaryDir tmp;
        QHash<QString, QString> keychain;
        // The flag stays true, so every write to the keychain fails and the value must land in the
        // file instead.
        bool failing = true;
        auto prefs = DesktopPreferences::open(tmp.path(), std::make_unique<MemorySecrets>(&keychain, &failing));
        prefs->setValue(QStringLiteral("user_code"), QStringLiteral("token-x"));
        QCOMPARE(prefs->value(QStringLiteral("user_code")).value_or(QString()), QStringLiteral("token-x"));
        QVERIFY(fileText(prefs->filePath()).contains("token-x"));
    }

    // The connectivity test the launcher registers costs no traffic: with the shop listening,
    // nothing reaches it but the marker sent after the test. Where no backend tells the network
    // state, the answer is "connected".
    void reachabilitySendsNothing()
    {
        for (const auto &plugin : desktopPlugins()) {
            if (plugin.key == QLatin1String("reachability")) {
                // Only the reachability plugin is registered, through a temporary registry.
                plugin.registerWith(PluginRegistry().registrarFor(plugin.key));
            }
        }
        RecordingPeer shop;
        QVERIFY(shop.listen());
        TestClient client(shop);
        const bool up = QCoro::waitFor(isInternetConnected());
        QVERIFY(client.roundTrip());
        // The one accepted connection is the client's round trip, so the connectivity check opened
        // none of its own.
        QCOMPARE(shop.connectionsAccepted(), 1);
        QVERIFY(shop.requests().isEmpty());
        const QNetworkInformation *info = QNetworkInformation::instance();
        // Expects true when no network-information backend is loaded; otherwise expects true
        // unless reachability reports Disconnected.
        QCOMPARE(up, !info || info->reachability() != QNetworkInformation::Reachability::Disconnected);
        // Removes the platform handlers that were installed, so later tests start without them.
        Platform::uninstallAll();
    }

    // An update from a build before the brand file keeps the shopper signed in: the folder and
    // the keychain entry move to the brand's own once, and never over what the brand has.
    void earlierBuildsDataIsTakenOver()
    {
        QTemporaryDir root;
        const QString earlier = root.filePath(QStringLiteral("Orvanta/Orvanta"));
        const QString own = root.filePath(QStringLiteral("app.example.shop"));
        QVERIFY(QDir().mkpath(earlier));
        QFile prefs(earlier + QStringLiteral("/preferences.json"));
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write(R"({"user_code":"earlier-token"})");
        prefs.close();

        QVERIFY(takeOverEarlierFolder(earlier, own));
        QCOMPARE(DesktopPreferences::open(own, nullptr)->value(QStringLiteral("user_code")).value_or(QString()),
                 QStringLiteral("earlier-token"));
        // The emptied parent "Orvanta" folder is removed as well, not just the nested one.
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("Orvanta"))));

        // Once the brand has a folder, a stray earlier one is left alone.
        QVERIFY(QDir().mkpath(earlier));
        QVERIFY(!takeOverEarlierFolder(earlier, own));
        QVERIFY(QFileInfo::exists(earlier));
        // A missing earlier folder moves nothing and must not create the target folder.
        QVERIFY(!takeOverEarlierFolder(root.filePath(QStringLiteral("missing")), root.filePath(QStringLiteral("fresh"))));
        QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("fresh"))));

        const QString key = QStringLiteral("user_code");
        struct Case
        {
            const char *name;
            QHash<QString, QString> earlier, own;
            bool ownFails;
            QString expectOwn;
            bool earlierKept;
        };
        const QHash<QString, QString> old{{key, QStringLiteral("old")}};
        const QHash<QString, QString> mine{{key, QStringLiteral("mine")}};
        // Each Case is taken by value, so its two hashes are fresh copies the stores may change;
        // ownFails is copied into a local because MemorySecrets keeps a pointer to it.
        for (Case c : {Case{"moves", old, {}, false, QStringLiteral("old"), false},
                       Case{"brand has its own", old, mine, false, QStringLiteral("mine"), true},
                       Case{"brand keychain refuses", old, {}, true, QString(), true},
                       Case{"nothing earlier", {}, {}, false, QString(), false}}) {
            bool failing = c.ownFails;
            MemorySecrets earlierStore(&c.earlier);
            MemorySecrets ownStore(&c.own, &failing);
            // Four outcomes are checked: a plain move clears the earlier entry; an existing brand
            // entry wins and the earlier one stays; a refused write leaves both sides as they
            // were; nothing earlier leaves both empty.
            takeOverEarlierSecret(earlierStore, ownStore, key);
            QCOMPARE(c.own.value(key), c.expectOwn);
            QVERIFY2(c.earlier.contains(key) == c.earlierKept, c.name);
        }
    }

    // Two brands on one machine: every place the app keeps something is the brand's own, so a
    // token one stored is never read by the other, even when both talk to the same shop.
    void twoBrandsKeepTheirDataApart()
    {
        const QString appName = QCoreApplication::applicationName();
        const QString organization = QCoreApplication::organizationName();
        QStandardPaths::setTestModeEnabled(true);
        // Restores test mode and both names on every exit, including a failed check, which returns
        // from the test early.
        const auto restore = qScopeGuard([&] {
            QStandardPaths::setTestModeEnabled(false);
            QCoreApplication::setApplicationName(appName);
            QCoreApplication::setOrganizationName(organization);
        });
        struct Places
        {
            QString data, cache, socket, keychain;
        };
        const QString shop = QStringLiteral("https://shop.example");
        const auto placesOf = [&](const QString &id) {
            // The brand is switched before the locations are read, so each location belongs to
            // that brand.
            useBrandIdentity(id);
            return Places{QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                          QStandardPaths::writableLocation(QStandardPaths::CacheLocation), SingleInstance::socketPath(shop),
                          KeychainSecretStore::service()};
        };

        const Places first = placesOf(QStringLiteral("org.example.first"));
        const auto removeFirst = qScopeGuard([&] { QDir(first.data).removeRecursively(); });
        // The token is written before the second brand is selected, so any sharing of locations
        // would show up in the check below.
        DesktopPreferences::open(first.data, nullptr)->setValue(QStringLiteral("user_code"), QStringLiteral("first-token"));
        const Places second = placesOf(QStringLiteral("org.example.second"));
        const auto removeSecond = qScopeGuard([&] { QDir(second.data).removeRecursively(); });

        QVERIFY2(first.data != second.data, qPrintable(first.data));
        QVERIFY2(first.cache != second.cache, qPrintable(first.cache));
        QVERIFY2(first.socket != second.socket, qPrintable(first.socket));
        QVERIFY2(first.keychain != second.keychain, qPrintable(first.keychain));
        // The second brand's data folder has no token, although the first brand stored one.
        QVERIFY(!DesktopPreferences::open(second.data, nullptr)->value(QStringLiteral("user_code")).has_value());
        QCOMPARE(DesktopPreferences::open(first.data, nullptr)->value(QStringLiteral("user_code")).value_or(QString()),
                 QStringLiteral("first-token"));

        // The build's own brand: its folder is named after its id alone.
        QCOMPARE(QFileInfo(placesOf(Config::appId()).data).fileName(), Config::appId());
    }
};

// Runs the tests under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
