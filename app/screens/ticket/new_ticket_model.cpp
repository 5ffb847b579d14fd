/*
 * Drives the new-ticket form. fetch loads the shop's departments, products and priorities into
 * choice lists, the choose methods turn list indexes into stored values, and send validates the
 * form before sendTicket posts it through the ticket controller. Whether the product field counts
 * is decided in one place, productShown, which both the view and the values sent depend on. The
 * sending flag set by send blocks a second send until the answer returns, and on success the form
 * leaves the stack instead of clearing it.
 */
#include "screens/ticket/new_ticket_model.h"

#include "controllers/ticket_controller.h"
#include "core/helpers.h"
#include "core/navigator.h"
#include "screens/common/ask.h"
#include "screens/common/show_failure.h"
#include "screens/common/dependency.h"

#include <QPointer>

NewTicketModel::NewTicketModel(QObject *parent)
    : ScreenLoad(parent)
{
}

QSet<QString> NewTicketModel::productDepartments(const Json &departments)
{
    QSet<QString> out;
    // Each department's value is tested against the whole departments data by
    // TicketController::isProductSelectionMandatory.
    for (const Choice &d : readChoices(departments)) {
        if (TicketController::isProductSelectionMandatory(departments, d.value)) {
            out.insert(d.value);
        }
    }
    return out;
}

bool NewTicketModel::choicesComplete(const QSet<QString> &productDepartments, const QString &department,
                                     const QString &product, const QString &priority, bool priorityShown)
{
    // Example: with product departments {"3"}, department "3" with an empty product fails, while
    // department "5" passes with any product. A priority is needed only while its field is shown.
    const bool productValid = !productDepartments.contains(department) || !product.isEmpty();
    return !department.isEmpty() && productValid && (!priority.isEmpty() || !priorityShown);
}

QString NewTicketModel::requiredText(const char *key)
{
    // Joins the field's word and the is_required word with a space, so the line follows the words
    // table.
    return word(QLatin1String(key)) + QLatin1Char(' ') + word(QStringLiteral("is_required"));
}

bool NewTicketModel::productShown() const
{
    return m_showProduct || m_productDepartments.contains(m_department);
}

void NewTicketModel::setSubject(const QString &text)
{
    if (m_subject != text) {
        m_subject = text;
        Q_EMIT subjectChanged();
    }
    // The "required" line goes once something is typed, not at the next send.
    if (!text.isEmpty() && !m_subjectError.isEmpty()) {
        m_subjectError.clear();
        Q_EMIT subjectErrorChanged();
    }
}

void NewTicketModel::setMessage(const QString &text)
{
    if (m_message != text) {
        m_message = text;
        Q_EMIT messageChanged();
    }
    if (!text.isEmpty() && !m_messageError.isEmpty()) {
        m_messageError.clear();
        Q_EMIT messageErrorChanged();
    }
}

void NewTicketModel::chooseDepartment(int index)
{
    // Indexes outside the list, such as -1, are ignored.
    if (index < 0 || index >= m_departments.count()) {
        return;
    }
    // productShown depends on the department, so it is sampled before the change and compared
    // after it, and productShownChanged is emitted only on a real flip.
    const bool wasShown = productShown();
    m_department = m_departments.at(index).value;
    Q_EMIT departmentChanged();
    if (productShown() != wasShown) {
        Q_EMIT productShownChanged();
    }
}

void NewTicketModel::chooseProduct(int index)
{
    if (index >= 0 && index < m_products.count()) {
        m_product = m_products.at(index).value;
        Q_EMIT productChanged();
    }
}

void NewTicketModel::choosePriority(int index)
{
    if (index >= 0 && index < m_priorities.count()) {
        // The shop takes the priority by its label.
        m_priority = m_priorities.at(index).label;
        Q_EMIT priorityChanged();
    }
}

