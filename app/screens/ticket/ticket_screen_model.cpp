/*
 * Keeps one ticket's conversation. load fetches the replies and reply posts a new one; both
 * replace the message list through showReplies, which rebuilds it from the ticket and the stored
 * replies. A generation counter, raised by each successful reply, makes an older load answer get
 * dropped. A refresh asked for while a reply is being sent is held in m_refreshWaiting and runs
 * once the reply's answer is in.
 */
#include "screens/ticket/ticket_screen_model.h"

#include "controllers/ticket_controller.h"
#include "models/server_lists.h"
#include "services/envelope.h"
#include "screens/common/show_failure.h"
#include "screens/common/dependency.h"

#include <QPointer>

TicketScreenModel::TicketScreenModel(QObject *parent)
    : QObject(parent)
{
    // The list holds the opening entry even before any ticket or replies are set.
    showReplies({});
}

void TicketScreenModel::setTicket(const Ticket &ticket)
{
    if (m_ticket != ticket) {
        m_ticket = ticket;
        Q_EMIT ticketChanged();
        // The stored replies are kept and rebuilt against the new ticket, since whose a reply is
        // depends on the ticket's sender.
        showReplies(std::move(m_replies));
    }
}

void TicketScreenModel::showReplies(std::vector<TicketReply> replies)
{
    m_replies = std::move(replies);
    m_messages.reset(conversation(m_ticket, m_replies));
}

void TicketScreenModel::setReplyText(const QString &text)
{
    if (m_replyText != text) {
        m_replyText = text;
        Q_EMIT replyTextChanged();
    }
}

void TicketScreenModel::start()
{
    if (!unset(this, m_ticketController, "ticketController")) {
        load();
    }
}

void TicketScreenModel::refresh()
{
    if (m_isSending) {
        m_refreshWaiting = true;
        return;
    }
    // A load already running is not started again.
    if (!m_loading && !unset(this, m_ticketController, "ticketController")) {
        load();
    }
}

void TicketScreenModel::sendReply()
{
    if (m_isSending || unset(this, m_ticketController, "ticketController")) {
        return;
    }
    setSending(true);
    reply();
}

void TicketScreenModel::setLoading(bool on)
{
    if (m_loading != on) {
        m_loading = on;
        Q_EMIT loadingChanged();
    }
}

void TicketScreenModel::setSending(bool on)
{
    if (m_isSending != on) {
        m_isSending = on;
        Q_EMIT isSendingChanged();
    }
}

QCoro::Task<> TicketScreenModel::load()
{
    QPointer self(this);
    const quint64 generation = m_generation;
    setLoading(true);
    const Result r = co_await m_ticketController->getTicketReplies(m_ticket.ticketId);
    if (!self) {
        co_return;
    }
    setLoading(false);
    // A reply answered while this load was out raised the generation, and its list is newer, so
    // this answer is dropped.
    if (generation != m_generation) {
        co_return;
    }
    if (!showFailure(r)) {
        showReplies(readTicketReplies(listAt(r->json(), "data")));
        Q_EMIT loaded();
    }
}

QCoro::Task<> TicketScreenModel::reply()
{
    QPointer self(this);
    const Result r = co_await m_ticketController->replyTicket(m_replyText, m_ticket.ticketId);
    if (!self) {
        co_return;
    }
    if (!showFailure(r)) {
        ++m_generation;
        setReplyText({});
        showReplies(readTicketReplies(listAt(r->json(), "data")));
        Q_EMIT loaded();
    }
    setSending(false);
    // The deferred refresh runs only after the sending flag is cleared; otherwise refresh would
    // defer itself again.
    if (m_refreshWaiting) {
        m_refreshWaiting = false;
        refresh();
    }
}

void TicketScreenModel::setTicketController(TicketController *ticketController)
{
    if (replaceDependency(m_ticketController, ticketController)) {
        Q_EMIT ticketControllerChanged();
    }
}
