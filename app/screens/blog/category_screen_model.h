/*
 * Declares the category model. catId and layout are written from QML, while name, countText and
 * the two row models are filled only by fetch.
 */
#pragma once

#include "screens/blog/blog_rows.h"
#include "screens/blog/post_summary.h"
#include "screens/common/screen_load.h"

#include <QtQml/qqmlregistration.h>

// One blog category: its name, its sub-categories and its posts as a grid or a list.
class CategoryScreenModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString catId READ catId WRITE setCatId NOTIFY catIdChanged)
    Q_PROPERTY(PostLayout layout READ layout WRITE setLayout NOTIFY layoutChanged)
    Q_PROPERTY(QString name READ name NOTIFY dataChanged)
    // Empty unless the shop is Persian: the post count with its word.
    Q_PROPERTY(QString countText READ countText NOTIFY dataChanged)
    // Sub-categories, without counts.
    Q_PROPERTY(ValueRows *children READ children CONSTANT)
    Q_PROPERTY(ValueRows *posts READ posts CONSTANT)

public:
    // Grid is 0 and List is 1, and Q_ENUM exposes the names to QML.
    enum PostLayout { Grid, List };
    Q_ENUM(PostLayout)

    explicit CategoryScreenModel(QObject *parent = nullptr);

    [[nodiscard]] QString catId() const { return m_catId; }
    void setCatId(const QString &id);
    [[nodiscard]] PostLayout layout() const { return m_layout; }
    void setLayout(PostLayout layout);
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString countText() const { return m_countText; }
    [[nodiscard]] RowsOf<BlogCategory> *children() { return &m_children; }
    [[nodiscard]] RowsOf<PostSummary> *posts() { return &m_posts; }

    // Static, because it needs no state beyond the child's id.
    Q_INVOKABLE static void openChild(const QVariant &id);

Q_SIGNALS:
    void catIdChanged();
    void layoutChanged();
    // Emitted once per successful fetch, for name and countText.
    void dataChanged();

private:
    QCoro::Task<bool> fetch() override;

    QString m_catId;
    // Only setLayout changes the layout; fetch leaves it alone, so the choice survives a reload.
    PostLayout m_layout = Grid;
    // Empty until the first good answer.
    QString m_name;
    QString m_countText;
    RowsOf<BlogCategory> m_children;
    RowsOf<PostSummary> m_posts;
};
