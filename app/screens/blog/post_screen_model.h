#pragma once

#include "models/post.h"
#include "screens/common/screen_load.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// One blog post: picture, reading time, comment count, title, body, and further posts.
class PostScreenModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString postId READ postId WRITE setPostId NOTIFY postIdChanged)
    Q_PROPERTY(QString postTitle READ postTitle NOTIFY postChanged)
    Q_PROPERTY(QString thumbnail READ thumbnail NOTIFY postChanged)
    Q_PROPERTY(QString timeStudy READ timeStudy NOTIFY postChanged)
    Q_PROPERTY(QString commentsNumber READ commentsNumber NOTIFY postChanged)
    // The body, sanitized and styled for the rich-text view.
    Q_PROPERTY(QString content READ content NOTIFY postChanged)
    Q_PROPERTY(QVariantList morePosts READ morePosts NOTIFY postChanged)

public:
    explicit PostScreenModel(QObject *parent = nullptr);

    [[nodiscard]] QString postId() const { return m_postId; }
    void setPostId(const QString &id);
    [[nodiscard]] QString postTitle() const { return m_postTitle; }
    [[nodiscard]] QString thumbnail() const;
    [[nodiscard]] QString timeStudy() const;
    [[nodiscard]] QString commentsNumber() const;
    [[nodiscard]] QString content() const { return m_content; }
    [[nodiscard]] QVariantList morePosts() const { return m_morePosts; }
    [[nodiscard]] const std::optional<Post> &post() const { return m_post; }

    // The share sheet with the post's short link.
    Q_INVOKABLE void share() const;
    Q_INVOKABLE void openComments() const;
    Q_INVOKABLE static void openPost(const QVariant &id);

Q_SIGNALS:
    void postIdChanged();
    void postChanged();

private:
    QCoro::Task<bool> fetch() override;

    QString m_postId;
    std::optional<Post> m_post;
    QString m_postTitle;
    QString m_content;
    QVariantList m_morePosts;
};
