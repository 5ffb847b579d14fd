/*
 * Runs a small HTTP/1.1 server on loopback that parses the requests arriving on its sockets,
 * records them and answers from scripted replies, together with a wrapper that points the app's
 * request client at it. Bytes from each socket collect in that socket's buffer in m_buffers, and
 * readFrom cuts complete requests off the front with takeRequest, which reads the headers, a
 * Content-Length or chunked body, and any form or multipart fields. Every request except the
 * marker is appended to m_requests before replyFor picks its reply and answer writes it, either at
 * once or after a timer. TestClient counts the replies that finish on the client's network
 * manager, leaving out marker replies. Its roundTrip() sends a marker so a test knows that earlier
 * requests have reached the peer.
 */
#include "recording_peer.h"

#include "core/helpers.h"

#include "root/app_start.h"
#include "services/http_client.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <sys/socket.h>

namespace {

// Gives the reason phrase for the status line. Any status not listed gets the word "Status", so
// 418 is sent as "HTTP/1.1 418 Status".
QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Decodes one form name or value. '+' becomes a space before percent-decoding, so a literal plus
// sent as %2B comes out as '+' and not as a space.
QString formDecode(QByteArray bytes)
{
    bytes.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(bytes));
}

// Splits an urlencoded body on '&' and keeps the fields in order, duplicates included. For
// example, "q=a+b&q=x%2Fy&flag" gives (q,"a b"), (q,"x/y") and (flag,""). An empty body gives no
// fields rather than one empty field.
QList<QPair<QString, QString>> parseForm(const QByteArray &body)
{
    QList<QPair<QString, QString>> fields;
    if (body.isEmpty()) {
        return fields;
    }
    for (const QByteArray &pair : body.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq < 0) {
            fields.append({formDecode(pair), QString()});
        } else {
            fields.append({formDecode(pair.left(eq)), formDecode(pair.mid(eq + 1))});
        }
    }
    return fields;
}

// Parameters of a header value such as `form-data; name="a"; filename="b.png"`, quotes honoured.
QHash<QByteArray, QByteArray> headerParams(const QByteArray &value)
{
    QHash<QByteArray, QByteArray> params;
    // Parameters start after the first ';'. For form-data; name="a"; filename="b.png" the loop
    // runs twice, giving name→a and filename→b.png. A value with no ';' gives no parameters.
    qsizetype i = value.indexOf(';');
    while (i >= 0 && i < value.size()) {
        ++i;
        while (i < value.size() && value[i] == ' ') {
            ++i;
        }
        const qsizetype eq = value.indexOf('=', i);
        if (eq < 0) {
            break;
        }
        // Keys are lowercased, so callers look up "name", "filename" or "boundary" whatever case
        // was sent. When a key repeats, its last value wins.
        const QByteArray key = value.mid(i, eq - i).trimmed().toLower();
        i = eq + 1;
        QByteArray v;
        // A quoted value runs to the next quote that is not escaped, and a backslash makes the
        // following byte literal. The search for the next ';' starts at the closing quote, so a
        // ';' inside quotes is not taken as a separator.
        if (i < value.size() && value[i] == '"') {
            ++i;
            while (i < value.size() && value[i] != '"') {
                if (value[i] == '\\' && i + 1 < value.size()) {
                    ++i;
                }
                v += value[i++];
            }
            i = value.indexOf(';', i);
        } else {
            const qsizetype end = value.indexOf(';', i);
            v = value.mid(i, end < 0 ? -1 : end - i).trimmed();
            i = end;
        }
        params.insert(key, v);
    }
    return params;
}

// Turns "Name: value" lines into trimmed pairs, in order. Trimming also drops the '\r' left over
// from splitting on '\n'. Lines without a colon, or starting with one, are skipped.
QList<QPair<QByteArray, QByteArray>> parseHeaders(const QList<QByteArray> &lines)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) {
            headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
        }
    }
    return headers;
}

// Returns the value of the first header whose name matches case-insensitively, or an empty array
// when none does. Callers therefore cannot tell an absent header from an empty one.
QByteArray headerIn(const QList<QPair<QByteArray, QByteArray>> &headers, QByteArrayView name)
{
    for (const auto &[k, v] : headers) {
        if (k.compare(name, Qt::CaseInsensitive) == 0) {
            return v;
        }
    }
    return {};
}

