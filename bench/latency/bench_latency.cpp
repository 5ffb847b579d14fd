#include "built_path.h"
#include "delay_proxy.h"
#include "demo_shop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

// bench_latency [cold runs per round trip] [round trips in ms, e.g. 0,150]
//
// What a shopper on a mobile network waits for: the app talks to the demo shop through a proxy
// that holds every chunk back half a round trip each way and every new connection one round
// trip. For each round trip it prints, beside the ideal, the time from process start to the home
// screen's first frame and to every picture of the first screenful drawn, the time from opening
// a category to its products drawn, and the connections and requests that cost. The ideal is the
// time measured without delay plus one round trip per request that has to wait for another
// (pictures all at once on connections already open); the app may beat it where its requests
// overlap its own start-up work. Then a second start on the first one's disk cache, which should
// download no picture again, and shows the shop from the answer the first one kept before its
// request is answered; and a start with the network down, from that answer alone. Figures
// only, never a verdict.
namespace {

struct Run
{
    double homeMs = 0;
    double sectionsMs = 0;
    int sections = 0;
    double picturesMs = 0;
    double productsMs = 0;
    int pictures = 0;
    DelayProxy::Counts home;     // start to the tap
    DelayProxy::Counts category; // the tap to the end
};

std::optional<Run> run(const QStringList &args, const QProcessEnvironment &env, const DelayProxy &proxy)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setStandardErrorFile(QProcess::nullDevice());
    Run r;
    bool done = false;
    const DelayProxy::Counts before = proxy.counts();
    DelayProxy::Counts atTap;
    QEventLoop loop;
    QElapsedTimer clock;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
        while (child.canReadLine()) {
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            const QList<QByteArray> words = child.readLine().trimmed().split(' ');
            if (words[0] == "HOME") {
                r.homeMs = ms;
            } else if (words[0] == "SECTIONS") {
                r.sectionsMs = ms;
                r.sections = words.value(1).toInt();
            } else if (words[0] == "PICTURES") {
                r.picturesMs = ms;
                r.pictures = words.value(1).toInt();
            } else if (words[0] == "TAP") {
                atTap = proxy.counts();
                r.home = atTap.since(before);
            } else if (words[0] == "PRODUCTS") {
                r.productsMs = words.value(1).toDouble();
            } else if (words[0] == "DONE") {
                r.category = proxy.counts().since(atTap);
                done = true;
                loop.quit();
            }
        }
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    clock.start();
    child.start(builtPath(PROBE_BIN), args);
    loop.exec();
    child.waitForFinished(3000);
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(3000);
    }
    return done ? std::optional(r) : std::nullopt;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

template <typename F>
double medianOf(const std::vector<Run> &runs, F field)
{
    std::vector<double> v;
    for (const Run &r : runs) {
        v.push_back(double(field(r)));
    }
    return median(v);
}

void timeRow(const char *what, double measured, double ideal)
{
    std::printf("  %-40s %9.1f ms %9.1f ms %7.2f\n", what, measured, ideal, ideal > 0 ? measured / ideal : 0.0);
}

void countRow(const char *what, int home, int category, int idealHome, int idealCategory)
{
    std::printf("  %-40s %5d / %-5d %5d / %-5d\n", what, home, category, idealHome, idealCategory);
}

// Round trips that cannot overlap, counted from the app's own request chain.
constexpr int kHomeTrips = 2;     // opening the connection, then the start-up request
constexpr int kPictureTrips = 3;  // ...then every picture of the screenful at once
constexpr int kCategoryTrips = 1; // the category's first page on the open connection

struct Zero
{
    double home = 0, sections = 0, pictures = 0, products = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList cli = QCoreApplication::arguments();
    const int coldRuns = std::max(1, cli.value(1, QStringLiteral("3")).toInt());
    std::vector<int> roundTrips;
    for (const QString &rt : cli.value(2, QStringLiteral("0,150")).split(QLatin1Char(','))) {
        roundTrips.push_back(rt.toInt());
    }

