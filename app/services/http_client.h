#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QCoroTask>

class QNetworkAccessManager;

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

// Form fields in the order they are sent; every value is already text.
using Form = QList<std::pair<QString, QString>>;

// Why a request produced no answer to read. Never an exception, never an envelope.
struct TransportError
{
    enum Kind {
        Offline,    // the connectivity test failed, nothing was sent
        Insecure,   // the server base is neither https nor loopback, nothing was sent
        LocalFile,  // the file of a multipart request could not be opened
        Refused,    // nobody answered the connection (refused, unknown host): nothing was sent
        Connection, // reset, dropped, TLS…: the request may have reached the shop
        Timeout,    // a time-out of ours gave up
        BadBody,    // a 200 answer whose body is not a JSON object
    };
    Kind kind = Connection;
    std::chrono::milliseconds limit{0}; // the time-out that fired, for Timeout
    QString detail;                     // for diagnostics; never holds field values
};

// The status code and the body as UTF-8, or why there is none.
struct HttpResponse
{
    int status = 0;
    QByteArray body;
    std::optional<TransportError> error;
};

// A file streamed from disk as the one file part of a multipart request.
struct FilePart
{
    QString name;     // the part's field name
    QString path;     // local path; the part's file name is its last component
    QByteArray contentType = QByteArrayLiteral("application/octet-stream");
};

// Every request of the app goes through here: a POST to the API base plus a path, over one
// network access manager kept for the whole run, so connections stay open and are reused
// (HTTP/2 where the server offers it). The composition root makes the client and installs it
// for the services; tests install one pointed at their own peer.
class HttpClient
{
public:
    // Whole time a request may take, however its bytes trickle in: no screen waits longer
    // without a word. A refused or reset connection fails at once, not at the limit.
    struct Timeouts
    {
        std::chrono::milliseconds normal{35'000};
        // The order and the profile picture upload may take longer on a slow link; their
        // screens say that they are waiting.
        std::chrono::milliseconds patient{90'000};
    };
    // Larger answers are cut off: no answer of the shop's comes near it.
    static constexpr qint64 kMaxAnswerBytes = 32 * 1024 * 1024;

    // Production limits; tests shrink them with setTimeouts().
    explicit HttpClient(std::unique_ptr<QNetworkAccessManager> manager, QString base = defaultBase());
    // Uninstalls itself; requests still in flight end as transport failures.
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    // Form POST, "application/x-www-form-urlencoded" in UTF-8, fields in the given order.
    QCoro::Task<HttpResponse> post(QString path, Form fields);
    // Multipart POST: the fields as text parts in order, then the file part.
    QCoro::Task<HttpResponse> postMultipart(QString path, Form fields, FilePart file);

    [[nodiscard]] QNetworkAccessManager &manager() const { return *m_manager; }
    [[nodiscard]] const QString &baseUrl() const { return m_base; }
    [[nodiscard]] Timeouts timeouts() const { return m_timeouts; }
    void setTimeouts(Timeouts t) { m_timeouts = t; }
    [[nodiscard]] std::chrono::milliseconds timeoutFor(QStringView path) const;

    // The paths that get the patient limit; all others get the normal one.
    [[nodiscard]] static bool isPatient(QStringView path);
    [[nodiscard]] static QByteArray encodeForm(const Form &fields);
    // Config::basicApi().
    [[nodiscard]] static QString defaultBase();

    // The client the services send through; null until one is installed.
    [[nodiscard]] static HttpClient *installed();
    void install();

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
    QString m_base;
    Timeouts m_timeouts;
};
