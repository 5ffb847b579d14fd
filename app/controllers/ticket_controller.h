#pragma once

#include "core/json.h"
#include "services/api_request.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Carries the ticket requests; each ticket screen keeps what it loads. These requests send
// the user token as `user_token` and no device token.
class TicketController : public QObject
{
    Q_OBJECT

public:
    explicit TicketController(QObject *parent = nullptr) : QObject(parent) {}

    QCoro::Task<Result> getTickets(int page);
    QCoro::Task<Result> getNewTicketPageData();
    // `product` and `priority` are empty when none was chosen; `priority` is the chosen label.
    QCoro::Task<Result> sendTicket(QString department, QString product, QString priority, QString content,
                                   QString subject);
    QCoro::Task<Result> getTicketReplies(IdText ticketId);
    QCoro::Task<Result> replyTicket(QString answer, IdText ticketId);

    // Whether the department with this value requires a product: the `require_product` of the
    // last department whose `value` matches; false when none does.
    [[nodiscard]] static bool isProductSelectionMandatory(const Json &departments, const QString &value);

Q_SIGNALS:
    // A ticket was opened: lists on screen load again to show it.
    void ticketSent();
};