// Splits a multipart body into its parts, in order. Text before the first delimiter is skipped.
// The loop stops at the closing "--boundary--", or when no further delimiter follows.
QList<RecordingPeer::Part> parseMultipart(const QByteArray &body, const QByteArray &boundary)
{
    QList<RecordingPeer::Part> parts;
    const QByteArray delimiter = "--" + boundary;
    qsizetype pos = body.indexOf(delimiter);
    if (pos < 0) {
        return parts;
    }
    pos += delimiter.size();
    while (pos < body.size() && body.mid(pos, 2) != "--") {
        if (body.mid(pos, 2) == "\r\n") {
            pos += 2;
        }
        // Each part ends at the CRLF before the next delimiter, so that CRLF is not part of its
        // body. The jump below then skips the CRLF and the delimiter, landing on either "--" or
        // the CRLF that opens the next part.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        if (next < 0) {
            break;
        }
        const QByteArray raw = body.mid(pos, next - pos);
        // A part with no blank line after its headers is kept, with no headers and an empty body.
        const qsizetype headerEnd = raw.indexOf("\r\n\r\n");
        const auto headers = parseHeaders(raw.left(headerEnd < 0 ? 0 : headerEnd).split('\n'));
        const auto disposition = headerParams(headerIn(headers, "Content-Disposition"));
        parts.append({QString::fromUtf8(disposition.value("name")), QString::fromUtf8(disposition.value("filename")),
                      headerIn(headers, "Content-Type"), headerEnd < 0 ? QByteArray() : raw.mid(headerEnd + 4)});
        pos = next + 2 + delimiter.size();
    }
    return parts;
}

// Decodes a chunked body starting at `from`; false while it is incomplete.
bool dechunk(const QByteArray &buffer, qsizetype from, QByteArray &body, qsizetype &end)
{
    // Example: "3\r\nabc\r\n0\r\n\r\n" read from 0 takes size 3, appends "abc" and moves to 8. It
    // then reads size 0 and sets end to 13, the whole length. A size line that is not hex also
    // returns false, so such a request simply waits for more data.
    qsizetype pos = from;
    body.clear();
    while (true) {
        const qsizetype lineEnd = buffer.indexOf("\r\n", pos);
        if (lineEnd < 0) {
            return false;
        }
        QByteArray sizeText = buffer.mid(pos, lineEnd - pos);
        // Chunk extensions after ';' are dropped before the size is read as hexadecimal.
        sizeText = sizeText.split(';').constFirst().trimmed();
        bool ok = false;
        const qsizetype size = sizeText.toLongLong(&ok, 16);
        if (!ok) {
            return false;
        }
        pos = lineEnd + 2;
        if (size == 0) {
            if (buffer.size() < pos + 2) {
                return false;
            }
            end = pos + 2;
            return true;
        }
        if (buffer.size() < pos + size + 2) {
            return false;
        }
        body += buffer.mid(pos, size);
        pos += size + 2;
    }
}

} // namespace

// Sets only the status and body, keeping the default JSON content type.
RecordingPeer::Reply RecordingPeer::Reply::json(const QByteArray &body, int status)
{
    Reply r;
    r.status = status;
    r.body = body;
    return r;
}

RecordingPeer::Reply RecordingPeer::Reply::json(const Json &body, int status)
{
    return json(QByteArray::fromStdString(body.dump()), status);
}

// Built on json() and then given an HTML content type.
RecordingPeer::Reply RecordingPeer::Reply::text(const QByteArray &body, int status)
{
    Reply r = json(body, status);
    r.contentType = QByteArrayLiteral("text/html; charset=UTF-8");
    return r;
}

// Makes a reply that writes nothing, so the client waits until its own timeout.
RecordingPeer::Reply RecordingPeer::Reply::never()
{
    Reply r;
    r.mode = Never;
    return r;
}

// Makes a reply that ends the connection with a TCP reset instead of answering.
RecordingPeer::Reply RecordingPeer::Reply::reset()
{
    Reply r;
    r.mode = Reset;
    return r;
}

// Returns a delayed copy, and the reply it is called on keeps its own delay. A delay of zero or
// less means the answer is written at once.
RecordingPeer::Reply RecordingPeer::Reply::after(int ms) const
{
    Reply r = *this;
    r.delayMs = ms;
    return r;
}

QByteArray RecordingPeer::Request::header(QByteArrayView name) const
{
    return headerIn(headers, name);
}

QStringList RecordingPeer::Request::fieldNames() const
{
    QStringList names;
    for (const auto &f : fields) {
        names << f.first;
    }
    return names;
}

// Returns the first value when a name repeats. It returns an empty string both for an absent field
// and for an empty one; hasField tells the two apart.
QString RecordingPeer::Request::field(const QString &name) const
{
    for (const auto &f : fields) {
        if (f.first == name) {
            return f.second;
        }
    }
    return {};
}

