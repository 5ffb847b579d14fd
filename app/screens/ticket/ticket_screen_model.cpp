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
}

bool TicketScreenModel::isOwn(const Json &userId, const QVariant &senderId)
{
    const QString own = json::text(userId);
    return !own.isEmpty() && own == senderId.toString();
}

void TicketScreenModel::setTicket(const QVariantMap &ticket)
{
    if (m_ticket != ticket) {
        m_ticket = ticket;
        Q_EMIT ticketChanged();
        Q_EMIT messagesChanged();
    }
}

QString TicketScreenModel::ticketId() const
{
    return m_ticket.value(QStringLiteral("ticket_id")).toString();
}

void TicketScreenModel::setReplyText(const QString &text)
{
    if (m_replyText != text) {
        m_replyText = text;
        Q_EMIT replyTextChanged();
    }
}

QVariantList TicketScreenModel::messages() const
{
    QVariantList out;
    out << QVariantMap{{QStringLiteral("text"), m_ticket.value(QStringLiteral("content")).toString()},
                       {QStringLiteral("time"), m_ticket.value(QStringLiteral("date_qustion")).toString()},
                       {QStringLiteral("name"), m_ticket.value(QStringLiteral("display_name")).toString()},
                       {QStringLiteral("own"), true}};
    const QVariant sender = m_ticket.value(QStringLiteral("sender_id"));
    for (const Json &r : m_replies) {
        out << QVariantMap{{QStringLiteral("text"), json::text(r, "text")},
                           {QStringLiteral("time"), json::text(r, "time_answer")},
                           {QStringLiteral("name"), json::text(r, "display_name")},
                           {QStringLiteral("own"), isOwn(json::at(r, "user_id"), sender)}};
    }
    return out;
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
    const Result r = co_await m_ticketController->getTicketReplies(ticketId());
    if (!self) {
        co_return;
    }
    setLoading(false);
    if (generation != m_generation) {
        co_return;
    }
    if (!showFailure(r)) {
        m_replies = listAt(r->json(), "data");
        Q_EMIT messagesChanged();
        Q_EMIT loaded();
    }
}

QCoro::Task<> TicketScreenModel::reply()
{
    QPointer self(this);
    const Result r = co_await m_ticketController->replyTicket(m_replyText, ticketId());
    if (!self) {
        co_return;
    }
    if (!showFailure(r)) {
        ++m_generation;
        setReplyText({});
        m_replies = listAt(r->json(), "data");
        Q_EMIT messagesChanged();
        Q_EMIT loaded();
    }
    setSending(false);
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
