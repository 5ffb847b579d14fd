#pragma once

#include "core/json.h"
#include "models/value_rows.h"

#include <QString>

// One entry of a drop-down the shop fills: what it says and what goes back to the shop.
struct Choice
{
    QString label;
    QString value;
    static auto fields() { return std::tuple{field("label", &Choice::label), field("value", &Choice::value)}; }
};

// The entries of a list of {label, value} objects in the shop's order; anything else in the
// list stays as an entry with both empty.
[[nodiscard]] std::vector<Choice> readChoices(const Json &list);
