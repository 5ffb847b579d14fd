#pragma once
// What the gallery checks of a screen, asked of a web page at a phone's and a desktop's width:
// no sideways scrolling, the shop's direction throughout, no text clipped or cut; and a picture
// of the whole page at each width.

#include "web_driver.h"

#include <string>
#include <vector>

namespace webdriver {

// Problems of the page shown now, at the current width; empty when there are none.
[[nodiscard]] std::vector<std::string> layout_problems(Browser &browser, bool rtl);

// Looks at the page at both widths and pictures it as `<folder>/<name>-phone.png` and
// `-desktop.png`, the folder being ORVANTA_WEB_SHOTS (or web-shots in the working folder).
// Returns the problems, each naming the width; the browser is left at the phone's width.
[[nodiscard]] std::vector<std::string> look_at(Browser &browser, const std::string &name, bool rtl);

} // namespace webdriver
