#pragma once

#include "screens/blog/blog_rows.h"
#include "screens/blog/post_summary.h"
#include "screens/common/screen_load.h"

#include <QtQml/qqmlregistration.h>

class HomeController;

// The blog's front: its categories and, below them, the latest posts.
class BlogScreenModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(QString title READ title CONSTANT)
    // In the server's order; countText is empty unless the shop is Persian.
    Q_PROPERTY(ValueRows *categories READ categories CONSTANT)
    // The start-up answer's latest posts, as the home controller holds them.
    Q_PROPERTY(ValueRows *lastPosts READ lastPosts CONSTANT)

public:
    explicit BlogScreenModel(QObject *parent = nullptr);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] RowsOf<BlogCategory> *categories() { return &m_categories; }
    [[nodiscard]] RowsOf<PostSummary> *lastPosts() { return &m_lastPosts; }

    Q_INVOKABLE static void openCategory(const QVariant &id);

Q_SIGNALS:
    void homeChanged();

private:
    QCoro::Task<bool> fetch() override;
    void readLastPosts();

    QString m_title;
    RowsOf<BlogCategory> m_categories;
    RowsOf<PostSummary> m_lastPosts;
    HomeController *m_home = nullptr;
};
