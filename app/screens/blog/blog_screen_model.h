#pragma once

#include "core/json.h"

#include <QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The blog's front: its categories and, below them, the latest posts.
class BlogScreenModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    // {id, name, img, countText} in the server's order; countText is empty unless the shop is Persian.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY categoriesChanged)
    Q_PROPERTY(QVariantList lastPosts READ lastPosts CONSTANT)

public:
    explicit BlogScreenModel(QObject *parent = nullptr);

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool refreshing() const { return m_refreshing; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QVariantList categories() const;
    [[nodiscard]] QVariantList lastPosts() const { return m_lastPosts; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void refresh();
    Q_INVOKABLE static void openCategory(const QVariant &id);

Q_SIGNALS:
    void loadingChanged();
    void refreshingChanged();
    void categoriesChanged();

private:
    QCoro::Task<> getInfoCategories();
    void setRefreshing(bool on);

    QString m_title;
    QVariantList m_lastPosts;
    bool m_loading = true;
    bool m_refreshing = false;
    bool m_fetching = false;
    Json m_categories = Json::array();
};
