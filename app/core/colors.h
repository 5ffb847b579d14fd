#pragma once

#include <QColor>
#include <QString>
#include <optional>

// Server colour text ("#a1b2c3", "FFA1B2C3", "ffffff"…) to a colour; nullopt when it is not
// hexadecimal. Six digits are opaque; a zero result is opaque black.
[[nodiscard]] std::optional<QColor> parseColorText(const QString &text);

// As above, with a fallback for missing or malformed entries.
[[nodiscard]] QColor colorOr(const QString &text, QColor fallback);