bool RecordingPeer::Request::hasField(const QString &name) const
{
    return fieldNames().contains(name);
}

RecordingPeer::RecordingPeer(QObject *parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &RecordingPeer::accept);
}

RecordingPeer::~RecordingPeer()
{
    // The sockets die with the server, after this object's members; they must not call back.
    for (QTcpSocket *socket : m_server.findChildren<QTcpSocket *>()) {
        socket->disconnect(this);
    }
    m_server.close();
}

// Port 0 lets the system choose a free port. port() reads it back and is 0 until listen()
// succeeds.
bool RecordingPeer::listen()
{
    return m_server.listen(QHostAddress::LocalHost, 0);
}

quint16 RecordingPeer::port() const
{
    return m_server.serverPort();
}

// Uses the same loopback address the server listens on.
QString RecordingPeer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QString RecordingPeer::apiBase() const
{
    return origin() + apiPrefix();
}

QString RecordingPeer::apiPrefix()
{
    return QStringLiteral("/wp-json/zentaro_app");
}

// Returns a copy, which stays valid after later requests or clear().
RecordingPeer::Request RecordingPeer::last() const
{
    return m_requests.isEmpty() ? Request{} : m_requests.last();
}

// Compares the path exactly. A query string stays in the path, so "/x?a=1" does not match "/x".
QList<RecordingPeer::Request> RecordingPeer::requestsTo(const QString &path) const
{
    QList<Request> found;
    for (const auto &r : m_requests) {
        if (r.path == path) {
            found << r;
        }
    }
    return found;
}

// Counts every request recorded since the last clear(), not only those that arrive after this
// call.
bool RecordingPeer::waitForRequests(qsizetype count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, timeoutMs);
}

// Open connections and their buffers stay. openConnections() is unchanged, while
// connectionsAccepted() restarts from 0.
void RecordingPeer::clear()
{
    m_accepted = 0;
    m_requests.clear();
    m_queue.clear();
    m_routes.clear();
}

int RecordingPeer::openConnections() const
{
    return int(m_buffers.size());
}

// Loops over a copy of the keys, because disconnectFromHost can emit disconnected at once, and
// that handler removes the socket from m_buffers.
void RecordingPeer::dropConnections()
{
    const QList<QTcpSocket *> sockets = m_buffers.keys();
    for (QTcpSocket *socket : sockets) {
        socket->disconnectFromHost();
    }
}

