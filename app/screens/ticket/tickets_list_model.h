#pragma once

#include "core/json.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The signed-in shopper's support tickets, page by page.
class TicketsListModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY loadingMoreChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(int page READ page NOTIFY pageChanged)
    // The ticket maps loaded so far, in page order.
    Q_PROPERTY(QVariantList tickets READ tickets NOTIFY ticketsChanged)

public:
    explicit TicketsListModel(QObject *parent = nullptr);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool loadingMore() const { return m_inFlight && !m_loading && !m_refreshing; }
    [[nodiscard]] bool refreshing() const { return m_refreshing; }
    [[nodiscard]] int page() const { return m_page; }
    [[nodiscard]] QVariantList tickets() const { return m_tickets; }

    Q_INVOKABLE void start();
    // The list was scrolled to its very end: the next page, unless a page is on its way.
    Q_INVOKABLE void reachedEnd();
    // From page 1 again; the answer replaces the list.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openTicket(int index) const;
    Q_INVOKABLE static void newTicket();

Q_SIGNALS:
    void loadingChanged();
    void loadingMoreChanged();
    void refreshingChanged();
    void pageChanged();
    void ticketsChanged();

private:
    QCoro::Task<> fetch(int page, bool replace);
    void setPage(int page);
    void setInFlight(bool on);
    void setRefreshing(bool on);

    QVariantList m_tickets;
    int m_page = 1;
    bool m_loading = true;
    bool m_refreshing = false;
    bool m_inFlight = false;
    // Answers of requests made before the latest refresh are dropped.
    quint64 m_generation = 0;
};
