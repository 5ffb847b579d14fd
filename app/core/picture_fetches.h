#pragma once

#include <QHash>
#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class QNetworkReply;
class SharedPictureReply;

// One download per picture address at a time. Qt Quick's picture cache asks once for each
// size a picture is shown at, so a product in a slider and in a list is downloaded twice, and
// the disk cache only helps once a download has finished. Each asker gets a reply of its own
// that ends with the one download behind it; the download stops when every asker has gone
// and none came back within `kGraceMs`.
class PictureFetches : public QObject
{
public:
    using Start = std::function<QNetworkReply *(const QNetworkRequest &)>;
    static constexpr int kGraceMs = 1000;

    explicit PictureFetches(Start start, QObject *parent = nullptr);
    ~PictureFetches() override;

    [[nodiscard]] QNetworkReply *ask(const QNetworkRequest &request);
    // Downloads under way.
    [[nodiscard]] qsizetype running() const { return m_fetches.size(); }

private:
    friend class SharedPictureReply;
    struct Fetch
    {
        QNetworkReply *download = nullptr;
        QList<QPointer<SharedPictureReply>> askers;
    };

    void downloaded(const QUrl &url);
    void left(SharedPictureReply *asker);
    void dropIfUnwanted(const QUrl &url, QNetworkReply *download);

    Start m_start;
    QHash<QUrl, Fetch> m_fetches;
};
