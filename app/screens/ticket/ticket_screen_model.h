#pragma once

#include "screens/ticket/ticket_rows.h"

#include <QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class TicketController;

// One ticket as a conversation: the opening message, then every reply, and a reply box.
class TicketScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TicketController *ticketController READ ticketController WRITE setTicketController NOTIFY ticketControllerChanged REQUIRED)
    Q_PROPERTY(Ticket ticket READ ticket WRITE setTicket NOTIFY ticketChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged)
    Q_PROPERTY(QString replyText READ replyText WRITE setReplyText NOTIFY replyTextChanged)
    // The opening message first, then the replies in the server's order.
    Q_PROPERTY(ValueRows *messages READ messages CONSTANT)

public:
    explicit TicketScreenModel(QObject *parent = nullptr);

    [[nodiscard]] TicketController *ticketController() const { return m_ticketController; }
    void setTicketController(TicketController *ticketController);

    [[nodiscard]] const Ticket &ticket() const { return m_ticket; }
    void setTicket(const Ticket &ticket);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool isSending() const { return m_isSending; }
    [[nodiscard]] QString replyText() const { return m_replyText; }
    void setReplyText(const QString &text);
    [[nodiscard]] RowsOf<TicketMessage> *messages() { return &m_messages; }

    Q_INVOKABLE void start();
    // Reloads the conversation; while a reply is on its way the reload waits for it.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void sendReply();

Q_SIGNALS:
    void ticketControllerChanged();
    void ticketChanged();
    void loadingChanged();
    void isSendingChanged();
    void replyTextChanged();
    // The list was replaced after a load: the view shows its end.
    void loaded();

private:
    void showReplies(std::vector<TicketReply> replies);
    QCoro::Task<> load();
    QCoro::Task<> reply();
    void setLoading(bool on);
    void setSending(bool on);

    Ticket m_ticket;
    std::vector<TicketReply> m_replies;
    RowsOf<TicketMessage> m_messages;
    bool m_loading = false;
    bool m_isSending = false;
    bool m_refreshWaiting = false;
    QString m_replyText;
    // A load answer older than a reply's answer is dropped.
    quint64 m_generation = 0;
    TicketController *m_ticketController = nullptr;
};
