/*
 * Sends form posts to the server base through QNetworkAccessManager and turns each reply into an
 * HttpResponse. Both post methods first check the URL with `refuse`, build the body, and hand the
 * reply to `finish`. `finish` arms a per-path time limit, aborts answers over the size cap, sorts
 * failures into kinds and re-encodes the body as UTF-8. One client is installed process-wide
 * through `install`, and `installed()` hands it out; the destructor clears that pointer, so no
 * dangling client is left installed.
 */
#include "services/http_client.h"

#include "core/config.h"
#include "core/helpers.h"
#include "core/log.h"

#include <QCoroNetworkReply>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

// Not owned: set by `install`, cleared by the destructor of the client it points to.
HttpClient *g_installed = nullptr;

// Matched exactly, so "/checkout/step" would get the normal limit.
constexpr std::array<QStringView, 2> kPatient{u"/checkout", u"/auth/saveProfile"};

// Reply properties that record why a reply was aborted, because `abort()` alone reports a
// cancelled operation either way.
constexpr const char *kTimedOut = "orvantaTimedOut";
constexpr const char *kTooLarge = "orvantaTooLarge";

// The user token travels in every body, so plain http is allowed only to this machine.
std::optional<TransportError> refuse(const QUrl &url)
{
    // Checked before anything is sent; no host is a Connection error, not an Insecure one.
    if (!url.isValid() || url.host().isEmpty()) {
        return TransportError{TransportError::Connection, {}, QStringLiteral("invalid server address")};
    }
    if (url.scheme() == QLatin1String("https")) {
        return std::nullopt;
    }
    // Plain http is accepted only when `isLoopbackHost` says the host is this machine; any other
    // scheme or host is Insecure.
    if (url.scheme() == QLatin1String("http") && isLoopbackHost(url.host())) {
        return std::nullopt;
    }
    return TransportError{TransportError::Insecure, {}, QStringLiteral("server base is not https")};
}

// Bodies are read as UTF-8 unless the answer declares another character set.
QByteArray toUtf8(QByteArray body, const QByteArray &contentType)
{
    // Searched in a lowered copy but cut from the original; the offsets match because lowering
    // ASCII keeps the length. Example: `text/html; Charset="ISO-8859-1"` yields `ISO-8859-1` after
    // splitting, trimming and unquoting.
    const qsizetype at = contentType.toLower().indexOf("charset=");
    if (at < 0) {
        return body;
    }
    QByteArray charset = contentType.mid(at + 8);
    charset = charset.split(';').constFirst().trimmed();
    // The size check keeps a lone `"` from being cut with a negative length.
    if (charset.startsWith('"') && charset.endsWith('"') && charset.size() >= 2) {
        charset = charset.mid(1, charset.size() - 2);
    }
    const QByteArray lower = charset.toLower();
    if (lower.isEmpty() || lower == "utf-8" || lower == "utf8") {
        return body;
    }
    QStringDecoder decoder(charset.constData());
    // An unknown character set leaves the body as it arrived.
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

QString kindName(TransportError::Kind kind)
{
    switch (kind) {
    case TransportError::Offline:
        return QStringLiteral("offline");
    case TransportError::Insecure:
        return QStringLiteral("insecure base");
    case TransportError::LocalFile:
        return QStringLiteral("local file");
    case TransportError::Refused:
        return QStringLiteral("refused");
    case TransportError::Connection:
        return QStringLiteral("connection");
    case TransportError::Timeout:
        return QStringLiteral("time-out");
    case TransportError::BadBody:
        return QStringLiteral("bad body");
    }
    // Reached only for a value outside the enum; it logs an empty kind.
    return {};
}

HttpResponse refused(const QString &path, TransportError error)
{
    // Logs the path and the error only, so no form values reach the log.
    qCInfo(lcNetwork).noquote() << "POST" << path << "not sent:" << kindName(error.kind) << error.detail;
    // Status 0 marks that no HTTP answer exists.
    return HttpResponse{0, {}, std::move(error)};
}

// Waits for `reply` and reads it. The reply owns its timer and any upload parts and is
// released later, never here, because it can finish from inside one of their own signals
// (an abort from the timer).
QCoro::Task<HttpResponse> finish(QString path, QNetworkReply *reply, std::chrono::milliseconds limit)
{
    QElapsedTimer clock;
    clock.start();
    // Parented to the reply, so it is freed along with the reply.
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    // Marks the reply before aborting, so the classification below reports Timeout instead of a
    // plain connection failure.
    QObject::connect(timer, &QTimer::timeout, reply, [reply] {
        reply->setProperty(kTimedOut, true);
        reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        // Progress can report many times past the cap; the flag makes the abort happen once.
        if (received > HttpClient::kMaxAnswerBytes && !reply->property(kTooLarge).toBool()) {
            reply->setProperty(kTooLarge, true);
            reply->abort();
        }
    });
    timer->start(limit);

    co_await reply;
    // Stopped so it cannot fire on a reply that has already finished.
    timer->stop();

    HttpResponse out;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // The size cap wins over the timeout if both were marked. An HTTP error such as 500 has a
    // valid status and an error code above the transport range, so it falls through to the answer
    // branch with status 500.
    if (reply->property(kTooLarge).toBool()) {
        out.error = TransportError{TransportError::BadBody, {}, QStringLiteral("answer too large")};
    } else if (reply->property(kTimedOut).toBool()) {
        out.error = TransportError{TransportError::Timeout, limit, QStringLiteral("no answer in time")};
    } else if (reply->error() == QNetworkReply::ConnectionRefusedError
               || reply->error() == QNetworkReply::HostNotFoundError) {
        out.error = TransportError{TransportError::Refused, {}, reply->errorString()};
    } else if (isTransportFailure(reply->error()) || !status.isValid()) {
        out.error = TransportError{TransportError::Connection, {}, reply->errorString()};
    } else {
        out.status = status.toInt();
        // The body is read only when there is an HTTP answer.
        out.body = toUtf8(reply->readAll(), reply->rawHeader("Content-Type"));
    }
    if (out.error) {
        qCInfo(lcNetwork).noquote() << "POST" << path << "failed after" << clock.elapsed() << "ms:"
                                    << kindName(out.error->kind) << out.error->detail;
    } else {
        qCDebug(lcNetwork).noquote() << "POST" << path << out.status << "in" << clock.elapsed() << "ms,"
                                     << out.body.size() << "bytes"
                                     << (reply->attribute(QNetworkRequest::Http2WasUsedAttribute).toBool() ? "(HTTP/2)" : "");
    }
    // Deferred because the reply may be finishing from inside one of its own children's signals.
    reply->deleteLater();
    co_return out;
}

QNetworkRequest requestFor(const QUrl &url)
{
    QNetworkRequest request(url);
    // HTTP/2 is offered, not required; the debug log shows whether it was used.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    return request;
}

} // namespace

