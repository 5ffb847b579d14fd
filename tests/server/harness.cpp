/*
 * Keeps the list of registered test cases and a count of failed checks, and runs the chosen cases
 * from main. A case passes when the failure count did not rise while it ran. An Abort or any other
 * std::exception ends only that case. The exit status is 0 when every check held, 1 after any
 * failure, and 2 when no case matched.
 */
#include "harness.h"

#include <chrono>
#include <exception>

namespace harness {

namespace {
int g_failures = 0;
}

std::vector<Case> &cases()
{
    // A function-local static is built on first use, so Register objects in other files can fill
    // it during static initialisation without depending on initialisation order.
    static std::vector<Case> all;
    return all;
}

int g_failures_count() { return g_failures; }

void fail(const char *file, int line, const std::string &what)
{
    ++g_failures;
    std::cerr << file << ":" << line << ": " << what << "\n";
}

} // namespace harness

// Runs the cases whose names start with one of the arguments (all of them without arguments).
int main(int argc, char **argv)
{
    std::vector<std::string> prefixes(argv + 1, argv + argc);
    // "--list" counts only when it is the sole argument.
    if (prefixes.size() == 1 && prefixes[0] == "--list") {
        for (const auto &c : harness::cases())
            std::cout << c.name << "\n";
        return 0;
    }
    int run = 0;
    for (const auto &c : harness::cases()) {
        bool wanted = prefixes.empty();
        for (const auto &p : prefixes)
            wanted = wanted || c.name.rfind(p, 0) == 0;
        if (!wanted)
            continue;
        ++run;
        const int before = harness::g_failures_count();
        const auto start = std::chrono::steady_clock::now();
        try {
            c.fn();
        } catch (const harness::Abort &) {
        } catch (const std::exception &e) {
            // File and line here point at the runner, so the message carries the case name
            // instead.
            harness::fail(__FILE__, __LINE__, std::string("exception in ") + c.name + ": " + e.what());
        }
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        std::cout << (harness::g_failures_count() == before ? "PASS " : "FAIL ") << c.name << " (" << ms << " ms)\n";
    }
    if (run == 0) {
        std::cerr << "no test case matches\n";
        return 2;
    }
    return harness::g_failures_count() == 0 ? 0 : 1;
}
