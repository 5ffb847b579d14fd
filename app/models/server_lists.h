#pragma once

#include "core/json.h"

// The member `key` when it is a list, else an empty list: iterating a scalar would visit
// the scalar itself.
[[nodiscard]] inline const Json &listAt(const Json &j, std::string_view key)
{
    static const Json empty = Json::array();
    const Json &value = json::at(j, key);
    return value.is_array() ? value : empty;
}
