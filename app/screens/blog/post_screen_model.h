#pragma once

#include "screens/blog/post_info.h"
#include "screens/blog/post_summary.h"
#include "screens/common/screen_load.h"

#include <QtQml/qqmlregistration.h>

// One blog post: picture, reading time, comment count, title, body, and further posts.
class PostScreenModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString postId READ postId WRITE setPostId NOTIFY postIdChanged)
    // Empty texts until the post has loaded.
    Q_PROPERTY(PostInfo post READ post NOTIFY postChanged)
    Q_PROPERTY(ValueRows *morePosts READ morePosts CONSTANT)

public:
    explicit PostScreenModel(QObject *parent = nullptr);

    [[nodiscard]] QString postId() const { return m_postId; }
    void setPostId(const QString &id);
    [[nodiscard]] const PostInfo &post() const { return m_post; }
    [[nodiscard]] RowsOf<PostSummary> *morePosts() { return &m_morePosts; }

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
    PostInfo m_post;
    RowsOf<PostSummary> m_morePosts;
};
