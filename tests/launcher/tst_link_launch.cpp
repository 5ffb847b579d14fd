#include "built_path.h"
#include "core/config.h"
#include "demo_shop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The program as the desktop starts it for a link: "orvanta URL" opens the link once the home
// screen is up, and a later launch hands its link to the running app and ends.
namespace {

// One run of the program, its log gathered as it comes.
class Launch
{
public:
    Launch(const QProcessEnvironment &env, const QStringList &args)
    {
        m_process.setProcessEnvironment(env);
        QObject::connect(&m_process, &QProcess::readyReadStandardError, [this] { m_log += m_process.readAllStandardError(); });
        m_process.start(builtPath(LAUNCHER_BIN), args);
    }
    ~Launch()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000)) {
                m_process.kill();
                m_process.waitForFinished(5000);
            }
        }
    }
    Launch(const Launch &) = delete;
    Launch &operator=(const Launch &) = delete;

    // The log holds `text` after its first `from` bytes.
    [[nodiscard]] bool logs(const QByteArray &text, qsizetype from = 0) const { return m_log.indexOf(text, from) >= 0; }
    [[nodiscard]] qsizetype logSize() const { return m_log.size(); }
    [[nodiscard]] const QByteArray &log() const { return m_log; }
    QProcess &process() { return m_process; }

private:
    QProcess m_process;
    QByteArray m_log;
};

} // namespace

class TestLinkLaunch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linkAtLaunchThenFromASecondLaunch()
    {
        DemoShop shop(builtPath(ORVANTA_SHOP_BIN), QStringLiteral("en"));
        QVERIFY(shop.start());
        const QString api = shop.base() + QStringLiteral("/wp-json/zentaro_app");

        // A user of its own: data, cache and the runtime folder where the running app listens.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"}) {
            const QString dir = home.filePath(QString::fromLatin1(name));
            QVERIFY(QDir().mkpath(dir));
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            env.insert(QString::fromLatin1(name), dir);
        }
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("orvanta.network.debug=true"));
        const QString shopArg = QStringLiteral("--shop=") + api;

        Launch first(env, {shopArg, QStringLiteral("orvanta://product/114")});
        QTRY_VERIFY_WITH_TIMEOUT(first.logs("link opens Product"), 90000);
        // The product page asks the shop for the product.
        const qsizetype opened = first.log().indexOf("link opens Product");
        QTRY_VERIFY_WITH_TIMEOUT(first.logs("POST /product ", opened), 30000);

        const qsizetype before = first.logSize();
        Launch second(env, {shopArg, QStringLiteral("orvanta://product_cat/10")});
        QVERIFY(second.process().waitForFinished(60000));
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process().exitCode(), 0);
        QVERIFY2(second.logs("handed over to the running app"), second.log().constData());
        QTRY_VERIFY_WITH_TIMEOUT(first.logs("link opens SubCategory", before), 30000);

        // A link the app does not know: the running app stays where it is and says why.
        Launch third(env, {shopArg, QStringLiteral("https://example.com/elsewhere")});
        QVERIFY(third.process().waitForFinished(60000));
        QCOMPARE(third.process().exitCode(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(first.logs("link left on the home screen: not an app link"), 30000);
        QCOMPARE(first.process().state(), QProcess::Running);
    }

    void desktopEntryDeclaresTheScheme()
    {
        QFile file(builtPath(DESKTOP_ENTRY));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Named, titled and linked after the brand the build was made for.
        QCOMPARE(QFileInfo(file).fileName(), Config::appId() + QStringLiteral(".desktop"));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.contains("MimeType=x-scheme-handler/" + Config::urlScheme().toUtf8() + ';'));
        QVERIFY(lines.contains("Name=" + Config::appNameEn().toUtf8()));
        QVERIFY(lines.contains("Name[fa]=" + Config::appNameFa().toUtf8()));
        QVERIFY(lines.contains("Icon=" + Config::appId().toUtf8()));
        // The link reaches the program as its argument.
        QVERIFY(lines.contains("Exec=" + QByteArray(APP_PACKAGE) + " %u"));
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate is missing: scripts/deps installs it");
        QProcess check;
        check.start(validator, {file.fileName()});
        QVERIFY(check.waitForFinished(30000));
        QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
    }
};

QTEST_GUILESS_MAIN(TestLinkLaunch)
#include "tst_link_launch.moc"
