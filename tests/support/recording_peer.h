#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <memory>

class QTcpSocket;

// An HTTP/1.1 server inside the test process. It records every request the app sends
// (method, path, headers, form fields or multipart parts in their order) and answers from
// a script: a status and body, after a delay, never, or by resetting the connection.
// Connections are kept alive, as a real server keeps them, and counted.
//
//     RecordingPeer peer;
//     QVERIFY(peer.listen());
//     TestClient client(peer);
//     peer.route(u"/categories"_s, RecordingPeer::Reply::json(R"({"data":[]})"));
class RecordingPeer : public QObject
{
    Q_OBJECT

public:
    struct Reply
    {
        enum Mode { Answer, Never, Reset };
        Mode mode = Answer;
        int status = 200;
        QByteArray body = QByteArrayLiteral("{}");
        QByteArray contentType = QByteArrayLiteral("application/json; charset=UTF-8");
        int delayMs = 0;
        QList<QPair<QByteArray, QByteArray>> headers; // sent after the usual ones

        static Reply json(const QByteArray &body, int status = 200);
        static Reply json(const Json &body, int status = 200);
        static Reply text(const QByteArray &body, int status = 200);
        static Reply never();
        static Reply reset();
        [[nodiscard]] Reply after(int ms) const;
    };

    struct Part
    {
        QString name;
        QString fileName; // empty for a text part
        QByteArray contentType;
        QByteArray body;
    };

    struct Request
    {
        QByteArray method;
        QString target; // as sent, e.g. "/wp-json/zentaro_app/splash"
        QString path;   // below the API namespace, e.g. "/splash"
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray contentType;
        QByteArray body;
        // Form fields in order, URL-decoded; for multipart the text parts, in order.
        QList<QPair<QString, QString>> fields;
        QList<Part> parts; // multipart only, files included

        [[nodiscard]] QByteArray header(QByteArrayView name) const;
        [[nodiscard]] QStringList fieldNames() const;
        [[nodiscard]] QString field(const QString &name) const;
        [[nodiscard]] bool hasField(const QString &name) const;
    };

    explicit RecordingPeer(QObject *parent = nullptr);
    ~RecordingPeer() override;

    // Listens on loopback at a free port.
    [[nodiscard]] bool listen();
    [[nodiscard]] quint16 port() const;
    [[nodiscard]] QString origin() const;  // "http://127.0.0.1:<port>"
    [[nodiscard]] QString apiBase() const; // origin + the API namespace
    [[nodiscard]] static QString apiPrefix();

    // Replies are taken from the queue first, then the route of the path, then the default.
    void setDefault(Reply reply) { m_default = std::move(reply); }
    void route(const QString &path, Reply reply) { m_routes.insert(path, std::move(reply)); }
    void enqueue(Reply reply) { m_queue.append(std::move(reply)); }

    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }
    // The last request; an empty one when none arrived.
    [[nodiscard]] Request last() const;
    [[nodiscard]] QList<Request> requestsTo(const QString &path) const;
    // Runs the event loop until `count` requests in all have arrived.
    [[nodiscard]] bool waitForRequests(qsizetype count, int timeoutMs = 5000);
    // Forgets recorded requests, queued replies, routes and the count of connections; keeps
    // the default.
    void clear();
    // Connections the peer holds open, idle ones included.
    [[nodiscard]] int openConnections() const;
    // Closes every connection, idle ones included, as a server does when they time out.
    void dropConnections();
    // Connections accepted since listening or the last clear().
    [[nodiscard]] int connectionsAccepted() const { return m_accepted; }

    // Requests to this path are answered at once and not recorded: a test sends one after
    // the app's own to know those have arrived.
    [[nodiscard]] static QString markerPath();

Q_SIGNALS:
    void received(const QString &path);

private:
    void accept();
    void readFrom(QTcpSocket *socket);
    bool takeRequest(QTcpSocket *socket, QByteArray &buffer, Request &out);
    Reply replyFor(const QString &path);
    void answer(QTcpSocket *socket, const Reply &reply);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    QList<Reply> m_queue;
    QHash<QString, Reply> m_routes;
    Reply m_default;
    int m_accepted = 0;
};

class HttpClient;

// The app's request client, made as the app makes it and pointed at `base`, installed for the
// services while it lives. It counts the replies that ended, so a test can wait for a request
// to end rather than for time to pass.
class TestClient
{
public:
    explicit TestClient(const QString &base);
    explicit TestClient(const RecordingPeer &peer);
    ~TestClient();
    TestClient(const TestClient &) = delete;
    TestClient &operator=(const TestClient &) = delete;

    [[nodiscard]] HttpClient &client() const { return *m_client; }
    HttpClient *operator->() const { return m_client.get(); }
    void install();

    // Replies of the app's requests that have ended, however they ended.
    [[nodiscard]] int finished() const { return m_finished; }
    [[nodiscard]] bool waitForFinished(int count, int timeoutMs = 5000);
    // Sends a marker through the client and waits for its answer, so that whatever the app
    // had sent before has reached the peer: "nothing was sent" is then a definite answer.
    [[nodiscard]] bool roundTrip();

private:
    std::unique_ptr<HttpClient> m_client;
    int m_finished = 0;
};