    // One proxy for the whole run: the shop writes its picture addresses from its public base,
    // and answers no other host, so that base is the proxy's.
    DelayProxy proxy(0);
    if (!proxy.listen()) {
        return 1;
    }
    const quint16 proxyPort = proxy.port();
    const QString api = QStringLiteral("--api=http://127.0.0.1:%1/wp-json/zentaro_app").arg(proxyPort);
    // The shop's own two-second splash would stand in every figure alike; without it the
    // figures are what the network costs.
    DemoShop shop(builtPath(ORVANTA_SHOP_BIN), QStringLiteral("fa"),
                  {QStringLiteral("--splash-seconds"), QStringLiteral("0"), QStringLiteral("--public-base"),
                   QStringLiteral("http://127.0.0.1:%1").arg(proxy.port())});
    if (!shop.start()) {
        std::fprintf(stderr, "the demo shop did not start\n");
        return 1;
    }
    proxy.setTarget(shop.port());
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    if (!base.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    if (base.value(QStringLiteral("QT_QPA_PLATFORM")) == QLatin1String("offscreen")) {
        base.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }
    const auto withHome = [&](const QTemporaryDir &home) {
        QProcessEnvironment env = base;
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        return env;
    };
    std::printf("platform %s, %d cold runs per round trip (medians), then one warm start\n",
                qPrintable(base.value(QStringLiteral("QT_QPA_PLATFORM"))), coldRuns);

    {
        // One start thrown away, so the first measured one does not pay for cold file caches.
        QTemporaryDir home;
        if (!run({api, QStringLiteral("--settle-ms=0")}, withHome(home), proxy)) {
            std::fprintf(stderr, "the warm-up start did not finish\n");
            return 1;
        }
    }
    std::optional<Zero> zero;
    for (const int rtt : roundTrips) {
        proxy.setRoundTrip(rtt);
        const QStringList args{api, QStringLiteral("--settle-ms=%1").arg(1500 + 4 * rtt)};
        std::vector<Run> runs;
        std::unique_ptr<QTemporaryDir> home;
        for (int i = 0; i < coldRuns; ++i) {
            home = std::make_unique<QTemporaryDir>();
            const auto r = run(args, withHome(*home), proxy);
            if (!r) {
                std::fprintf(stderr, "round trip %d ms, run %d: the probe did not finish\n", rtt, i + 1);
                return 1;
            }
            runs.push_back(*r);
        }
        const auto warm = run(args, withHome(*home), proxy);
        if (!warm) {
            std::fprintf(stderr, "round trip %d ms, warm start: the probe did not finish\n", rtt);
            return 1;
        }

        // The network down: the proxy's port refuses every connection, and the app has only
        // what the last run kept (its stored answer and its picture cache).
        proxy.stopListening();
        const auto offline = run({api, QStringLiteral("--until=sections")}, withHome(*home), proxy);
        if (!proxy.listenAgain(proxyPort)) {
            std::fprintf(stderr, "the proxy could not listen again\n");
            return 1;
        }

        const double homeMs = medianOf(runs, [](const Run &r) { return r.homeMs; });
        const double sectionsMs = medianOf(runs, [](const Run &r) { return r.sectionsMs; });
        const double picturesMs = medianOf(runs, [](const Run &r) { return r.picturesMs; });
        const double productsMs = medianOf(runs, [](const Run &r) { return r.productsMs; });
        if (!zero) {
            if (rtt != 0) {
                std::printf("(no 0 ms run first: ideals are counted from this round trip's own figures)\n");
            }
            zero = Zero{homeMs - kHomeTrips * rtt, sectionsMs - kHomeTrips * rtt, picturesMs - kPictureTrips * rtt,
                        productsMs - kCategoryTrips * rtt};
        }
        const Run &last = runs.back();
        std::printf("\nround trip %d ms (each chunk held %d ms each way, each new connection %d ms more)\n", rtt, rtt / 2, rtt);
        std::printf("  %-40s %12s %12s %7s\n", "cold start", "measured", "ideal", "ratio");
        timeRow("process start to home screen's first frame", homeMs, zero->home + kHomeTrips * rtt);
        timeRow("process start to home with its sections", sectionsMs, zero->sections + kHomeTrips * rtt);
        timeRow("process start to first screenful's pictures", picturesMs, zero->pictures + kPictureTrips * rtt);
        timeRow("category tap to its products drawn", productsMs, zero->products + kCategoryTrips * rtt);
        std::printf("  %-40s %13s %13s   (last run; home / category)\n", "", "measured", "ideal");
        // One connection for requests and one for pictures, kept open for the category.
        countRow("connections opened", last.home.connections, last.category.connections, 2, 0);
        countRow("API requests", last.home.apiRequests, last.category.apiRequests, 1, 1);
        countRow("picture requests", last.home.pictureRequests, last.category.pictureRequests,
                 int(last.home.perPicture.size()), int(last.category.perPicture.size()));
        std::printf("  %-40s %5d / %-5d\n", "distinct pictures asked for", int(last.home.perPicture.size()),
                    int(last.category.perPicture.size()));
        std::printf("  %-40s %5d / %-5d %5d / %-5d\n", "most requests for one picture", last.home.mostForOnePicture(),
                    last.category.mostForOnePicture(), 1, 1);
        // Which addresses went out more than once, so a regression names its pictures.
        for (const auto *phase : {&last.home, &last.category}) {
            for (auto it = phase->perPicture.cbegin(); it != phase->perPicture.cend(); ++it) {
                if (it.value() > 1) {
                    std::printf("    %s asked %d times: %s\n", phase == &last.home ? "home" : "category", it.value(),
                                qPrintable(it.key()));
                }
            }
        }
        std::printf("  %-40s %5d\n", "pictures on the first screenful", last.pictures);

        // The stored answer is spread before any request: its content should come as fast as
        // a cold start's on a link without delay.
        std::printf("  %-40s %12s %12s\n", "warm start (the last run's stored answer and cache)", "measured", "goal");
        std::printf("  %-40s %9.1f ms\n", "process start to home screen's first frame", warm->homeMs);
        timeRow("process start to home with its sections", warm->sectionsMs, zero->sections);
        std::printf("  %-40s %9.1f ms\n", "process start to first screenful's pictures", warm->picturesMs);
        // Again: pictures the last cold run had downloaded into the cache. Rows built ahead of
        // the view may bring pictures that run never got to; those are new, not again.
        const auto again = [&](const DelayProxy::Counts &phase) {
            int n = 0;
            for (auto it = phase.perPictureDownloaded.cbegin(); it != phase.perPictureDownloaded.cend(); ++it) {
                if (last.home.perPictureDownloaded.contains(it.key()) || last.category.perPictureDownloaded.contains(it.key())) {
                    n += it.value();
                }
            }
            return n;
        };
        std::printf("  %-40s %5d / %-5d %5d / %-5d\n", "pictures downloaded again", again(warm->home),
                    again(warm->category), 0, 0);
        std::printf("  %-40s %5d / %-5d\n", "pictures downloaded in all", warm->home.picturesDownloaded,
                    warm->category.picturesDownloaded);
        std::printf("  %-40s %5d / %-5d\n", "pictures confirmed unchanged (304)", warm->home.picturesNotModified,
                    warm->category.picturesNotModified);
        std::printf("  %-40s %5d / %-5d\n", "connections opened", warm->home.connections, warm->category.connections);
        std::printf("  %-40s %12s %12s\n", "offline start (stored answer, network down)", "measured", "goal");
        if (offline) {
            std::printf("  %-40s %9.1f ms\n", "process start to home screen's first frame", offline->homeMs);
            timeRow("process start to home with its sections", offline->sectionsMs, zero->sections);
            std::printf("  %-40s %5d\n", "sections built", offline->sections);
        } else {
            std::printf("  %-40s %12s\n", "process start to home with its sections", "never");
        }
        std::fflush(stdout);
    }
    return 0;
}
