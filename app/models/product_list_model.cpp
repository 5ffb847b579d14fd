/*
 * Keeps the cards in a vector and emits countChanged after every reset or insertion, once the
 * model signals have closed.
 */
#include "models/product_list_model.h"

int ProductListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_products.size());
}

QVariant ProductListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_products.size() || role != ProductRole) {
        return {};
    }
    return QVariant::fromValue(m_products[index.row()]);
}

QHash<int, QByteArray> ProductListModel::roleNames() const
{
    return {{ProductRole, QByteArrayLiteral("product")}};
}

void ProductListModel::replace(const Json &products)
{
    beginResetModel();
    m_products = readProductCards(products);
    endResetModel();
    Q_EMIT countChanged();
}

void ProductListModel::append(const Json &products)
{
    QVector<ProductCardInfo> more = readProductCards(products);
    // Returning early avoids announcing an empty range, whose last row would fall below its first.
    if (more.isEmpty()) {
        return;
    }
    // With 10 cards and 4 new ones, rows 10 to 13 are announced.
    beginInsertRows({}, int(m_products.size()), int(m_products.size() + more.size() - 1));
    m_products += more;
    endInsertRows();
    Q_EMIT countChanged();
}

void ProductListModel::clear()
{
    replace(Json::array());
}
