#pragma once

#include <QString>

// Server HTML for a rich-text view: pictures stay only when they come over http(s), and
// background pictures go, so nothing the server writes can make the app read local files
// or the app's own resources.
[[nodiscard]] QString safeHtml(const QString &html);
