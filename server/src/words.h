#pragma once
// Every text the shop sends: the app's word table, the small per-screen tables and the server's messages.

#include "text.h"

#include <nlohmann/json.hpp>

#include <string>

namespace shop {

using Json = nlohmann::ordered_json;

[[nodiscard]] Json app_words(Lang lang);
[[nodiscard]] Json sort_words(Lang lang);
[[nodiscard]] Json checkout_words(Lang lang);
[[nodiscard]] Json wallet_words(Lang lang);
[[nodiscard]] Json review_words(Lang lang);
// A server message; "{}" in it is replaced by arg.
[[nodiscard]] std::string msg(Lang lang, const std::string &key, const std::string &arg = {});

} // namespace shop
