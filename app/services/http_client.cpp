#include "services/http_client.h"

#include "core/config.h"

#include <QCoroNetworkReply>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>

namespace {

struct Settings
{
    QString base;
    HttpClient::Timeouts timeouts;
};

Settings &settings()
{
    static Settings s;
    return s;
}

constexpr std::array<QStringView, 7> kEndpointLimited{u"/splash",        u"/categories",  u"/sub_categories",
                                                      u"/search",        u"/notifications", u"/wallet/get",
                                                      u"/wallet/add"};

constexpr const char *kTimedOut = "orvantaTimedOut";

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

// The user token travels in every body, so plain http is allowed only to this machine.
std::optional<TransportError> refuse(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty()) {
        return TransportError{TransportError::Connection, {}, QStringLiteral("invalid server address")};
    }
    if (url.scheme() == QLatin1String("https")) {
        return std::nullopt;
    }
    if (url.scheme() == QLatin1String("http") && isLoopbackHost(url.host())) {
        return std::nullopt;
    }
    return TransportError{TransportError::Insecure, {}, QStringLiteral("server base is not https")};
}

QNetworkAccessManager *newManager()
{
    auto *nam = new QNetworkAccessManager;
    // A redirected POST would silently become another request; a 3xx is read as a failure.
    nam->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    return nam;
}

// Bodies are read as UTF-8 unless the answer declares another character set.
QByteArray toUtf8(QByteArray body, const QByteArray &contentType)
{
    const qsizetype at = contentType.toLower().indexOf("charset=");
    if (at < 0) {
        return body;
    }
    QByteArray charset = contentType.mid(at + 8);
    charset = charset.split(';').constFirst().trimmed();
    if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2) {
        charset = charset.mid(1, charset.size() - 2);
    }
    const QByteArray lower = charset.toLower();
    if (lower.isEmpty() || lower == "utf-8" || lower == "utf8") {
        return body;
    }
    QStringDecoder decoder(charset.constData());
    if (!decoder.isValid()) {
        return body;
    }
    const QString text = decoder.decode(body);
    return text.toUtf8();
}

bool isTransportFailure(QNetworkReply::NetworkError e)
{
    // Codes below 200 are connection and proxy failures; above are HTTP answers.
    return e != QNetworkReply::NoError && e < QNetworkReply::ContentAccessDenied;
}

// Waits for `reply` and reads it. The manager owns the reply, the timer and any upload
// parts; it is released later, never here, because the reply can finish from inside one of
// their own signals (an abort from the timer).
QCoro::Task<HttpResponse> finish(QNetworkAccessManager *nam, QNetworkReply *reply, std::chrono::milliseconds limit,
                                 bool total)
{
    auto *timer = new QTimer(nam);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply] {
        reply->setProperty(kTimedOut, true);
        reply->abort();
    });
    if (!total) {
        // The client limit counts silence, not the whole transfer.
        const auto restart = [timer, limit] { timer->start(limit); };
        QObject::connect(reply, &QNetworkReply::uploadProgress, timer, restart);
        QObject::connect(reply, &QNetworkReply::downloadProgress, timer, restart);
    }
    timer->start(limit);

    co_await reply;
    timer->stop();

    HttpResponse out;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (reply->property(kTimedOut).toBool()) {
        out.error = TransportError{TransportError::Timeout, limit, QStringLiteral("no answer in time")};
    } else if (isTransportFailure(reply->error()) || !status.isValid()) {
        out.error = TransportError{TransportError::Connection, {}, reply->errorString()};
    } else {
        out.status = status.toInt();
        out.body = toUtf8(reply->readAll(), reply->rawHeader("Content-Type"));
    }
    nam->deleteLater();
    co_return out;
}

} // namespace

QCoro::Task<HttpResponse> HttpClient::post(QString path, Form fields)
{
    const QUrl url(baseUrl() + path);
    if (auto refused = refuse(url)) {
        co_return HttpResponse{0, {}, refused};
    }
    auto *nam = newManager();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    QNetworkReply *reply = nam->post(request, encodeForm(fields));
    co_return co_await finish(nam, reply, timeoutFor(path), hasEndpointTimeout(path));
}

QCoro::Task<HttpResponse> HttpClient::postMultipart(QString path, Form fields, FilePart file)
{
    const QUrl url(baseUrl() + path);
    if (auto refused = refuse(url)) {
        co_return HttpResponse{0, {}, refused};
    }
    auto *nam = newManager();
    auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType, nam);
    const auto quoted = [](const QString &s) {
        QByteArray bytes = s.toUtf8();
        bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
        return bytes;
    };
    for (const auto &[name, value] : fields) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=\"" + quoted(name) + '"');
        part.setBody(value.toUtf8());
        multi->append(part);
    }
    auto *device = new QFile(file.path, multi);
    if (!device->open(QIODevice::ReadOnly)) {
        nam->deleteLater();
        co_return HttpResponse{0, {}, TransportError{TransportError::LocalFile, {}, QStringLiteral("file not readable")}};
    }
    QHttpPart filePart;
    filePart.setRawHeader("Content-Disposition", "form-data; name=\"" + quoted(file.name) + "\"; filename=\""
                                                     + quoted(QFileInfo(file.path).fileName()) + '"');
    filePart.setRawHeader("Content-Type", file.contentType);
    filePart.setBodyDevice(device);
    multi->append(filePart);

    QNetworkReply *reply = nam->post(QNetworkRequest(url), multi);
    co_return co_await finish(nam, reply, timeoutFor(path), hasEndpointTimeout(path));
}

bool HttpClient::hasEndpointTimeout(QStringView path)
{
    return std::find(kEndpointLimited.begin(), kEndpointLimited.end(), path) != kEndpointLimited.end();
}

std::chrono::milliseconds HttpClient::timeoutFor(QStringView path)
{
    return hasEndpointTimeout(path) ? settings().timeouts.endpoint : settings().timeouts.client;
}

QByteArray HttpClient::encodeForm(const Form &fields)
{
    const auto encode = [](const QString &s) {
        // Spaces are left out of the percent-encoding so they can become '+'.
        QByteArray bytes = s.toUtf8().toPercentEncoding(QByteArrayLiteral(" "));
        bytes.replace(' ', '+');
        return bytes;
    };
    QByteArray body;
    for (const auto &[name, value] : fields) {
        if (!body.isEmpty()) {
            body += '&';
        }
        body += encode(name) + '=' + encode(value);
    }
    return body;
}

QString HttpClient::baseUrl()
{
    return settings().base.isEmpty() ? Config::basicApi() : settings().base;
}

void HttpClient::setBaseUrl(const QString &base)
{
    settings().base = base;
}

HttpClient::Timeouts HttpClient::timeouts()
{
    return settings().timeouts;
}

void HttpClient::setTimeouts(Timeouts t)
{
    settings().timeouts = t;
}

void HttpClient::resetSettings()
{
    settings() = {};
}
