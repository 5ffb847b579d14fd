#pragma once

#include "core/json.h"

#include <QString>

// Test data shipped beside the tests ("startup_fa.json"…).
[[nodiscard]] Json loadFixture(const QString &name);

// Fills HomeController and the is_fa flag from a start-up fixture, as the splash would.
void applyStartupFixture(const Json &data);
