#pragma once

#include <QString>

// A price text counts as a number once its thousands commas are removed.
[[nodiscard]] bool isNumeric(const QString &text);

// A bare number as prices are shown beside it: thousands commas in its whole part. Text that
// already has them, or is not a plain number, comes back as it was.
[[nodiscard]] QString groupedPrice(const QString &text);
