#pragma once

#include "models/post.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// A post as its page shows it, read once from the post answer. Texts the shop left out read
// as empty.
class PostInfo
{
    Q_GADGET
    QML_VALUE_TYPE(postInfo)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString thumbnail MEMBER thumbnail)
    Q_PROPERTY(QString timeStudy MEMBER timeStudy)
    Q_PROPERTY(QString commentsNumber MEMBER commentsNumber)
    // The body, sanitized and styled for the rich-text view.
    Q_PROPERTY(QString content MEMBER content)

public:
    [[nodiscard]] static PostInfo read(const Post &post, bool fa);

    QString title;
    QString thumbnail;
    QString timeStudy;
    QString commentsNumber;
    QString content;
    // What the share sheet sends.
    QString shortLink;
};
