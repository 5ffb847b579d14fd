/*
 * Builds and sends the ticket requests. Every form starts from identity(), which carries the API
 * key as `keyApi` and the user code as `user_token`, and then adds the call's own fields. All of
 * them share the "site_error" failure text. Only sendTicket passes Variant::ServerStatus; the
 * others pass Variant::Boolean.
 */
#include "controllers/ticket_controller.h"

namespace {

const FailureText kSite = FailureText::word("site_error");

Form identity()
{
    return {{QStringLiteral("keyApi"), api::apiKey()}, {QStringLiteral("user_token"), api::userCode()}};
}

} // namespace

QCoro::Task<Result> TicketController::getTickets(int page)
{
    Form fields = identity();
    fields.append({QStringLiteral("page"), QString::number(page)});
    co_return co_await api::send(QStringLiteral("/tickets"), std::move(fields), Variant::Boolean, kSite);
}

QCoro::Task<Result> TicketController::getNewTicketPageData()
{
    co_return co_await api::send(QStringLiteral("/tickets/new/page"), identity(), Variant::Boolean, kSite);
}

QCoro::Task<Result> TicketController::sendTicket(QString department, QString product, QString priority,
                                                 QString content, QString subject)
{
    Form fields = identity();
    // Subject goes before content, in the opposite order to the arguments. An empty product or
    // priority is still sent as a field.
    fields.append({{QStringLiteral("department"), department},
                   {QStringLiteral("product"), product},
                   {QStringLiteral("priority"), priority},
                   {QStringLiteral("subject"), subject},
                   {QStringLiteral("content"), content}});
    co_return co_await api::send(QStringLiteral("/tickets/new"), std::move(fields), Variant::ServerStatus, kSite);
}

QCoro::Task<Result> TicketController::getTicketReplies(IdText ticketId)
{
    Form fields = identity();
    // The ticket id is sent here as `ticketID`, but as `tik_id` in replyTicket.
    fields.append({QStringLiteral("ticketID"), ticketId});
    co_return co_await api::send(QStringLiteral("/ticket/replies"), std::move(fields), Variant::Boolean, kSite);
}

QCoro::Task<Result> TicketController::replyTicket(QString answer, IdText ticketId)
{
    Form fields = identity();
    fields.append({{QStringLiteral("user_answer"), answer}, {QStringLiteral("tik_id"), ticketId}});
    co_return co_await api::send(QStringLiteral("/ticket/reply"), std::move(fields), Variant::Boolean, kSite);
}

bool TicketController::isProductSelectionMandatory(const Json &departments, const QString &value)
{
    bool mandatory = false;
    // A departments value that is not an array, null included, means no product is required.
    if (!departments.is_array()) {
        return mandatory;
    }
    // The loop does not stop at the first match, so the last matching department decides. With two
    // departments of value "2" whose require_product is true and then false, "2" gives false.
    for (const Json &department : departments) {
        if (json::text(department, "value") == value) {
            mandatory = json::truthy(json::at(department, "require_product"));
        }
    }
    return mandatory;
}
