#pragma once

#include <QString>

#include <memory>

class AppRoot;
class HttpClient;
class QQmlApplicationEngine;

namespace orvanta {
// The app's entry point: the root attached to the engine, portrait lock, fonts, then the
// shell. Returns whether the shell loaded. `root` outlives the engine.
bool start(QQmlApplicationEngine &engine, AppRoot &root);

// The request client for the whole run, installed for the services; the caller keeps it
// alive for as long as the app runs.
[[nodiscard]] std::unique_ptr<HttpClient> makeClient(const QString &base);
[[nodiscard]] std::unique_ptr<HttpClient> makeClient();
} // namespace orvanta
