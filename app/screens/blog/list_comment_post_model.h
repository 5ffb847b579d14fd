#pragma once

#include "screens/blog/blog_rows.h"
#include "screens/common/screen_load.h"

#include <QtQml/qqmlregistration.h>

class AuthController;
class HomeController;

// The comments of one blog post, and the form for writing one.
class ListCommentPostModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AuthController *auth READ auth WRITE setAuth NOTIFY authChanged REQUIRED)
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(QString postId READ postId WRITE setPostId NOTIFY postIdChanged)
    Q_PROPERTY(int count READ count NOTIFY listChanged)
    // In the server's order, each with its replies.
    Q_PROPERTY(ValueRows *comments READ comments CONSTANT)

    Q_PROPERTY(bool isSendComment READ isSendComment NOTIFY isSendCommentChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY commentChanged)
    Q_PROPERTY(QString fieldError READ fieldError NOTIFY fieldErrorChanged)

public:
    explicit ListCommentPostModel(QObject *parent = nullptr);

    [[nodiscard]] AuthController *auth() const { return m_auth; }
    void setAuth(AuthController *auth);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] QString postId() const { return m_postId; }
    void setPostId(const QString &id);
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] RowsOf<PostComment> *comments() { return &m_comments; }

    [[nodiscard]] bool isSendComment() const { return m_isSendComment; }
    [[nodiscard]] QString comment() const { return m_comment; }
    void setComment(const QString &text);
    [[nodiscard]] QString fieldError() const { return m_fieldError; }

    // The write-a-comment entry: true when the form may open; a signed-out shopper is sent to
    // the account tab instead.
    Q_INVOKABLE bool writeComment();
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void authChanged();
    void homeChanged();
    void postIdChanged();
    void listChanged();
    void isSendCommentChanged();
    void commentChanged();
    void fieldErrorChanged();
    // The sending ended, whatever its outcome: the form closes.
    void finished();

private:
    QCoro::Task<bool> fetch() override;
    QCoro::Task<> saveComment();
    void setSending(bool on);
    void setFieldError(const QString &text);

    QString m_postId;
    int m_count = 0;
    RowsOf<PostComment> m_comments;

    bool m_isSendComment = false;
    QString m_comment;
    QString m_fieldError;
    HomeController *m_home = nullptr;
    AuthController *m_auth = nullptr;
};
