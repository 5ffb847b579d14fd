#pragma once

// Registers the seven app-wide controllers, lazily and in their fixed order.
struct ZentaroBindings
{
    static void dependencies();
};
