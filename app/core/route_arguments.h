#pragma once

#include "core/routes.h"

#include <QString>
#include <QVariantMap>

namespace routes {

// Why `args` cannot open `screen` (no such screen, a required key missing, a key the screen
// does not take, a value of the wrong kind); empty when it can.
[[nodiscard]] QString refusal(Screen screen, const QVariantMap &args);

// The screen's initial properties for arguments `refusal` accepted: each argument under the
// property it fills, an id as its text. A null or absent argument is left out, so that the
// property keeps the default its screen declares (the empty text, or the screen's own value).
[[nodiscard]] QVariantMap properties(Screen screen, const QVariantMap &args);

} // namespace routes
