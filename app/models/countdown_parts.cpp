#include "models/countdown_parts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// No offer or code wait runs past this: far beyond any real one, and far from overflow.
constexpr qint64 kPartCap = std::numeric_limits<int>::max();

// A negative or unreadable part counts 0.
qint64 clampedPart(const Json &j)
{
    if (j.is_number()) {
        const double d = j.get<double>();
        return std::isfinite(d) ? qint64(std::clamp<double>(d, 0, double(kPartCap))) : 0;
    }
    bool ok = false;
    const qint64 n = json::text(j).trimmed().toLongLong(&ok);
    return ok ? std::clamp<qint64>(n, 0, kPartCap) : 0;
}

} // namespace

qint64 countdownSeconds(std::initializer_list<std::pair<const Json &, qint64>> parts, qint64 limit)
{
    qint64 total = 0;
    for (const auto &[value, unit] : parts) {
        total += clampedPart(value) * unit;
    }
    return std::clamp<qint64>(total, 0, limit);
}

std::optional<qint64> offerSeconds(const Json &date)
{
    if (!date.is_array()) {
        return std::nullopt;
    }
    static const Json missing;
    const auto at = [&date](std::size_t i) -> const Json & { return i < date.size() ? date[i] : missing; };
    return countdownSeconds({{at(0), 86400}, {at(1), 3600}, {at(2), 60}, {at(3), 1}}, kPartCap);
}
