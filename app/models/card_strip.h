#pragma once

#include "core/json.h"
#include "models/product_list_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A product list as a strip, grid or offer band shows it: its head and its cards. The front
// page's lists come as the shop lays them out; the product page, the cart and the account
// page title their own.
class CardStrip : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Filled by a view model")
    Q_PROPERTY(QString title READ title NOTIFY headChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY headChanged)
    // The category "view all" opens; empty when the list belongs to none.
    Q_PROPERTY(QString categoryId READ categoryId NOTIFY headChanged)
    // An offer band's own picture and colour; other lists have none.
    Q_PROPERTY(QString picture READ picture NOTIFY headChanged)
    Q_PROPERTY(QString color READ color NOTIFY headChanged)
    Q_PROPERTY(ProductListModel *products READ products CONSTANT)

public:
    explicit CardStrip(QObject *parent = nullptr);

    [[nodiscard]] QString title() const { return m_head.title; }
    [[nodiscard]] QString subtitle() const { return m_head.subtitle; }
    [[nodiscard]] QString categoryId() const { return m_head.categoryId; }
    [[nodiscard]] QString picture() const { return m_head.picture; }
    [[nodiscard]] QString color() const { return m_head.color; }
    [[nodiscard]] ProductListModel *products() { return &m_products; }

    // A list as the shop lays it out: title, subtitle, cat_id, img, color and products. Any
    // other value reads as an empty list without a title.
    void read(const Json &list);
    // A list the app titles itself, without a subtitle or picture; `categoryId` as the shop
    // sent it.
    void reset(const QString &title, const QString &categoryId, const Json &products);

Q_SIGNALS:
    void headChanged();

private:
    struct Head
    {
        QString title;
        QString subtitle;
        QString categoryId;
        QString picture;
        QString color;
    };
    void show(Head head, const Json &products);

    Head m_head;
    ProductListModel m_products;
};
