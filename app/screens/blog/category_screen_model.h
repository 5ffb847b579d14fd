#pragma once

#include "core/json.h"
#include "screens/common/screen_load.h"

#include <QVariantList>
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
    // {id, name, img}
    Q_PROPERTY(QVariantList children READ children NOTIFY dataChanged)
    // Post summaries as the post cards read them.
    Q_PROPERTY(QVariantList posts READ posts NOTIFY dataChanged)

public:
    enum PostLayout { Grid, List };
    Q_ENUM(PostLayout)

    explicit CategoryScreenModel(QObject *parent = nullptr);

    [[nodiscard]] QString catId() const { return m_catId; }
    void setCatId(const QString &id);
    [[nodiscard]] PostLayout layout() const { return m_layout; }
    void setLayout(PostLayout layout);
    [[nodiscard]] QString name() const { return json::text(m_data, "name"); }
    [[nodiscard]] QString countText() const;
    [[nodiscard]] QVariantList children() const;
    [[nodiscard]] QVariantList posts() const { return m_posts; }

    Q_INVOKABLE static void openChild(const QVariant &id);

Q_SIGNALS:
    void catIdChanged();
    void layoutChanged();
    void dataChanged();

private:
    QCoro::Task<bool> fetch() override;

    QString m_catId;
    PostLayout m_layout = Grid;
    Json m_data = Json::object();
    QVariantList m_posts;
};
