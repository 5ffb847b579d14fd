#include "screens/ticket/tickets_list_model.h"

#include "controllers/ticket_controller.h"
#include "core/locator.h"
#include "core/navigator.h"
#include "screens/common/show_failure.h"

#include <QPointer>

TicketsListModel::TicketsListModel(QObject *parent)
    : QObject(parent)
{
}

void TicketsListModel::start()
{
    fetch(m_page, false);
}

void TicketsListModel::reachedEnd()
{
    // One page at a time: a second request would append its page out of order.
    if (m_inFlight || m_loading) {
        return;
    }
    setPage(m_page + 1);
    fetch(m_page, false);
}

void TicketsListModel::refresh()
{
    ++m_generation;
    setRefreshing(true);
    setPage(1);
    fetch(1, true);
}

void TicketsListModel::openTicket(int index) const
{
    if (index >= 0 && index < m_tickets.size()) {
        Navigator::instance()->push(QStringLiteral("TicketScreen"), {{QStringLiteral("ticket"), m_tickets.at(index)}});
    }
}

void TicketsListModel::newTicket()
{
    Navigator::instance()->push(QStringLiteral("NewTicketScreen"));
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

void TicketsListModel::setRefreshing(bool on)
{
    if (m_refreshing != on) {
        m_refreshing = on;
        Q_EMIT refreshingChanged();
        Q_EMIT loadingMoreChanged();
    }
}

QCoro::Task<> TicketsListModel::fetch(int page, bool replace)
{
    QPointer self(this);
    const quint64 generation = m_generation;
    setInFlight(true);
    const Result r = co_await Locator::get<TicketController>()->getTickets(page);
    if (!self || generation != m_generation) {
        co_return;
    }
    setInFlight(false);
    setRefreshing(false);
    if (showFailure(r)) {
        // Asked again at the next scroll to the end.
        if (page > 1 && !replace) {
            setPage(page - 1);
        }
        co_return;
    }
    const QVariantList received = json::toVariant(r->data()).toList();
    if (replace) {
        m_tickets = received;
    } else {
        m_tickets += received;
    }
    Q_EMIT ticketsChanged();
    if (m_loading) {
        m_loading = false;
        Q_EMIT loadingChanged();
    }
}
