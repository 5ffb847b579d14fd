#pragma once

#include "core/json.h"
#include "models/value_rows.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One of the shopper's tickets as the list shows it and as its conversation opens with it.
// Ids may come as numbers or texts; both read as their text.
class Ticket
{
    Q_GADGET
    QML_VALUE_TYPE(ticket)
    Q_PROPERTY(QString ticketId MEMBER ticketId)
    Q_PROPERTY(QString subject MEMBER subject)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString senderId MEMBER senderId)

public:
    [[nodiscard]] static Ticket read(const Json &ticket);

    // The list's row shows the number, the subject and when it was opened.
    static auto fields()
    {
        return std::tuple{field("ticketId", &Ticket::ticketId), field("subject", &Ticket::subject),
                          field("date", &Ticket::date)};
    }

    bool operator==(const Ticket &) const = default;

    QString ticketId;
    QString subject;
    QString date;
    // The opening message, and who wrote it.
    QString content;
    QString displayName;
    QString senderId;
};

// A bubble of a ticket's conversation.
struct TicketMessage
{
    QString text;
    QString time;
    QString name;
    // Written by the ticket's opener: drawn on the shopper's side.
    bool own = false;
    static auto fields()
    {
        return std::tuple{field("text", &TicketMessage::text), field("time", &TicketMessage::time),
                          field("name", &TicketMessage::name), field("own", &TicketMessage::own)};
    }
};

// A reply as the shop sent it; whose it is depends on the ticket it answers.
struct TicketReply
{
    QString text;
    QString time;
    QString name;
    QString authorId;
};

// The tickets of a "/tickets" answer's data, in page order.
[[nodiscard]] std::vector<Ticket> readTickets(const Json &data);
// The replies of a ticket's replies answer, in the shop's order.
[[nodiscard]] std::vector<TicketReply> readTicketReplies(const Json &list);
// The opening message first, then the replies.
[[nodiscard]] std::vector<TicketMessage> conversation(const Ticket &ticket, const std::vector<TicketReply> &replies);
