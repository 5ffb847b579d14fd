#pragma once

#include "core/json.h"

// The feature rows of a product page. The server sends either a list of {label, value} maps
// or a map of them that may also carry `weight` (shown first) and `dimensions` (not shown).
struct ProductFeatures
{
    Json weight = Json::object(); // {label, value}, or empty
    Json rows = Json::array();    // {label, value} maps in the server's order
};

[[nodiscard]] ProductFeatures prepareFeatures(const Json &feature);
