#pragma once

#include "core/json.h"

class HomeController;
class AuthController;
class CartController;

// Spreads the start-up `data` over the controllers, key by key in a fixed order, each
// key taken out once read; what is left is the front page's section data (`restData`).
// Returns false, and stores nothing, when `auth` or `user` is missing: without them the
// app cannot know who is signed in.
[[nodiscard]] bool distributeStartupData(Json data, HomeController &home, AuthController &auth,
                                         CartController &cart);
