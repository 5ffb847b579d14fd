#pragma once

#include "core/routes.h"

#include <QObject>
#include <QUrl>
#include <optional>

// Links handed to the app from outside: the command line, or a second launch passing its link
// to the running app. Followed as a deep link once the home screen is up; until then the last
// one waits. A link the app does not know leaves the shopper on the home screen, and the log
// says why.
class IncomingLinks : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void open(const QUrl &url);
    // Called by the home screen when it starts; a waiting link is then followed.
    void homeIsUp();
    [[nodiscard]] bool homeUp() const { return m_homeUp; }

Q_SIGNALS:
    // A link was carried out: the screen it pushed.
    void opened(Screens::Screen screen);

private:
    void follow(const QUrl &url);

    std::optional<QUrl> m_waiting;
    bool m_homeUp = false;
};
