#pragma once

#include "core/helpers.h"
#include "services/envelope.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <concepts>
#include <optional>

// Marks a screen's requests so that only the newest one's answer is used.
class Latest
{
public:
    [[nodiscard]] quint64 next() { return ++m_n; }
    [[nodiscard]] bool isCurrent(quint64 n) const { return n == m_n; }
    // Answers of every request made so far are dropped.
    void drop() { ++m_n; }

private:
    quint64 m_n = 0;
};

// One request of a screen: the connectivity test (unless `test` says the screen goes without),
// then `send()`. Empty when the answer has no one to go to (the owner is gone, or a newer
// request of `latest` was made); otherwise the result, with an offline failure when nothing
// could be sent. Saying a failure is left to showFailure(), so every screen says it the same way.
//
//     const auto call = [id] { return service::get(id); };
//     const auto r = co_await ask(this, call);
//     if (!r) co_return;
//     if (showFailure(*r)) { ...; co_return; }
//
// `call` is a named local, not a temporary in the co_await: GCC 12 destroys a lambda temporary
// of a co_await expression twice, and its captured texts with it.
enum class NetworkTest { Before, None };

template<std::invocable Send>
QCoro::Task<std::optional<Result>> ask(QObject *owner, const Send &send, Latest *latest = nullptr,
                                       NetworkTest test = NetworkTest::Before)
{
    // No lambdas in here: see above.
    QPointer<QObject> guard(owner);
    const quint64 ticket = latest ? latest->next() : 0;
    bool online = true;
    if (test == NetworkTest::Before) {
        online = co_await isInternetConnected();
    }
    if (!guard || (latest && !latest->isCurrent(ticket))) {
        co_return std::nullopt;
    }
    if (!online) {
        co_return std::optional<Result>(TransportError{TransportError::Offline, {}, QStringLiteral("no network")});
    }
    Result r = co_await send();
    if (!guard || (latest && !latest->isCurrent(ticket))) {
        co_return std::nullopt;
    }
    co_return std::optional<Result>(std::move(r));
}
