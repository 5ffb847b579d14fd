#pragma once

#include "core/json.h"
#include "screens/common/screen_load.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HomeController;

// The blog's front: its categories and, below them, the latest posts.
class BlogScreenModel : public ScreenLoad
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(HomeController *home READ home WRITE setHome NOTIFY homeChanged REQUIRED)
    Q_PROPERTY(QString title READ title CONSTANT)
    // {id, name, img, countText} in the server's order; countText is empty unless the shop is Persian.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    Q_PROPERTY(QVariantList lastPosts READ lastPosts NOTIFY homeChanged)

public:
    explicit BlogScreenModel(QObject *parent = nullptr);

    [[nodiscard]] HomeController *home() const { return m_home; }
    void setHome(HomeController *home);

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QVariantList categories() const;
    [[nodiscard]] QVariantList lastPosts() const;

    Q_INVOKABLE static void openCategory(const QVariant &id);

Q_SIGNALS:
    void homeChanged();
    void categoriesChanged();

private:
    QCoro::Task<bool> fetch() override;

    QString m_title;
    Json m_categories = Json::array();
    HomeController *m_home = nullptr;
};
