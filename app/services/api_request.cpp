/*
 * Sends form posts through whichever HttpClient is installed and reads their answers. It also
 * gives the values most requests carry: the API key and the stored device token and user code.
 * With no client installed, a post returns at once a response carrying a connection error instead
 * of sending. IdText turns ids that arrive as numbers into text, without a fractional part when
 * they are whole.
 */
#include "services/api_request.h"

#include "core/config.h"
#include "core/log.h"
#include "platform/platform.h"

#include <cmath>

namespace {

QString decimal(double d)
{
    // Whole numbers below 9e15 in size print as integers, so 42.0 gives "42". Others print with 17
    // significant digits, so 2.5 gives "2.5".
    if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15) {
        return QString::number(qint64(d));
    }
    return QString::number(d, 'g', 17);
}

} // namespace

namespace api {

QString apiKey()
{
    return Config::apiKey();
}

QString deviceToken()
{
    return Platform::preferences().value(QStringLiteral("token_device")).value_or(QString());
}

QString userCode()
{
    // Without a stored code, the literal text "is_null" is sent.
    return Platform::preferences().value(QStringLiteral("user_code")).value_or(QStringLiteral("is_null"));
}

QString jsonText(const Json &value)
{
    // Invalid UTF-8 in strings is replaced instead of throwing, as error_handler_t::replace
    // selects.
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

namespace {
HttpResponse noClient(const QString &path)
{
    qCWarning(lcNetwork).noquote() << "POST" << path << "not sent: no client installed";
    return HttpResponse{0, {}, TransportError{TransportError::Connection, {}, QStringLiteral("no client installed")}};
}
} // namespace

QCoro::Task<HttpResponse> post(QString path, Form fields)
{
    HttpClient *client = HttpClient::installed();
    if (!client) {
        co_return noClient(path);
    }
    co_return co_await client->post(std::move(path), std::move(fields));
}

QCoro::Task<HttpResponse> postMultipart(QString path, Form fields, FilePart file)
{
    HttpClient *client = HttpClient::installed();
    if (!client) {
        co_return noClient(path);
    }
    co_return co_await client->postMultipart(std::move(path), std::move(fields), std::move(file));
}

QCoro::Task<Result> send(QString path, Form fields, Variant variant, FailureText failure)
{
    HttpResponse response = co_await post(std::move(path), std::move(fields));
    co_return readAnswer(std::move(response), variant, failure);
}

} // namespace api

IdText::IdText(const Json &j)
    : m_text(j.is_number_float() ? decimal(j.get<double>()) : json::text(j))
{
}

IdText::IdText(const QVariant &v)
{
    // Double and float variants also go through decimal, so 7.0 reads as "7". Anything else uses
    // QVariant::toString.
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        m_text = decimal(v.toDouble());
        break;
    default:
        m_text = v.toString();
    }
}
