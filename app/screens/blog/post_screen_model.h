#pragma once

#include "models/post.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One blog post: picture, reading time, comment count, title, body, and further posts.
class PostScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString postId READ postId WRITE setPostId NOTIFY postIdChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString postTitle READ postTitle NOTIFY postChanged)
    Q_PROPERTY(QString thumbnail READ thumbnail NOTIFY postChanged)
    Q_PROPERTY(QString timeStudy READ timeStudy NOTIFY postChanged)
    Q_PROPERTY(QString commentsNumber READ commentsNumber NOTIFY postChanged)
    // The body, sanitized and styled for the rich-text view.
    Q_PROPERTY(QString content READ content NOTIFY postChanged)
    Q_PROPERTY(QVariantList morePosts READ morePosts NOTIFY postChanged)

public:
    explicit PostScreenModel(QObject *parent = nullptr);

    [[nodiscard]] static QString contentCss();

    [[nodiscard]] QString postId() const { return m_postId; }
    void setPostId(const QString &id);
    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool refreshing() const { return m_refreshing; }
    [[nodiscard]] QString postTitle() const { return m_postTitle; }
    [[nodiscard]] QString thumbnail() const;
    [[nodiscard]] QString timeStudy() const;
    [[nodiscard]] QString commentsNumber() const;
    [[nodiscard]] QString content() const { return m_content; }
    [[nodiscard]] QVariantList morePosts() const { return m_morePosts; }
    [[nodiscard]] const std::optional<Post> &post() const { return m_post; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void refresh();
    // The share sheet with the post's short link.
    Q_INVOKABLE void share() const;
    Q_INVOKABLE void openComments() const;
    Q_INVOKABLE static void openPost(const QVariant &id);

Q_SIGNALS:
    void postIdChanged();
    void loadingChanged();
    void refreshingChanged();
    void postChanged();

private:
    QCoro::Task<> getinfoPost();
    void setRefreshing(bool on);

    QString m_postId;
    bool m_loading = true;
    bool m_refreshing = false;
    bool m_fetching = false;
    std::optional<Post> m_post;
    QString m_postTitle;
    QString m_content;
    QVariantList m_morePosts;
};
