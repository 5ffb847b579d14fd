// Load for the two requests every shopper makes most: start-up data and a category page.
// Without --url the shop runs in this process on a free port with a fresh database; the client side
// shares the machine with it, as wrk would.
#include "http_server.h"
#include "shop.h"
#include "text.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Totals for one request kind: rps counts only successful requests that finished inside the
// measured window, and p50 and p99 are in milliseconds over those same requests.
struct Result {
    double rps = 0;
    double p50 = 0;
    double p99 = 0;
    long errors = 0;
    long requests = 0;
};

// Each of `connections` threads has its own keep-alive client posting the same form body until
// told to stop, and only requests finishing while `measuring` is set are counted, which drops the
// 500 ms warm-up and the tail. Each thread writes only its own latency vector, so that needs no
// lock.
Result load(const std::string &host, int port, const std::string &path, const std::string &body, int connections, double seconds)
{
    std::vector<std::vector<double>> latencies(static_cast<size_t>(connections));
    std::atomic<long> errors{0};
    std::mutex reasonsMutex;
    std::set<std::string> reasons;
    std::atomic<bool> measuring{false}, stop{false};
    std::vector<std::thread> threads;
    for (int c = 0; c < connections; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client cli(host, port);
            cli.set_keep_alive(true);
            cli.set_tcp_nodelay(true);
            cli.set_read_timeout(30, 0);
            auto &mine = latencies[static_cast<size_t>(c)];
            while (!stop) {
                const auto t0 = Clock::now();
                auto r = cli.Post(path, body, "application/x-www-form-urlencoded");
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                // `measuring` is read after the request returns, so a request that began during
                // warm-up but ended inside the window is counted.
                if (!measuring)
                    continue;
                if (!r || r->status != 200) {
                    ++errors;
                    std::lock_guard lock(reasonsMutex);
                    // The set keeps each distinct failure reason once, an HTTP status or an
                    // httplib error name, so a run of identical failures prints one line.
                    reasons.insert(r ? "HTTP " + std::to_string(r->status) : httplib::to_string(r.error()));
                }
                else
                    mine.push_back(ms);
            }
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // warm up: connections, caches
    measuring = true;
    const auto start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    measuring = false;
    // The window is timed rather than taken from `seconds`, because the sleep can run over.
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    // Threads see `stop` only after their current request returns, which can take up to the 30 s
    // read timeout before the joins finish.
    stop = true;
    for (auto &t : threads)
        t.join();
    std::vector<double> all;
    for (const auto &l : latencies)
        all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    for (const auto &why : reasons)
        std::fprintf(stderr, "  %s: failed request: %s\n", path.c_str(), why.c_str());
    Result r;
    r.requests = static_cast<long>(all.size());
    r.errors = errors;
    r.rps = static_cast<double>(all.size()) / elapsed;
    if (!all.empty()) {
        r.p50 = all[all.size() / 2];
        // With 1,000 samples this picks index 990, and with 50 it picks 49, the largest.
        r.p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    }
    return r;
}

} // namespace

int main(int argc, char **argv)
{
    double seconds = 5;
    int connections = 16;
    std::string url;
    // Options are read in pairs: an unknown flag skips its value, a trailing flag without a value
    // is ignored, and std::stod or std::stoi throw on a value that is not a number.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--seconds")
            seconds = std::stod(argv[i + 1]);
        else if (a == "--connections")
            connections = std::stoi(argv[i + 1]);
        else if (a == "--url")
            url = argv[i + 1];
    }
    std::string host = "127.0.0.1";
    int port = 0;
    std::unique_ptr<shop::Shop> shop;
    std::unique_ptr<shop::HttpServer> server;
    std::thread serving;
    std::string dir;
    if (url.empty()) {
        char tmpl[] = "/tmp/orvanta-shop-bench-XXXXXX";
        dir = mkdtemp(tmpl);
        shop::Options o;
        o.db = dir + "/shop.sqlite";
        o.smsOutbox = dir + "/sms-outbox.txt";
        o.quiet = true;
        shop = std::make_unique<shop::Shop>(o);
        shop->open();
        server = std::make_unique<shop::HttpServer>(*shop);
        // Port 0 lets the system choose a free port, read back through port().
        if (!server->bind(host, 0)) {
            std::cerr << "cannot bind\n";
            return 1;
        }
        port = server->port();
        // The load starts only after wait_until_ready returns.
        serving = std::thread([&] { server->run(); });
        server->wait_until_ready();
    } else {
        const auto colon = url.rfind(':');
        host = url.substr(url.find("//") + 2, colon - url.find("//") - 2);
        port = std::stoi(url.substr(colon + 1));
    }
    const std::string key = ORVANTA_DEFAULT_API_KEY;
    struct Case {
        const char *name;
        std::string path, body;
    };
    const Case cases[] = {
        {"/splash", "/wp-json/zentaro_app/splash", "key=" + key + "&token=is_null&token_device=value&android_version=&model=&app_ver="},
        {"/sub_categories", "/wp-json/zentaro_app/sub_categories",
         "key=" + key + "&cat_id=20&sort=popularity&user_code=is_null&token_device=value&pageKey=1"},
    };
    std::printf("orvanta-shop on %s:%d, %d connections, %.1f s per request kind, %u hardware threads\n", host.c_str(), port, connections,
                seconds, std::thread::hardware_concurrency());
    std::printf("%-16s %10s %10s %10s %10s %8s\n", "request", "req/s", "p50 ms", "p99 ms", "requests", "errors");
    for (const auto &c : cases) {
        const Result r = load(host, port, c.path, c.body, connections, seconds);
        std::printf("%-16s %10.0f %10.2f %10.2f %10ld %8ld\n", c.name, r.rps, r.p50, r.p99, r.requests, r.errors);
    }
    // The server was built on *shop, so it is reset before the shop, and the directory goes last.
    if (server) {
        server->stop();
        serving.join();
        server.reset();
        shop.reset();
        std::filesystem::remove_all(dir);
    }
    return 0;
}
