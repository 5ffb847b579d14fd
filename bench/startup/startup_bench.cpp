#include "built_path.h"
#include "core/config.h"
#include "demo_shop.h"
#include "fakes.h"
#include "recording_peer.h"
#include "services/http_client.h"
#include "services/splash_service.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QProcess>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <optional>

// startup_bench [repetitions]
//
// Time from process start to the first frame of the home screen, beside the same for a
// minimal Qt Quick window, and the resident memory of each at that frame. The app talks to the
// demo shop on loopback through a peer that hands out the shop's own start-up answer with
// `splash_time` 0, so no splash wait is counted.
namespace {

struct Sample
{
    double ms;
    qint64 rssKiB;
};

std::optional<Sample> run(const QString &program, const QStringList &args, const QProcessEnvironment &env)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    std::optional<Sample> sample;
    QEventLoop loop;
    QElapsedTimer clock;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith("FRAME ") && !sample) {
                sample = Sample{double(clock.nsecsElapsed()) / 1e6, line.mid(6).toLongLong()};
                loop.quit();
            }
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    clock.start();
    child.start(program, args);
    loop.exec();
    child.kill();
    child.waitForFinished(3000);
    return sample;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int repetitions = std::max(1, QCoreApplication::arguments().value(1, QStringLiteral("7")).toInt());
    Fakes::install();

    DemoShop shop(builtPath(ORVANTA_SHOP_BIN));
    if (!shop.start()) {
        std::fprintf(stderr, "the demo shop did not start\n");
        return 1;
    }
    TestClient client(shop.base() + QStringLiteral("/wp-json/zentaro_app"));
    Result startup = QCoro::waitFor(SplashService::getInitDataApp(QStringLiteral("is_null"), QStringLiteral("value")));
    if (!startup || !startup->ok()) {
        std::fprintf(stderr, "the demo shop gave no start-up answer\n");
        return 1;
    }
    Json data = startup.envelope().takeData();
    data["app"]["splash_time"] = 0;
    RecordingPeer peer;
    if (!peer.listen()) {
        return 1;
    }
    peer.route(QStringLiteral("/splash"), RecordingPeer::Reply::json(Json{{"status", true}, {"data", data}}));

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    if (env.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("offscreen")) {
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }

    std::vector<double> appMs, minimalMs, appRss, minimalRss;
    const QStringList appArgs{QStringLiteral("--api=") + peer.apiBase()};
    // Interleaved, so that a slow moment of the machine falls on both.
    for (int i = 0; i < repetitions; ++i) {
        // Every run a first start: the answer the last run kept would let the app skip the
        // request (bench_latency measures that start on its own).
        QFile::remove(home.filePath(QStringLiteral("data/%1/startup.json").arg(Config::appId())));
        const auto minimal = run(builtPath(MINIMAL_BIN), {}, env);
        const auto probe = run(builtPath(PROBE_BIN), appArgs, env);
        if (!minimal || !probe) {
            std::fprintf(stderr, "repetition %d: a probe gave no first frame\n", i + 1);
            return 1;
        }
        minimalMs.push_back(minimal->ms);
        minimalRss.push_back(double(minimal->rssKiB));
        appMs.push_back(probe->ms);
        appRss.push_back(double(probe->rssKiB));
        std::printf("run %d: minimal window %.1f ms, home screen %.1f ms\n", i + 1, minimal->ms, probe->ms);
    }
    const double a = median(appMs), m = median(minimalMs);
    std::printf("\nplatform %s, %d repetitions, medians\n", qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"))), repetitions);
    std::printf("  minimal Qt Quick window, first frame : %8.1f ms  %8.1f MiB resident\n", m, median(minimalRss) / 1024);
    std::printf("  Orvanta home screen, first frame     : %8.1f ms  %8.1f MiB resident\n", a, median(appRss) / 1024);
    std::printf("  ratio home / minimal                 : %8.2f  (target under 2)\n", m > 0 ? a / m : 0.0);
    std::printf("  start-up requests served             : %lld\n", qlonglong(peer.requestsTo(QStringLiteral("/splash")).size()));
    return 0;
}
