#pragma once

#include "core/json.h"

#include <QString>

class AppRoot;

// Test data shipped beside the tests ("startup_fa.json"…).
[[nodiscard]] Json loadFixture(const QString &name);

// Spreads a start-up fixture over the root's controllers and the is_fa flag, as the splash does.
void applyStartupFixture(const AppRoot &root, const Json &data);
