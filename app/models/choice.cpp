/*
 * Reads {label, value} pairs, making one Choice per array entry, whatever its type.
 */
#include "models/choice.h"

std::vector<Choice> readChoices(const Json &list)
{
    std::vector<Choice> out;
    if (!list.is_array()) {
        return out;
    }
    for (const Json &c : list) {
        out.push_back({json::text(c, "label"), json::text(c, "value")});
    }
    return out;
}
