#pragma once

#include <QUrl>

// Addresses the app may hand to another program: web, telephone, mail, SMS and app-store
// links. Local schemes (file:, qrc:, data:…) never leave the app.
[[nodiscard]] bool isOpenableOutside(const QUrl &url);
