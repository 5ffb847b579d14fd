#pragma once

#include <QString>

// A price text counts as a number once its thousands commas are removed.
[[nodiscard]] bool isNumeric(const QString &text);
