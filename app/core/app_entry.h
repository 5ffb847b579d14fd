#pragma once

class QQmlEngine;

namespace orvanta {
// Import path and image providers every engine of the app needs.
void prepareEngine(QQmlEngine &engine);

// Fonts under the family names the app asks for ("IranSans", "Nunito").
void loadFonts();
} // namespace orvanta
