#pragma once

#include "screens/common/ask.h"
#include "services/envelope.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AuthController;
class CartController;
class HomeController;

// Where the shop the app shows comes from: the answer stored by the last good start, spread at
// once, then the start-up request's fresh answer spread over it in place. It lives as long as
// the app, so the request outlives the splash that sent it. While the stored shop shows and the
// request has failed, `offline` is set and the shopper may try again (or the network coming
// back does).
class ShopStart : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Source source READ source NOTIFY sourceChanged)
    Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    enum Source {
        Nothing, // no shop yet: the splash waits for the request
        Stored,  // the last good answer, while the fresh one has not landed
        Fresh,   // this run's answer
    };
    Q_ENUM(Source)

    // What one start-up request came to. `result` is empty when its answer went to no one.
    struct Outcome
    {
        bool spread = false;
        std::optional<Result> result;
    };

    ShopStart(HomeController &home, AuthController &auth, CartController &cart, QObject *parent = nullptr);

    [[nodiscard]] Source source() const { return m_source; }
    [[nodiscard]] bool offline() const { return m_offline; }
    [[nodiscard]] bool busy() const { return m_busy; }

    // Spreads the stored answer when there is a usable one for this shop; true when it did.
    bool spreadStored();

    // The connectivity test, the device token, the start-up request; a good answer is spread
    // and stored. Says nothing: the caller (the splash, when no shop shows yet) does. The answer
    // is dropped when `owner` (this object unless given) has gone by then.
    QCoro::Task<Outcome> fetch(QObject *owner = nullptr);

    // The offline notice's button: the request again.
    Q_INVOKABLE void retry();

    // Back to where a run starts: no shop shown yet, the stored answer not read. For a program
    // that shows several starts in one run (the gallery).
    void restart();

    static constexpr auto kDeviceToken = "value";

Q_SIGNALS:
    void sourceChanged();
    void offlineChanged();
    void busyChanged();
    // A whole answer was spread, stored or fresh: what was built from it may follow.
    void spread();

private:
    QCoro::Task<> retryNow();
    void setOffline(bool offline);
    void setBusy(bool busy);

    Source m_source = Nothing;
    bool m_offline = false;
    bool m_busy = false;
    bool m_listening = false;
    bool m_storedRead = false;
    Latest m_latest;
    HomeController &m_home;
    AuthController &m_auth;
    CartController &m_cart;
};
