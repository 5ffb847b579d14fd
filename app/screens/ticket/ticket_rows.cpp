/*
 * Turns tickets and replies from server JSON into row values. It also builds the message list a
 * ticket screen shows: the opening message first, then each reply in the given order.
 */
#include "screens/ticket/ticket_rows.h"

Ticket Ticket::read(const Json &t)
{
    Ticket ticket;
    ticket.ticketId = json::text(t, "ticket_id");
    ticket.subject = json::text(t, "subject");
    ticket.date = json::text(t, "date_qustion");
    ticket.content = json::text(t, "content");
    ticket.displayName = json::text(t, "display_name");
    ticket.senderId = json::text(t, "sender_id");
    return ticket;
}

std::vector<Ticket> readTickets(const Json &data)
{
    std::vector<Ticket> out;
    // Anything but a list, including null, reads as no tickets.
    if (!data.is_array()) {
        return out;
    }
    for (const Json &t : data) {
        out.push_back(Ticket::read(t));
    }
    return out;
}

std::vector<TicketReply> readTicketReplies(const Json &list)
{
    std::vector<TicketReply> out;
    if (!list.is_array()) {
        return out;
    }
    for (const Json &r : list) {
        out.push_back({json::text(r, "text"), json::text(r, "time_answer"), json::text(r, "display_name"),
                       json::text(r, "user_id")});
    }
    return out;
}

std::vector<TicketMessage> conversation(const Ticket &ticket, const std::vector<TicketReply> &replies)
{
    std::vector<TicketMessage> out;
    // The opening message is always own, since its author is the ticket's opener.
    out.push_back({ticket.content, ticket.date, ticket.displayName, true});
    for (const TicketReply &r : replies) {
        // A reply without an author is the shop's, even on a ticket without a sender.
        const bool own = !r.authorId.isEmpty() && r.authorId == ticket.senderId;
        // Example: with sender "12", a reply by "12" is own, while one by "4" or with no id is the
        // shop's.
        out.push_back({r.text, r.time, r.name, own});
    }
    return out;
}
