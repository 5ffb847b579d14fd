#include "models/offer_clock.h"

#include <algorithm>

QStringList OfferClock::parts(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(std::min<qint64>(n, 99), 2, 10, QLatin1Char('0')); };
    return {two(seconds / 86400), two(seconds / 3600 % 24), two(seconds / 60 % 60), two(seconds % 60)};
}
