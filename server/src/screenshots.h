#pragma once

#include <string_view>

namespace shop {

// The app's screenshots as PNG, served beside the app page (/app) where software centres
// look for them; empty for a language without one.
[[nodiscard]] std::string_view app_screenshot(std::string_view lang);

} // namespace shop
