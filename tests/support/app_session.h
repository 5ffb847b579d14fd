#pragma once

#include "demo_shop.h"
#include "fakes.h"
#include "recording_peer.h"
#include "root/app_root.h"

#include <QQmlApplicationEngine>
#include <QStringList>

#include <memory>

class QQuickWindow;

// The whole app against a demo shop of its own, as the end-to-end tests run it: the shop
// started, the client pointed at it, Main.qml loaded and the home screen shown.
class AppSession
{
public:
    AppSession() : m_root(std::make_unique<AppRoot>()) {}
    AppSession(const AppSession &) = delete;
    AppSession &operator=(const AppSession &) = delete;
    ~AppSession();

    // Only the shop, for requests a test makes before the app starts (signing in first).
    [[nodiscard]] bool startShop(const QString &shopBinary, const QString &lang, const QStringList &shopOptions = {});
    // The app in a window, against the shop started; true once the home screen shows.
    [[nodiscard]] bool loadApp();
    [[nodiscard]] bool open(const QString &shopBinary, const QString &lang, const QStringList &shopOptions = {})
    {
        return startShop(shopBinary, lang, shopOptions) && loadApp();
    }
    // Signed in as the demo shopper, as the sign-in flow would leave it.
    [[nodiscard]] bool signIn(Fakes &fakes);
    // Where most journeys start: fresh fakes and app state, the app open, the demo shopper
    // signed in.
    [[nodiscard]] bool openSignedIn(const QString &shopBinary, const QString &lang, Fakes &fakes)
    {
        fakes = Fakes::install();
        resetAppState();
        return open(shopBinary, lang) && signIn(fakes);
    }
    // Closes the app once its stack has settled, then stops the shop.
    void close();

    [[nodiscard]] DemoShop &shop() const { return *m_shop; }
    // The app's objects of this session, built afresh when its shop starts.
    [[nodiscard]] AppRoot &root() const { return *m_root; }
    [[nodiscard]] QQuickWindow *window() const { return m_window; }

private:
    std::unique_ptr<DemoShop> m_shop;
    std::unique_ptr<TestClient> m_client;
    // Outlives the engine: its objects are the views' singletons.
    std::unique_ptr<AppRoot> m_root;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow *m_window = nullptr;
};