HttpClient::HttpClient(std::unique_ptr<QNetworkAccessManager> manager, QString base)
    : m_manager(std::move(manager))
    , m_base(std::move(base))
{
    // Only checked in debug builds; a null manager would crash at the first post.
    Q_ASSERT(m_manager);
}

HttpClient::~HttpClient()
{
    if (g_installed == this) {
        g_installed = nullptr;
    }
}

HttpClient *HttpClient::installed()
{
    return g_installed;
}

void HttpClient::install()
{
    g_installed = this;
    // Also reports whether the base host is loopback, through `setShopOnThisMachine`.
    setShopOnThisMachine(isLoopbackHost(QUrl(m_base).host()));
}

QString HttpClient::defaultBase()
{
    return Config::basicApi();
}

QCoro::Task<HttpResponse> HttpClient::post(QString path, Form fields)
{
    // Plain concatenation: a base ending in `/api` plus "/search" gives `.../api/search`, so the
    // base must not end with a slash.
    const QUrl url(m_base + path);
    if (auto error = refuse(url)) {
        co_return refused(path, *error);
    }
    QNetworkRequest request = requestFor(url);
    // The charset is declared because `encodeForm` always encodes as UTF-8.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
    QNetworkReply *reply = m_manager->post(request, encodeForm(fields));
    co_return co_await finish(path, reply, timeoutFor(path));
}

QCoro::Task<HttpResponse> HttpClient::postMultipart(QString path, Form fields, FilePart file)
{
    const QUrl url(m_base + path);
    if (auto error = refuse(url)) {
        co_return refused(path, *error);
    }
    // Held by unique_ptr so the early return for an unreadable file frees the multipart and the
    // QFile parented to it.
    auto multi = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    const auto quoted = [](const QString &s) {
        QByteArray bytes = s.toUtf8();
        // Keeps a name from breaking the header line: `a"b` becomes `a%22b`.
        bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
        return bytes;
    };
    for (const auto &[name, value] : fields) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", "form-data; name=\"" + quoted(name) + '"');
        // Values go as raw UTF-8; only header names are escaped.
        part.setBody(value.toUtf8());
        multi->append(part);
    }
    auto *device = new QFile(file.path, multi.get());
    // Nothing is sent when the file cannot be opened.
    if (!device->open(QIODevice::ReadOnly)) {
        co_return refused(path, TransportError{TransportError::LocalFile, {}, QStringLiteral("file not readable")});
    }
    QHttpPart filePart;
    filePart.setRawHeader("Content-Disposition", "form-data; name=\"" + quoted(file.name) + "\"; filename=\""
                                                     + quoted(QFileInfo(file.path).fileName()) + '"');
    filePart.setRawHeader("Content-Type", file.contentType);
    filePart.setBodyDevice(device);
    multi->append(filePart);

    QNetworkReply *reply = m_manager->post(requestFor(url), multi.get());
    // Ownership passes to the reply only after the post, so the parts and the file stay alive for
    // the whole upload.
    multi.release()->setParent(reply);
    co_return co_await finish(path, reply, timeoutFor(path));
}

bool HttpClient::isPatient(QStringView path)
{
    // Exact comparison against the patient paths.
    return std::find(kPatient.begin(), kPatient.end(), path) != kPatient.end();
}

std::chrono::milliseconds HttpClient::timeoutFor(QStringView path) const
{
    return isPatient(path) ? m_timeouts.patient : m_timeouts.normal;
}

QByteArray HttpClient::encodeForm(const Form &fields)
{
    const auto encode = [](const QString &s) {
        // Spaces are left out of the percent-encoding so they can become '+'.
        QByteArray bytes = s.toUtf8().toPercentEncoding(QByteArrayLiteral(" "));
        // Example: "a b&c+" becomes `a+b%26c%2B`, so a literal '+' cannot be read back as a space.
        bytes.replace(' ', '+');
        return bytes;
    };
    QByteArray body;
    for (const auto &[name, value] : fields) {
        // '&' goes only between pairs: an empty form gives an empty body, and an empty value gives
        // `name=`.
        if (!body.isEmpty()) {
            body += '&';
        }
        body += encode(name) + '=' + encode(value);
    }
    return body;
}