void NewTicketModel::send()
{
    if (m_isSending) {
        return;
    }
    // Both errors are worked out before either is shown, so an empty subject and an empty message
    // are flagged together on one press.
    const QString subjectError = m_subject.isEmpty() ? requiredText("subject") : QString();
    const QString messageError = m_message.isEmpty() ? requiredText("message") : QString();
    if (subjectError != m_subjectError) {
        m_subjectError = subjectError;
        Q_EMIT subjectErrorChanged();
    }
    if (messageError != m_messageError) {
        m_messageError = messageError;
        Q_EMIT messageErrorChanged();
    }
    if (!subjectError.isEmpty() || !messageError.isEmpty()) {
        return;
    }
    // A product chosen while the choice was shown is not sent once it is hidden again.
    const QString product = productShown() ? m_product : QString();
    // An incomplete choice gets one snack message rather than a line under a field.
    if (!choicesComplete(m_productDepartments, m_department, product, m_priority, m_showPriority)) {
        errorSnack(word(QStringLiteral("all_fiels_are_required")));
        return;
    }
    // With no controller the send stops here, before the sending flag is set.
    if (unset(this, m_ticketController, "ticketController")) {
        return;
    }
    // The flag is set before the call, so a second press while the ticket is on its way returns at
    // the top of send.
    setSending(true);
    sendTicket();
}

void NewTicketModel::setSending(bool on)
{
    if (m_isSending != on) {
        m_isSending = on;
        Q_EMIT isSendingChanged();
    }
}

QCoro::Task<bool> NewTicketModel::fetch()
{
    if (unset(this, m_ticketController, "ticketController")) {
        co_return false;
    }
    const auto call = [tickets = m_ticketController] { return tickets->getNewTicketPageData(); };
    const auto r = co_await ask(this, call);
    if (!r || showFailure(*r)) {
        co_return false;
    }
    const Json &data = (*r)->data();
    const bool wasShown = productShown();
    // All three lists and both show flags are replaced before choicesChanged, so the view reads
    // one consistent set.
    m_products.reset(readChoices(json::at(data, "products")));
    m_priorities.reset(readChoices(json::at(data, "priorities")));
    m_departments.reset(readChoices(json::at(data, "departments")));
    m_productDepartments = productDepartments(json::at(data, "departments"));
    m_showPriority = json::truthy(json::at(data, "show_field_priority"));
    m_showProduct = json::truthy(json::at(data, "show_field_paroduct"));
    Q_EMIT choicesChanged();
    if (productShown() != wasShown) {
        Q_EMIT productShownChanged();
    }
    co_return true;
}

QCoro::Task<> NewTicketModel::sendTicket()
{
    QPointer self(this);
    // The same rules as in send pick what is sent. A hidden field's value goes as empty text.
    const QString product = productShown() ? m_product : QString();
    const QString priority = m_showPriority ? m_priority : QString();
    QPointer<TicketController> tickets = m_ticketController;
    const Result r = co_await tickets->sendTicket(m_department, product, priority, m_message, m_subject);
    // The model may have been destroyed while the request was out; nothing of it is touched then.
    if (!self) {
        co_return;
    }
    if (!r) {
        showFailure(r);
    } else if (r->ok()) {
        // The form is done: it leaves the stack, and the list it came from shows the new ticket.
        if (tickets) {
            Q_EMIT tickets->ticketSent();
        }
        auto *nav = Navigator::instance();
        // If the screen under this one is the tickets list, going back reveals it. Otherwise the
        // form is swapped for the list, so the form does not stay on the stack.
        if (nav->fromTop(1) == Screen::Tickets) {
            nav->back();
        } else {
            nav->replace(Screen::Tickets);
        }
        // The sending flag stays on here because the form is leaving.
        co_return;
    } else {
        const Json &data = r->data();
        // A null data with a message field shows the message. Otherwise the data itself is shown
        // as text.
        errorSnack(data.is_null() && r->has("message") ? r->message() : json::text(data));
    }
    // Reached only after a failed answer, so the form can be sent again.
    setSending(false);
}

void NewTicketModel::setTicketController(TicketController *ticketController)
{
    if (replaceDependency(m_ticketController, ticketController)) {
        Q_EMIT ticketControllerChanged();
    }
}
