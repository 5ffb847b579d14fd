#pragma once

#include "core/json.h"

#include <QString>

// Test data shipped beside the tests ("startup_fa.json"…).
[[nodiscard]] Json loadFixture(const QString &name);

// Spreads a start-up fixture over the controllers and the is_fa flag, as the splash does.
void applyStartupFixture(const Json &data);
