#pragma once

#include "screens/common/ask.h"
#include "screens/common/screen_load.h"
#include "screens/ticket/ticket_rows.h"

#include <QtQml/qqmlregistration.h>

class TicketController;

// The shopper's support tickets, page by page. The first page loads like any screen (retry
// once it failed); a pull reloads from page 1 and replaces the list.
class TicketsListModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TicketController *ticketController READ ticketController WRITE setTicketController NOTIFY ticketControllerChanged REQUIRED)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY loadingMoreChanged)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    // In page order.
    Q_PROPERTY(ValueRows *tickets READ tickets CONSTANT)
    // Said in place of the list when the shop has no ticket of the shopper's.
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)

public:
    explicit TicketsListModel(QObject *parent = nullptr);

    [[nodiscard]] TicketController *ticketController() const { return m_ticketController; }
    void setTicketController(TicketController *ticketController);

    [[nodiscard]] bool loadingMore() const { return m_inFlight; }
    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] RowsOf<Ticket> *tickets() { return &m_tickets; }
    [[nodiscard]] static QString emptyText();

    // The list was scrolled to its end, or does not fill the view: the next page, unless a page
    // is on its way or the last one came back empty.
    Q_INVOKABLE void reachedEnd();
    Q_INVOKABLE void openTicket(int index) const;
    Q_INVOKABLE static void newTicket();

Q_SIGNALS:
    void ticketControllerChanged();
    void loadingMoreChanged();
    void pageChanged();

private:
    QCoro::Task<bool> fetch() override;
    QCoro::Task<> fetchMore();
    void setPage(int page);
    void setInFlight(bool on);

    RowsOf<Ticket> m_tickets;
    int m_page = 1;
    bool m_inFlight = false;
    bool m_exhausted = false;
    // A reload from page 1 drops the answers of pages asked for before it.
    Latest m_latest;
    TicketController *m_ticketController = nullptr;
};
