// orvanta-shop: the demo shop server.
#include "http_server.h"
#include "seed.h"
#include "shop.h"

#include <csignal>
#include <iostream>
#include <pthread.h>
#include <thread>

int main(int argc, char **argv)
{
    // argv + 1 skips the program name, so only the real arguments are parsed.
    const auto parsed = shop::parse_options(std::vector<std::string>(argv + 1, argv + argc));
    // A string instead of Options means help text or an error message; help goes to stdout with
    // status 0, anything else to stderr with status 2.
    if (const auto *text = std::get_if<std::string>(&parsed.value)) {
        (parsed.help ? std::cout : std::cerr) << *text;
        return parsed.help ? 0 : 2;
    }
    const auto &options = std::get<shop::Options>(parsed.value);

    // Signals are taken by one thread with sigwait, so stopping never runs inside a signal handler.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocked here, before any thread starts, the mask is inherited by every thread made later, so
    // sigwait in the waiter is where SIGINT and SIGTERM arrive.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // With SIGPIPE ignored, writing to a socket the client closed fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);

    try {
        shop::Shop shop(options);
        shop::HttpServer server(shop); // refuses a bad --fault before the database is touched
        shop.open();
        if (!server.bind(options.bind, options.port)) {
            std::cerr << "orvanta-shop: cannot listen on " << options.bind << ":" << options.port << "\n";
            return 1;
        }
        std::thread waiter([&] {
            int sig = 0;
            // server.stop() makes server.run() return, which lets main reach the join below.
            sigwait(&signals, &sig);
            server.stop();
        });
        std::cout << "orvanta-shop: serving the " << (options.lang == shop::Lang::Fa ? "Persian" : "English")
                  << " demo shop on http://" << options.bind << ":" << server.port() << "\n"
                  << "  database: " << options.db << "\n"
                  << "  one-time codes go to: " << options.outboxPath() << "\n"
                  << "  demo user: " << shop::seeded::kDemoUsername << " (password: see server/README.md)\n";
        for (const auto &f : options.faults)
            std::cout << "  fault on " << f.path << ": " << shop::fault_name(f) << "\n";
        std::cout << std::flush;
        const bool ok = server.run();
        pthread_kill(waiter.native_handle(), SIGTERM); // wakes the waiter when serving ended by itself
        waiter.join();
        // A failed serve loop still exits with 1 after the waiter is joined.
        return ok ? 0 : 1;
    } catch (const std::exception &e) {
        std::cerr << "orvanta-shop: " << e.what() << "\n";
        return 1;
    }
}
