/*
 * Holds an incoming link until the home screen reports it is up, then turns it into a deep-link
 * action and follows it, logging why any link is left unfollowed.
 */
#include "screens/home/incoming_links.h"

#include "core/config.h"
#include "core/log.h"
#include "models/link_target.h"

#include <QPointer>
#include <QTimer>

void IncomingLinks::open(const QUrl &url)
{
    if (!m_homeUp) {
        // Only the latest early link is kept; an earlier one is overwritten.
        m_waiting = url;
        return;
    }
    follow(url);
}

void IncomingLinks::homeIsUp()
{
    qCDebug(lcStartup) << "home screen up";
    m_homeUp = true;
    if (m_waiting) {
        // The slot is emptied before following, so the link is followed only once.
        const QUrl url = *std::exchange(m_waiting, std::nullopt);
        // Not from inside the home screen's own creation: the stack is still placing it.
        QTimer::singleShot(0, this, [this, url] { follow(url); });
    }
}

void IncomingLinks::follow(const QUrl &url)
{
    const LinkAction action = links::deepLink(url);
    if (action.kind != LinkAction::Push) {
        // The reason is picked in order: a foreign scheme first, then a missing host, otherwise an
        // unknown kind or id.
        const char *why = url.scheme() != Config::urlScheme() ? "not an app link"
                          : url.host().isEmpty()                     ? "no kind of page"
                                                                     : "a kind or id the app does not open";
        qCInfo(lcStartup).noquote() << "link left on the home screen:" << why;
        return;
    }
    qCInfo(lcStartup).noquote() << "link opens" << routes::name(action.screen);
    links::follow(action);
    // Emitted only after links::follow has been called for a push action.
    Q_EMIT opened(action.screen);
}
