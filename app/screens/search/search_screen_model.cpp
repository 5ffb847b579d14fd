/*
 * Runs product searches on submit. Each submit bumps a ticket, and a search answer is applied only
 * when it still carries the latest ticket, so answers arriving late or out of order are dropped. A
 * failed answer leaves the previous results in place.
 */
#include "screens/search/search_screen_model.h"

#include "core/helpers.h"
#include "screens/common/ask.h"
#include "screens/common/show_failure.h"
#include "services/basic_service.h"

#include <QPointer>

SearchScreenModel::SearchScreenModel(QObject *parent)
    : QObject(parent)
    , m_results(this)
{
}

QString SearchScreenModel::noResultsText()
{
    const QString text = word(QStringLiteral("no_results_text"));
    // The shop's own word wins; the built-in line is used only when that word is empty.
    return text.isEmpty() ? QStringLiteral("نتیجه ای پیدا نشد") : text;
}

void SearchScreenModel::submit(const QString &text)
{
    // Bumped for empty text too, so an answer still in flight for an earlier text cannot refill
    // the cleared list.
    const quint64 ticket = ++m_ticket;
    if (text.isEmpty()) {
        m_results.clear();
        if (m_searching) {
            m_searching = false;
            Q_EMIT stateChanged();
        }
        return;
    }
    search(text, ticket);
}

QCoro::Task<> SearchScreenModel::search(QString text, quint64 ticket)
{
    QPointer self(this);
    // What was found before stays until the new answer replaces it.
    m_searching = true;
    Q_EMIT stateChanged();
    const auto call = [text] { return BasicService::search(text); };
    const auto r = co_await ask(this, call);
    // Returns when there is no answer, the model is gone, or a newer submit took over; in the last
    // case that newer search owns the searching flag.
    if (!r || !self || ticket != m_ticket) {
        co_return;
    }
    m_searching = false;
    if (!showFailure(*r)) {
        m_results.replace((*r)->data());
    }
    Q_EMIT stateChanged();
}
