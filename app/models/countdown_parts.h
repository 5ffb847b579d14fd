#pragma once

#include "core/json.h"

#include <QtGlobal>

#include <initializer_list>
#include <optional>
#include <utility>

// Seconds from parts the shop sends as numbers or their text, each with its unit (86400 for
// days…). Every part is clamped to [0, 2^31) before it is multiplied and the sum to
// [0, limit], so no answer can overflow or run backwards.
[[nodiscard]] qint64 countdownSeconds(std::initializer_list<std::pair<const Json &, qint64>> parts, qint64 limit);

// An offer's `date`: [days, hours, minutes, seconds], missing parts counting 0; at most
// 2^31 - 1, so it fits an int. Empty when the offer has no such list.
[[nodiscard]] std::optional<qint64> offerSeconds(const Json &date);
