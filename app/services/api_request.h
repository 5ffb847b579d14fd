#pragma once

#include "core/json.h"
#include "services/envelope.h"
#include "services/http_client.h"

#include <QString>
#include <QVariant>

#include <concepts>

// What every operation shares: the stored identifiers and one send-and-read step.
namespace api {

[[nodiscard]] QString apiKey();
// The `token_device` preference, read at each request; empty when none is stored.
[[nodiscard]] QString deviceToken();
// The `user_code` preference, read at each request; "is_null" when no user is signed in.
// Callers that pass the user token to an operation take it from here too.
[[nodiscard]] QString userCode();

// Structured values travel as compact JSON text; never throws.
[[nodiscard]] QString jsonText(const Json &value);

// Through the installed client; a transport failure, nothing sent, when none is installed.
QCoro::Task<HttpResponse> post(QString path, Form fields);
QCoro::Task<HttpResponse> postMultipart(QString path, Form fields, FilePart file);

// Posts the fields to the path and reads the answer in the endpoint's variant.
QCoro::Task<Result> send(QString path, Form fields, Variant variant, FailureText failure);

} // namespace api

// An id, page or quantity as the form sends it: its decimal text, whether the caller holds
// a number or a text (15 and "15" are the same field).
class IdText
{
public:
    IdText() = default;
    template<std::integral T>
        requires(!std::same_as<T, bool>)
    IdText(T n)
        : m_text(QString::number(n))
    {
    }
    IdText(const QString &text)
        : m_text(text)
    {
    }
    IdText(const Json &j);
    IdText(const QVariant &v);

    [[nodiscard]] const QString &text() const { return m_text; }
    operator QString() const { return m_text; }

private:
    QString m_text;
};
