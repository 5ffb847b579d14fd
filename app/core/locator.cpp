/*
 * Stores per-type factories and owned instances in function-local statics, which are created on
 * first use.
 */
#include "core/locator.h"

Locator::Entry &Locator::entry(std::type_index type)
{
    return entries()[type];
}

std::map<std::type_index, Locator::Entry> &Locator::entries()
{
    static std::map<std::type_index, Entry> all;
    return all;
}

std::vector<std::type_index> &Locator::order()
{
    static std::vector<std::type_index> list;
    return list;
}

void Locator::reset()
{
    for (auto &[type, e] : entries()) {
        // Destroys the instances only; factories and registration order survive.
        e.instance.reset();
    }
}
