#pragma once

#include "core/json.h"
#include "services/http_client.h"

#include <QString>
#include <QVariantMap>

#include <variant>

// How an endpoint reads its answer into an envelope.
enum class Variant {
    Boolean,       // 200: status true, data
    Ok,            // 200: status "ok", data
    DataPresent,   // 200: status true and data when data is not null, else status false and message
    PassedThrough, // 200: the answer's own status and data; failure text under data
    WithMessage,   // 200: status true, message = msg, data
    MessageOnly,   // 200: status true, message
    ServerStatus,  // 200: status true and data when status is true or "true", else false and message under data
};

// The text of a failure envelope, found when the failure happens (the words table may
// arrive or change while a request is in flight).
class FailureText
{
public:
    static FailureText word(const char *key) { return FailureText(key, false); }
    // The start-up request cannot use a word: the words table is not loaded yet.
    static FailureText connectFixed() { return FailureText(nullptr, true); }
    [[nodiscard]] QString text() const;

private:
    FailureText(const char *key, bool fixed)
        : m_key(key)
        , m_fixed(fixed)
    {
    }
    const char *m_key;
    bool m_fixed;
};

// The map every request operation hands back: `status` and some of `data`, `message`,
// `total`, `method`, in the order they were set.
class Envelope
{
public:
    Envelope() = default;
    explicit Envelope(Json object)
        : m_json(std::move(object))
    {
    }

    // Reads a decoded 200 answer (a JSON object) in the given variant. The keys the variant
    // uses are moved out of `answer`; the rest stays there for the operation to read.
    [[nodiscard]] static Envelope read(Variant variant, Json &answer);
    // The failure side for any other status.
    [[nodiscard]] static Envelope failed(Variant variant, const QString &text);

    // True for the success of every variant: status true, or "ok" for the ok variant.
    [[nodiscard]] bool ok() const;
    [[nodiscard]] const Json &status() const { return json::at(m_json, "status"); }
    [[nodiscard]] const Json &data() const { return json::at(m_json, "data"); }
    [[nodiscard]] QString message() const { return json::text(m_json, "message"); }
    // The text to show for a failure: `message`, or `data` where the variant carries it there.
    [[nodiscard]] QString failureText() const;
    [[nodiscard]] bool has(std::string_view key) const { return m_json.contains(key); }

    [[nodiscard]] const Json &json() const { return m_json; }
    [[nodiscard]] Json takeData() { return std::move(m_json["data"]); }
    void set(const std::string &key, Json value) { m_json[key] = std::move(value); }
    // For views that look values up by key.
    [[nodiscard]] QVariantMap toVariantMap() const { return json::toVariant(m_json).toMap(); }

private:
    Json m_json = Json::object();
};

// What an operation ends with: an envelope, or a transport error the caller can tell apart.
//
//     const Result r = co_await HomeService::getCategories();
//     if (!guard || showFailure(r)) co_return;
//     show(r->data());
class Result
{
public:
    // No answer yet; QCoro needs a default value.
    Result()
        : m_value(TransportError{})
    {
    }
    Result(Envelope e)
        : m_value(std::move(e))
    {
    }
    Result(TransportError e)
        : m_value(std::move(e))
    {
    }

    [[nodiscard]] explicit operator bool() const noexcept { return std::holds_alternative<Envelope>(m_value); }
    [[nodiscard]] bool hasEnvelope() const noexcept { return bool(*this); }
    // An empty failure envelope when there is none, so a careless read cannot crash.
    [[nodiscard]] const Envelope &envelope() const;
    [[nodiscard]] Envelope &envelope();
    [[nodiscard]] const Envelope &operator*() const { return envelope(); }
    [[nodiscard]] const Envelope *operator->() const { return &envelope(); }
    [[nodiscard]] Envelope *operator->() { return &envelope(); }
    // Meaningful only when there is no envelope.
    [[nodiscard]] TransportError error() const;

private:
    std::variant<Envelope, TransportError> m_value;
};

// Turns a response into the operation's result: non-200 gives the failure side with its
// text, 200 with a JSON object the success side, anything else a transport error. When
// `rest` is given it receives what the envelope left of a 200 answer (null otherwise).
[[nodiscard]] Result readAnswer(HttpResponse response, Variant variant, const FailureText &failure,
                                Json *rest = nullptr);
