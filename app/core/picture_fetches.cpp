/*
 * Shares one network download among all requests for the same picture address. ask makes a
 * SharedPictureReply for each request and calls the Start function only when the address has no
 * download running. downloaded hands the finished download's headers, chosen attributes and bytes
 * to every asker still alive. An asker that cancels or is deleted calls left; once an address has
 * no askers, dropIfUnwanted aborts its download after kGraceMs unless one came back. m_fetches,
 * keyed by URL, is the state they all share.
 */
#include "core/picture_fetches.h"

#include <QNetworkReply>
#include <QTimer>

#include <array>
#include <cstring>
#include <utility>

// One asker's view of a shared download: it ends with the download's headers, status and
// bytes, or alone when its asker cancels it.
class SharedPictureReply final : public QNetworkReply
{
public:
    // Parented to the table so it goes with it, and opened read-only at once so its asker can
    // treat it as a readable device before any bytes arrive.
    SharedPictureReply(const QNetworkRequest &request, PictureFetches *fetches)
        : QNetworkReply(fetches)
        , m_fetches(fetches)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        open(QIODevice::ReadOnly);
    }
    // A reply deleted before its download ends still takes itself out of the table.
    ~SharedPictureReply() override { leave(); }

    void deliver(const QNetworkReply &download, const QByteArray &body)
    {
        // Cleared first: the download is over and its entry already taken out, so a later deletion
        // must not call left.
        m_fetches = nullptr;
        setUrl(download.url());
        for (const auto &[name, value] : download.rawHeaderPairs()) {
            setRawHeader(name, value);
        }
        // Only these four attributes are copied; any others stay unset on the asker.
        constexpr std::array shared{QNetworkRequest::HttpStatusCodeAttribute, QNetworkRequest::HttpReasonPhraseAttribute,
                                    QNetworkRequest::SourceIsFromCacheAttribute, QNetworkRequest::RedirectionTargetAttribute};
        for (const auto attribute : shared) {
            setAttribute(attribute, download.attribute(attribute));
        }
        m_body = body;
        end(download.error(), download.errorString());
    }

    // The table is going away: nothing to tell it any more.
    void forget() { m_fetches = nullptr; }

    void abort() override { cancel(); }
    void close() override
    {
        cancel();
        QNetworkReply::close();
    }
    [[nodiscard]] bool isSequential() const override { return true; }
    // Bytes of the body not yet read plus any the base class still buffers.
    [[nodiscard]] qint64 bytesAvailable() const override { return m_body.size() - m_read + QNetworkReply::bytesAvailable(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min<qint64>(maxSize, m_body.size() - m_read);
        if (n <= 0) {
            // With no bytes left, -1 after the end tells readers the stream is over, and 0 before
            // it means none yet.
            return isFinished() ? -1 : 0;
        }
        std::memcpy(data, m_body.constData() + m_read, static_cast<size_t>(n));
        m_read += n;
        return n;
    }

private:
    void cancel()
    {
        if (isFinished()) {
            return;
        }
        // Leaving the table first lets the download stop if no other asker waits on it.
        leave();
        end(OperationCanceledError, QStringLiteral("Operation canceled"));
    }
    void leave()
    {
        // The exchange nulls the pointer, so left runs at most once per asker, whether from cancel
        // or the destructor.
        if (auto *fetches = std::exchange(m_fetches, nullptr)) {
            fetches->left(this);
        }
    }
    // Readers see state before signals: finished is set, headers announced, then the error, then
    // all bytes in one readyRead, and finished last.
    void end(NetworkError error, const QString &text)
    {
        if (error != NoError) {
            setError(error, text);
        }
        setFinished(true);
        Q_EMIT metaDataChanged();
        if (error != NoError) {
            Q_EMIT errorOccurred(error);
        }
        if (!m_body.isEmpty()) {
            Q_EMIT downloadProgress(m_body.size(), m_body.size());
            Q_EMIT readyRead();
        }
        Q_EMIT finished();
    }

    PictureFetches *m_fetches;
    QByteArray m_body;
    qint64 m_read = 0;
};

PictureFetches::PictureFetches(Start start, QObject *parent)
    : QObject(parent)
    , m_start(std::move(start))
{
}

PictureFetches::~PictureFetches()
{
    // The askers and downloads are children and go with us, as a manager's replies do.
    for (const auto &fetch : std::as_const(m_fetches)) {
        for (const auto &asker : fetch.askers) {
            if (asker) {
                asker->forget();
            }
        }
        // Cutting the download's link to the table keeps downloaded from running on a table being
        // destroyed.
        fetch.download->disconnect(this);
    }
}

QNetworkReply *PictureFetches::ask(const QNetworkRequest &request)
{
    const QUrl url = request.url();
    auto *asker = new SharedPictureReply(request, this);
    // Only the first asker of an address starts a download; later ones join that entry.
    auto it = m_fetches.find(url);
    if (it == m_fetches.end()) {
        QNetworkReply *download = m_start(request);
        download->setParent(this);
        // The URL is captured by value because downloaded looks the entry up again and may find it
        // gone.
        connect(download, &QNetworkReply::finished, this, [this, url] { downloaded(url); });
        it = m_fetches.insert(url, Fetch{download, {}});
    }
    it->askers << asker;
    return asker;
}

void PictureFetches::downloaded(const QUrl &url)
{
    // Out of the table first: an asker's slot may ask for the same address again.
    const Fetch fetch = m_fetches.take(url);
    // take on an address no longer in the table gives an empty Fetch with a null download.
    if (!fetch.download) {
        return;
    }
    // deleteLater keeps the download readable for the rest of this call.
    fetch.download->deleteLater();
    const QByteArray body = fetch.download->readAll();
    for (const auto &asker : fetch.askers) {
        if (asker) {
            asker->deliver(*fetch.download, body);
        }
    }
}

void PictureFetches::left(SharedPictureReply *asker)
{
    for (auto it = m_fetches.begin(); it != m_fetches.end(); ++it) {
        // Only the entry holding this asker changes; askers already deleted, now null pointers,
        // are swept out with it.
        if (!it->askers.removeOne(asker)) {
            continue;
        }
        it->askers.removeAll(nullptr);
        if (it->askers.isEmpty()) {
            // A list often drops a card and builds it again at once: the download waits a
            // moment for it before it stops.
            QNetworkReply *download = it->download;
            // The timer uses the download as its context, so a download deleted in the meantime
            // never reaches dropIfUnwanted.
            QTimer::singleShot(kGraceMs, download, [this, url = it.key(), download] { dropIfUnwanted(url, download); });
        }
        return;
    }
}

void PictureFetches::dropIfUnwanted(const QUrl &url, QNetworkReply *download)
{
    const auto it = m_fetches.constFind(url);
    // Nothing is dropped if the entry is gone, holds a newer download under the same URL, or
    // gained an asker during the grace time.
    if (it == m_fetches.cend() || it->download != download || !it->askers.isEmpty()) {
        return;
    }
    m_fetches.erase(it);
    // Disconnected before the abort, so the abort's finished signal cannot run downloaded.
    download->disconnect(this);
    download->abort();
    download->deleteLater();
}
