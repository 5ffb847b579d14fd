#pragma once

class QQmlApplicationEngine;

namespace orvanta {
// The app's entry point: bindings, portrait lock, fonts, then the shell. Returns whether
// the shell loaded.
bool start(QQmlApplicationEngine &engine);

// Fonts under the family names the app asks for ("IranSans", "Nunito").
void loadFonts();
} // namespace orvanta
