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

class QTcpSocket;

// An HTTP/1.1 server inside the test process. It records every request the app sends
// (method, path, headers, form fields or multipart parts in their order) and answers from
// a script: a status and body, after a delay, never, or by resetting the connection.
//
//     RecordingPeer peer;
//     QVERIFY(peer.listen());
//     HttpClient::setBaseUrl(peer.apiBase());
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
    // Forgets recorded requests, queued replies and routes; keeps the default.
    void clear();
    // Connections the peer holds open (answered "never", or not yet answered).
    [[nodiscard]] int openConnections() const;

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
};
