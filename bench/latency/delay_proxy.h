#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTcpServer>

#include <memory>
#include <vector>

// A TCP proxy on loopback that makes a fast link feel like a phone's: every chunk is held back
// half a round trip in each direction, and a new connection carries nothing for one round trip
// (the handshake a real link pays for). It reads the HTTP/1.1 going through it to count
// connections, requests and picture answers.
class DelayProxy
{
public:
    struct Counts
    {
        int connections = 0;
        int apiRequests = 0;     // POST /wp-json/...
        int pictureRequests = 0; // GET /img/...
        int otherRequests = 0;
        int picturesDownloaded = 0;  // picture answers that carried the picture (200)
        int picturesNotModified = 0; // 304: the cached copy was confirmed
        QHash<QString, int> perPicture; // requests per picture address
        QHash<QString, int> perPictureDownloaded; // answers with the picture, per address

        [[nodiscard]] int mostForOnePicture() const;
        // What happened between `earlier` and this.
        [[nodiscard]] Counts since(const Counts &earlier) const;
    };

    explicit DelayProxy(int roundTripMs, quint16 targetPort = 0);
    ~DelayProxy();
    DelayProxy(const DelayProxy &) = delete;
    DelayProxy &operator=(const DelayProxy &) = delete;

    [[nodiscard]] bool listen();
    [[nodiscard]] quint16 port() const { return m_server.serverPort(); }
    [[nodiscard]] const Counts &counts() const { return m_counts; }
    // For connections opened from now on.
    void setRoundTrip(int ms) { m_roundTripMs = ms; }
    void setTarget(quint16 port) { m_target = port; }
    // The network down: connections to the proxy's port are refused until it listens again
    // on the same port.
    void stopListening() { m_server.close(); }
    [[nodiscard]] bool listenAgain(quint16 port);

    struct Pipe;

private:
    void accept();

    QTcpServer m_server;
    quint16 m_target;
    int m_roundTripMs;
    Counts m_counts;
    std::vector<std::unique_ptr<Pipe>> m_pipes;
};
