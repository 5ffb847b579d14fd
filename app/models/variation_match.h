#pragma once

#include "core/json.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Variations of a variable product are keyed by their option values joined with "_", where
// "each" stands for any value of that attribute ("Red_each" fits Red in any size).

// Every list made from `parts` by replacing entries from position `from` on with "each",
// 2^n lists in all: "each" everywhere first, `parts` itself last. Position 0 is the most
// significant digit, so a specific earlier option outweighs a specific later one. The order
// of preference matchVariation follows; only for a few parts (it is exponential).
[[nodiscard]] QList<QStringList> generateCombinations(const QStringList &parts, int from = 0);

// The key of the chosen values in the server's own spelling: blanks, "[" and "]" removed and
// the values joined by "_" (so "Dark blue" is looked up as "Darkblue").
[[nodiscard]] QString combinationKey(const QStringList &values);

// One chosen value per attribute position; nullopt where that attribute is not chosen yet.
using AttributeChoice = std::vector<std::optional<QString>>;

// The variation map for the choice, or nullopt when an attribute is unchosen or nothing in
// `child` fits. The exact key wins; otherwise the last fitting combination. Linear in the
// size of `child`, however many parts the key has.
[[nodiscard]] std::optional<Json> matchVariation(const Json &child, const AttributeChoice &choice);
