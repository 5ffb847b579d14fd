#pragma once

#include <QString>
#include <optional>

// The typed charge amount as a whole number: digits only, where Persian and Arabic-Indic
// digits count as well; nullopt for anything else, the empty text included.
[[nodiscard]] std::optional<qint64> wholeAmount(const QString &text);

// Whether the amount may be charged: at least `minimum`, or at least 1 when the shop sets no
// minimum (below 1).
[[nodiscard]] bool amountAccepted(const QString &text, qint64 minimum);
