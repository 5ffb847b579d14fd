#pragma once

#include <QString>
#include <QVariant>

// The text form of a value that came from server data through QML, where every number has
// become a double: 25 reads "25", not "25.0". Null reads as the empty text.
[[nodiscard]] QString variantText(const QVariant &value);
