/*
 * Loads the shopper's tickets page by page. ScreenLoad runs fetch, which reads page 1 and replaces
 * the list, and fetchMore appends the next page when the view reaches the end. Both requests go
 * through ask with the shared m_latest, so a reload drops the answers of pages asked for before
 * it. A ticket sent from the new-ticket form reloads the list through the controller's ticketSent
 * signal.
 */
#include "screens/ticket/tickets_list_model.h"

#include "controllers/ticket_controller.h"
#include "core/config.h"
#include "core/navigator.h"
#include "screens/common/dependency.h"
#include "screens/common/show_failure.h"

TicketsListModel::TicketsListModel(QObject *parent)
    : ScreenLoad(parent)
{
}

void TicketsListModel::setTicketController(TicketController *controller)
{
    const auto wire = [this, controller] {
        connect(controller, &TicketController::ticketSent, this, [this] {
            // A list already loaded is refreshed; otherwise loading is started.
            if (state() == Loaded) {
                refresh();
            } else {
                start();
            }
        });
    };
    if (!rewire(this, m_ticketController, controller, wire)) {
        return;
    }
    Q_EMIT ticketControllerChanged();
}

QString TicketsListModel::emptyText()
{
    // Picks the Persian or the English text by the app's language setting.
    return Config::isFa() ? QStringLiteral("هنوز تیکتی ندارید. با دکمه + تیکت تازه بفرستید.")
                          : QStringLiteral("You have no tickets yet. Send one with the + button.");
}

void TicketsListModel::reachedEnd()
{
    // One page at a time: a second request would append its page out of order.
    if (m_inFlight || state() != Loaded || refreshing() || m_exhausted) {
        return;
    }
    fetchMore();
}

void TicketsListModel::openTicket(int index) const
{
    if (index >= 0 && index < m_tickets.count()) {
        Navigator::instance()->push(Screen::Ticket, {{QStringLiteral("ticket"), QVariant::fromValue(m_tickets.at(index))}});
    }
}

void TicketsListModel::newTicket()
{
    Navigator::instance()->push(Screen::NewTicket);
}

void TicketsListModel::setPage(int page)
{
    if (m_page != page) {
        m_page = page;
        Q_EMIT pageChanged();
    }
}

void TicketsListModel::setInFlight(bool on)
{
    if (m_inFlight != on) {
        m_inFlight = on;
        Q_EMIT loadingMoreChanged();
    }
}

QCoro::Task<bool> TicketsListModel::fetch()
{
    // A reload drops any page on its way, and that page's dropped answer returns from fetchMore
    // before clearing the flag, so it is cleared here.
    setInFlight(false);
    if (unset(this, m_ticketController, "ticketController")) {
        co_return false;
    }
    const auto call = [tickets = m_ticketController] { return tickets->getTickets(1); };
    const auto r = co_await ask(this, call, &m_latest);
    if (!r) {
        co_return false;
    }
    if (showFailure(*r)) {
        co_return false;
    }
    setPage(1);
    m_tickets.reset(readTickets((*r)->data()));
    // An empty first page also ends paging, so reachedEnd asks for nothing more.
    m_exhausted = m_tickets.count() == 0;
    co_return true;
}

QCoro::Task<> TicketsListModel::fetchMore()
{
    setInFlight(true);
    // Example: after page 3 was read, m_page is 3 and this asks for page 4. m_page moves only once
    // page 4 arrives.
    const int next = m_page + 1;
    const auto call = [tickets = m_ticketController, next] { return tickets->getTickets(next); };
    const auto r = co_await ask(this, call, &m_latest);
    if (!r) {
        co_return;
    }
    setInFlight(false);
    if (showFailure(*r)) {
        co_return; // asked again at the next scroll to the end
    }
    setPage(next);
    std::vector<Ticket> received = readTickets((*r)->data());
    // The shop tells no page count: an empty page is the end.
    m_exhausted = received.empty();
    if (!received.empty()) {
        // The rows are copied, the new page is appended, and the list is reset as a whole.
        std::vector<Ticket> all = m_tickets.rows();
        all.insert(all.end(), std::make_move_iterator(received.begin()), std::make_move_iterator(received.end()));
        m_tickets.reset(std::move(all));
    }
}
