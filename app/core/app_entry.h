#pragma once

class QQmlApplicationEngine;
class QQmlEngine;

namespace orvanta {
// The app's entry point: bindings, portrait lock, fonts, then the shell. Returns whether
// the shell loaded.
bool start(QQmlApplicationEngine &engine);

// Import path and image providers every engine of the app needs.
void prepareEngine(QQmlEngine &engine);

// Fonts under the family names the app asks for ("IranSans", "Nunito").
void loadFonts();
} // namespace orvanta
