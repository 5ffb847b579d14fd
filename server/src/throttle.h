#pragma once
// Failed attempts counted per key (an account, a client address) with growing waits, in memory.

#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <unordered_map>

namespace shop {

class Throttle {
public:
    struct Rule {
        int free;            // failures in a row that cost nothing
        std::int64_t first;  // seconds to wait after the first failure beyond those
        std::int64_t cap;    // the wait doubles with each further failure up to this
    };
    explicit Throttle(Rule rule) : m_rule(rule) {}

    // Seconds before the key may try again; 0 when it may try now.
    [[nodiscard]] std::int64_t wait(const std::string &key, std::time_t now) const;
    void failed(const std::string &key, std::time_t now);
    void forget(const std::string &key);

private:
    struct Entry {
        int failures = 0;
        std::time_t last = 0;
        std::time_t until = 0;
    };
    void prune(std::time_t now);

    Rule m_rule;
    mutable std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_entries;
};

} // namespace shop
