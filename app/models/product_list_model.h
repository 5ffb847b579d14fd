#pragma once

#include "core/json.h"
#include "models/product_card_info.h"

#include <QAbstractListModel>
#include <QVector>
#include <QtQml/qqmlregistration.h>

// The cards of a list or grid of products, read once from the shop's entries. One role holds
// a whole card: a card hands it on to its price, stock labels and quick add, and a reused
// delegate takes the next product in one assignment. Pages are appended as rows, so the
// delegates already shown stay where they are.
class ProductListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a screen's view model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { ProductRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(m_products.size()); }
    // An empty card outside the list. For a view that mixes the cards with other entries
    // (the offer band's picture): a list read once, never changed in place.
    Q_INVOKABLE [[nodiscard]] ProductCardInfo at(int row) const { return m_products.value(row); }

    // Entries that are not objects are left out: a card cannot show them.
    void replace(const Json &products);
    void append(const Json &products);
    void clear();

Q_SIGNALS:
    void countChanged();

private:
    QVector<ProductCardInfo> m_products;
};
