#pragma once

#include <QUrl>

// Addresses the app may hand to another program: web, telephone, mail, SMS, app-store links
// and the messaging apps shops link to (Telegram, WhatsApp, Instagram, Eitaa, Bale, Rubika…),
// whose own schemes only open that app. Local and script schemes (file:, qrc:, content:,
// javascript:, data:, intent:…) never leave the app.
[[nodiscard]] bool isOpenableOutside(const QUrl &url);
