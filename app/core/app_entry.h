#pragma once

#include <QString>

#include <memory>

class HttpClient;
class QQmlApplicationEngine;
class QQmlEngine;

namespace orvanta {
// The app's entry point: bindings, portrait lock, fonts, then the shell. Returns whether
// the shell loaded.
bool start(QQmlApplicationEngine &engine);

// The request client for the whole run, installed for the services; the caller keeps it
// alive for as long as the app runs.
[[nodiscard]] std::unique_ptr<HttpClient> makeClient(const QString &base);
[[nodiscard]] std::unique_ptr<HttpClient> makeClient();

// Import path and image providers every engine of the app needs.
void prepareEngine(QQmlEngine &engine);

// Fonts under the family names the app asks for ("IranSans", "Nunito").
void loadFonts();
} // namespace orvanta
