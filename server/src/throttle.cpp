#include "throttle.h"

#include <algorithm>

namespace shop {

namespace {
constexpr std::time_t kForgetAfter = 24 * 3600; // a day without failures starts the count afresh
constexpr std::size_t kPruneAbove = 50'000;     // keys are typed by strangers: keep the table bounded
} // namespace

std::int64_t Throttle::wait(const std::string &key, std::time_t now) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_entries.find(key);
    if (it == m_entries.end() || it->second.until <= now)
        return 0;
    return it->second.until - now;
}

void Throttle::failed(const std::string &key, std::time_t now)
{
    std::lock_guard lock(m_mutex);
    if (m_entries.size() > kPruneAbove)
        prune(now);
    Entry &e = m_entries[key];
    if (e.failures > 0 && now - e.last > kForgetAfter)
        e = Entry{};
    ++e.failures;
    e.last = now;
    if (e.failures > m_rule.free) {
        const int doublings = std::min(e.failures - m_rule.free - 1, 30);
        e.until = now + std::min(m_rule.cap, m_rule.first << doublings);
    }
}

void Throttle::forget(const std::string &key)
{
    std::lock_guard lock(m_mutex);
    m_entries.erase(key);
}

void Throttle::prune(std::time_t now)
{
    std::erase_if(m_entries, [&](const auto &kv) { return now - kv.second.last > kForgetAfter && kv.second.until <= now; });
    // Still full: keys that are not being made to wait carry nothing worth keeping.
    if (m_entries.size() > kPruneAbove)
        std::erase_if(m_entries, [&](const auto &kv) { return kv.second.until <= now; });
}

} // namespace shop