void RecordingPeer::accept()
{
    // Drains every pending connection, since one newConnection signal can stand for several. Each
    // socket's buffer lives until the socket disconnects; then the buffer is removed and the
    // socket is deleted later.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_accepted;
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void RecordingPeer::readFrom(QTcpSocket *socket)
{
    // Data from a socket already dropped from m_buffers is ignored.
    auto it = m_buffers.find(socket);
    if (it == m_buffers.end()) {
        return;
    }
    it->append(socket->readAll());
    // A kept-alive connection can carry the next request in the same read.
    for (;;) {
        // Looked up again on every pass, because answering (a reset in particular) can disconnect
        // the socket and remove its buffer, which would leave an earlier iterator invalid.
        it = m_buffers.find(socket);
        Request request;
        if (it == m_buffers.end() || !takeRequest(socket, *it, request)) {
            return;
        }
        // Marker requests get an immediate {} and skip recording, replyFor and received().
        if (request.path == markerPath()) {
            answer(socket, Reply::json(QByteArrayLiteral("{}")));
            continue;
        }
        const QString path = request.path;
        // The request is recorded before received() is emitted, so a slot on that signal already
        // finds it in requests().
        m_requests.append(std::move(request));
        const Reply reply = replyFor(path);
        Q_EMIT received(path);
        if (reply.delayMs > 0) {
            // The socket is the timer's context, so a delayed answer is dropped if the socket is
            // deleted first. The reply is captured by copy.
            QTimer::singleShot(reply.delayMs, socket, [this, socket, reply] { answer(socket, reply); });
        } else {
            answer(socket, reply);
        }
    }
}

QString RecordingPeer::markerPath()
{
    return QStringLiteral("/test-marker");
}

bool RecordingPeer::takeRequest(QTcpSocket *, QByteArray &buffer, Request &out)
{
    // Returns false and leaves the buffer untouched until the headers and the whole body are in
    // it. On success it removes exactly one request from the front, leaving any following bytes
    // for the next pass.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        return false;
    }
    // Lines are trimmed to drop the '\r' of each CRLF. The first line is the request line, e.g.
    // "POST /x HTTP/1.1", which is split on spaces into method and target.
    QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    for (auto &l : lines) {
        l = l.trimmed();
    }
    const QList<QByteArray> requestLine = lines.value(0).split(' ');
    const auto headers = parseHeaders(lines.mid(1));
    const qsizetype bodyStart = headerEnd + 4;
    QByteArray body;
    qsizetype end = bodyStart;
    if (headerIn(headers, "Transfer-Encoding").toLower().contains("chunked")) {
        if (!dechunk(buffer, bodyStart, body, end)) {
            return false;
        }
    } else {
        // An absent or unreadable Content-Length counts as 0, so such a request has an empty body.
        const qsizetype length = headerIn(headers, "Content-Length").toLongLong();
        if (buffer.size() < bodyStart + length) {
            return false;
        }
        body = buffer.mid(bodyStart, length);
        end = bodyStart + length;
    }
    buffer.remove(0, end);

    out.method = requestLine.value(0);
    out.target = QString::fromUtf8(requestLine.value(1));
    // The API prefix is cut off, so apiPrefix() + "/splash" is recorded with path "/splash". Other
    // targets keep their full form.
    out.path = out.target.startsWith(apiPrefix()) ? out.target.mid(apiPrefix().size()) : out.target;
    out.headers = headers;
    out.contentType = headerIn(headers, "Content-Type");
    out.body = body;
    // Only the media type before any ';' decides how the body is parsed. The boundary is read from
    // the parameters of the full header.
    const QByteArray type = out.contentType.split(';').constFirst().trimmed().toLower();
    if (type == "application/x-www-form-urlencoded") {
        out.fields = parseForm(body);
    } else if (type == "multipart/form-data") {
        out.parts = parseMultipart(body, headerParams(out.contentType).value("boundary"));
        // Parts without a file name also become fields, as UTF-8 text, so field() reads multipart
        // text parts and urlencoded fields alike.
        for (const Part &p : std::as_const(out.parts)) {
            if (p.fileName.isEmpty()) {
                out.fields.append({p.name, QString::fromUtf8(p.body)});
            }
        }
    }
    return true;
}

// A queued reply is used once, for whichever path comes next. A route answers every request to its
// path until it is cleared. Otherwise the default applies.
RecordingPeer::Reply RecordingPeer::replyFor(const QString &path)
{
    if (!m_queue.isEmpty()) {
        return m_queue.takeFirst();
    }
    return m_routes.value(path, m_default);
}

void RecordingPeer::answer(QTcpSocket *socket, const Reply &reply)
{
    switch (reply.mode) {
    // Nothing is written, and the connection stays open.
    case Reply::Never:
        return;
    case Reply::Reset: {
        // Linger 0 turns the close into a TCP reset.
        const linger hard{1, 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        // abort() drops any unsent data and closes at once.
        socket->abort();
        return;
    }
    case Reply::Answer:
        break;
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reason(reply.status) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\n";
    // Content-Length always matches the body size. The reply's own headers are written after
    // these, exactly as given.
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto &[name, value] : reply.headers) {
        out += name + ": " + value + "\r\n";
    }
    out += "\r\n";
    out += reply.body;
    socket->write(out);
}

TestClient::TestClient(const QString &base)
    : m_client(orvanta::makeClient(base))
{
    // The peer stands in for a shop anywhere: tests of the offline paths keep their meaning.
    setShopOnThisMachine(false);
    // Counts on the manager's finished signal, with the manager as context, so counting stops when
    // the manager is gone. Marker replies are left out, so roundTrip() does not change finished().
    QObject::connect(&m_client->manager(), &QNetworkAccessManager::finished, &m_client->manager(),
                     [this](QNetworkReply *reply) {
                         if (!reply->url().path().endsWith(RecordingPeer::markerPath())) {
                             ++m_finished;
                         }
                     });
}

TestClient::TestClient(const RecordingPeer &peer)
    : TestClient(peer.apiBase())
{
}

TestClient::~TestClient() = default;

void TestClient::install()
{
    m_client->install();
    setShopOnThisMachine(false);
}

// Counts every reply since this client was made, not only new ones.
bool TestClient::waitForFinished(int count, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_finished >= count; }, timeoutMs);
}

bool TestClient::roundTrip()
{
    // Blocks in an event loop until the post ends. It returns true only when that post ended
    // without error and with status 200, which the peer gives to every marker request.
    const HttpResponse r = QCoro::waitFor(m_client->post(RecordingPeer::markerPath(), {}));
    return !r.error && r.status == 200;
}
