/*
 * Forwards loopback TCP connections to a target port and delays every chunk by half a round trip
 * in each direction. The client side also waits until one round trip after the accept. For each
 * accepted client, a Pipe pairs the client socket with an upstream socket and holds two Lanes.
 * Each Lane is a timed queue that its own single-shot timer drains. Bytes read on either side are
 * parsed by an HttpReader only for counting. The request reader queues each request's kind and
 * address, and the answer reader pops them in order to tally picture answers.
 */
#include "delay_proxy.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>

namespace {

// Starts on first call, so every due time and openAt is measured from that moment on one shared
// millisecond scale.
qint64 nowMs()
{
    static QElapsedTimer clock;
    if (!clock.isValid()) {
        clock.start();
    }
    return clock.elapsed();
}

// Splits one direction of an HTTP/1.1 connection into messages and hands over each first line.
// Enough for what the app and the demo shop send: Content-Length or chunked bodies, and bodiless
// answers (304, 204, 1xx).
class HttpReader
{
public:
    // With answers set, status codes decide bodiless messages; requests go by their headers alone.
    HttpReader(bool answers, std::function<void(const QByteArray &)> onMessage)
        : m_answers(answers), m_onMessage(std::move(onMessage))
    {
    }

    // A message split across reads stays in m_buffer until later bytes complete it.
    void feed(const QByteArray &bytes)
    {
        m_buffer += bytes;
        while (step()) {
        }
    }

private:
    // Returns true when it consumed a header or finished a body part and another step may
    // progress. Order matters: a chunked body, then a sized body, then the next header.
    bool step()
    {
        if (m_chunked) {
            return chunk();
        }
        if (m_remaining > 0) {
            const qint64 take = std::min<qint64>(m_remaining, m_buffer.size());
            m_buffer.remove(0, take);
            m_remaining -= take;
            // With 100 left and 60 buffered, 40 remain and it returns false until the next feed.
            return m_remaining == 0 && !m_buffer.isEmpty();
        }
        const qsizetype end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            return false;
        }
        // Splitting on '\n' leaves a '\r' on each line, which trimmed() removes.
        const QList<QByteArray> lines = m_buffer.left(end).split('\n');
        m_buffer.remove(0, end + 4);
        const QByteArray first = lines.value(0).trimmed();
        qint64 length = 0;
        bool chunked = false;
        for (const QByteArray &line : lines.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed().toLower();
            if (name == "content-length") {
                length = value.toLongLong();
            } else if (name == "transfer-encoding" && value.contains("chunked")) {
                chunked = true;
            }
        }
        if (m_answers) {
            // The status is the second space-separated field, so "HTTP/1.1 304 Not Modified" gives
            // 304.
            const int status = first.split(' ').value(1).toInt();
            if (status == 304 || status == 204 || status / 100 == 1) {
                length = 0;
                chunked = false;
            }
        }
        // Called once per message, before its body is skipped.
        m_onMessage(first);
        m_chunked = chunked;
        // Chunked encoding wins over any Content-Length.
        m_remaining = chunked ? 0 : length;
        return true;
    }

    // Skips one chunk; the last one (size 0) and its empty trailer end the body.
    bool chunk()
    {
        const qsizetype eol = m_buffer.indexOf("\r\n");
        if (eol < 0) {
            return false;
        }
        bool ok = false;
        // The size is hex and anything after ';' is dropped, so "1a;x=y" gives 26.
        const qint64 size = m_buffer.left(eol).split(';').value(0).trimmed().toLongLong(&ok, 16);
        if (size == 0) {
            // Needs "0\r\n" plus the empty trailer line's "\r\n", four bytes from the start of the
            // size line's CRLF.
            if (m_buffer.size() < eol + 4) {
                return false;
            }
            m_buffer.remove(0, eol + 4);
            m_chunked = false;
            return true;
        }
        // For "1a\r\n", eol is 2 and 2+2+26+2 = 32 bytes covers the size line, the data and its
        // closing CRLF.
        if (m_buffer.size() < eol + 2 + size + 2) {
            return false;
        }
        m_buffer.remove(0, eol + 2 + size + 2);
        return true;
    }

