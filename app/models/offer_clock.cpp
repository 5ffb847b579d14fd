#include "models/offer_clock.h"

#include <algorithm>

QStringList OfferClock::parts(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    // At least two digits each; days grow past 99 rather than stop there.
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return {two(seconds / 86400), two(seconds / 3600 % 24), two(seconds / 60 % 60), two(seconds % 60)};
}