    bool m_answers;
    std::function<void(const QByteArray &)> m_onMessage;
    QByteArray m_buffer;
    qint64 m_remaining = 0;
    bool m_chunked = false;
};

// One direction of a connection: chunks wait in order until they are due.
struct Lane
{
    struct Chunk
    {
        // A time on the nowMs scale.
        qint64 due;
        QByteArray bytes;
        // Marks a disconnect, carried out in queue order after the chunks before it.
        bool close = false;
    };

    // Socket written to; set by accept, not owned.
    QTcpSocket *to = nullptr;
    std::deque<Chunk> queue;
    QTimer timer;

    void push(Chunk chunk)
    {
        queue.push_back(std::move(chunk));
        pump();
    }

    // Sends chunks strictly in order, stopping at the first one not yet due. If the target is not
    // connected, nothing leaves and no timer is armed, so something else must call pump again.
    void pump()
    {
        const qint64 now = nowMs();
        while (!queue.empty() && queue.front().due <= now && to->state() == QAbstractSocket::ConnectedState) {
            Chunk c = std::move(queue.front());
            queue.pop_front();
            if (c.close) {
                to->disconnectFromHost();
            } else {
                to->write(c.bytes);
            }
        }
        if (!queue.empty() && to->state() == QAbstractSocket::ConnectedState) {
            // Restarting replaces any earlier arming, so one timer serves the whole queue.
            timer.start(int(std::max<qint64>(0, queue.front().due - now)));
        }
    }
};

enum class Kind { Api, Picture, Other };

} // namespace

struct DelayProxy::Pipe
{
    QTcpSocket *client = nullptr;
    QTcpSocket upstream;
    Lane toServer;
    Lane toClient;
    qint64 openAt = 0; // nothing moves before the handshake's round trip is over
    // HTTP/1.1 answers come back in request order on one connection, so the front entry belongs to
    // the next answer.
    std::deque<std::pair<Kind, QString>> asked;
    std::unique_ptr<HttpReader> requests;
    std::unique_ptr<HttpReader> answers;
};

int DelayProxy::Counts::mostForOnePicture() const
{
    // Zero when no picture was requested.
    int most = 0;
    for (const int n : perPicture) {
        most = std::max(most, n);
    }
    return most;
}

DelayProxy::Counts DelayProxy::Counts::since(const Counts &earlier) const
{
    Counts d = *this;
    d.connections -= earlier.connections;
    d.apiRequests -= earlier.apiRequests;
    d.pictureRequests -= earlier.pictureRequests;
    d.otherRequests -= earlier.otherRequests;
    d.picturesDownloaded -= earlier.picturesDownloaded;
    d.picturesNotModified -= earlier.picturesNotModified;
    // Keys that drop to zero or below are removed, so {a:5} minus {a:3} leaves a:2 and {a:3} minus
    // {a:3} leaves no a.
    const auto subtract = [](QHash<QString, int> &from, const QHash<QString, int> &what) {
        for (auto it = what.cbegin(); it != what.cend(); ++it) {
            const int left = from.value(it.key()) - it.value();
            if (left > 0) {
                from[it.key()] = left;
            } else {
                from.remove(it.key());
            }
        }
    };
    subtract(d.perPicture, earlier.perPicture);
    subtract(d.perPictureDownloaded, earlier.perPictureDownloaded);
    return d;
}

DelayProxy::DelayProxy(int roundTripMs, quint16 targetPort) : m_target(targetPort), m_roundTripMs(roundTripMs)
{
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
}

// Disconnecting before abort keeps the disconnected handlers from queuing closes onto lanes during
// teardown.
DelayProxy::~DelayProxy()
{
    m_server.close();
    for (auto &pipe : m_pipes) {
        pipe->toServer.timer.stop();
        pipe->toClient.timer.stop();
        QObject::disconnect(pipe->client, nullptr, nullptr, nullptr);
        QObject::disconnect(&pipe->upstream, nullptr, nullptr, nullptr);
        pipe->client->abort();
        pipe->upstream.abort();
    }
}

bool DelayProxy::listen()
{
    // Port 0 lets the system choose; port() reads back what it picked.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

bool DelayProxy::listenAgain(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void DelayProxy::accept()
{
    // Drains every pending connection, since one signal can stand for several.
    while (QTcpSocket *client = m_server.nextPendingConnection()) {
        ++m_counts.connections;
        auto pipe = std::make_unique<Pipe>();
        Pipe *p = pipe.get();
        m_pipes.push_back(std::move(pipe));
        p->client = client;
        // Parenting the client to the server ties its lifetime to the server.
        client->setParent(&m_server);
        // With a 200 ms round trip and an accept at 1000, openAt is 1200. A request read at 1050
        // is then due at max(1050, 1200) + 100 = 1300.
        p->openAt = nowMs() + m_roundTripMs;
        p->toServer.to = &p->upstream;
        p->toClient.to = client;
        p->toServer.timer.setSingleShot(true);
        p->toClient.timer.setSingleShot(true);
        p->toServer.timer.setTimerType(Qt::PreciseTimer);
        p->toClient.timer.setTimerType(Qt::PreciseTimer);
        // The client is the context, so these handlers stop when it is deleted.
        QObject::connect(&p->toServer.timer, &QTimer::timeout, client, [p] { p->toServer.pump(); });
        QObject::connect(&p->toClient.timer, &QTimer::timeout, client, [p] { p->toClient.pump(); });
        // Turning off Nagle's batching makes small chunks leave as soon as they are pumped.
        p->upstream.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        client->setSocketOption(QAbstractSocket::LowDelayOption, 1);

        p->requests = std::make_unique<HttpReader>(false, [this, p](const QByteArray &line) {
            // "GET /img/a.jpg HTTP/1.1" gives "/img/a.jpg".
            const QString target = QString::fromLatin1(line.split(' ').value(1));
            Kind kind = Kind::Other;
            if (target.startsWith(QLatin1String("/img/"))) {
                kind = Kind::Picture;
                ++m_counts.pictureRequests;
                ++m_counts.perPicture[target];
            } else if (target.startsWith(QLatin1String("/wp-json/"))) {
                kind = Kind::Api;
                ++m_counts.apiRequests;
            } else {
                ++m_counts.otherRequests;
            }
            p->asked.emplace_back(kind, target);
        });
        p->answers = std::make_unique<HttpReader>(true, [this, p](const QByteArray &line) {
            if (p->asked.empty()) {
                // An answer with no recorded request is left uncounted.
                return;
            }
            const auto [kind, target] = p->asked.front();
            p->asked.pop_front();
            const int status = line.split(' ').value(1).toInt();
            if (kind == Kind::Picture && status == 200) {
                ++m_counts.picturesDownloaded;
                ++m_counts.perPictureDownloaded[target];
            } else if (kind == Kind::Picture && status == 304) {
                ++m_counts.picturesNotModified;
            }
        });

        // Integer division: a 201 ms round trip gives 100 ms each way.
        const qint64 half = m_roundTripMs / 2;
        QObject::connect(client, &QTcpSocket::readyRead, client, [p, half] {
            const QByteArray bytes = p->client->readAll();
            p->requests->feed(bytes);
            p->toServer.push({std::max(nowMs(), p->openAt) + half, bytes});
        });
        QObject::connect(&p->upstream, &QTcpSocket::readyRead, client, [p, half] {
            const QByteArray bytes = p->upstream.readAll();
            p->answers->feed(bytes);
            // Answers do not wait for openAt; the server only answers once a delayed request has
            // reached it.
            p->toClient.push({nowMs() + half, bytes});
        });
        // Queued requests may be due before upstream connects, and pump sends nothing and arms no
        // timer while it is unconnected.
        QObject::connect(&p->upstream, &QTcpSocket::connected, client, [p] { p->toServer.pump(); });
        // A close travels like data: after what was sent before it, half a round trip later.
        QObject::connect(client, &QTcpSocket::disconnected, client,
                         [p, half] { p->toServer.push({std::max(nowMs(), p->openAt) + half, {}, true}); });
        QObject::connect(&p->upstream, &QTcpSocket::disconnected, client,
                         [p, half] { p->toClient.push({nowMs() + half, {}, true}); });
        // Connecting starts at once, while the client side waits out openAt.
        p->upstream.connectToHost(QHostAddress::LocalHost, m_target);
    }
}
