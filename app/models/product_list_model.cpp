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
    return m_products[index.row()];
}

QHash<int, QByteArray> ProductListModel::roleNames() const
{
    return {{ProductRole, QByteArrayLiteral("product")}};
}

QVector<QVariantMap> ProductListModel::maps(const Json &products)
{
    QVector<QVariantMap> out;
    if (!products.is_array()) {
        return out;
    }
    out.reserve(qsizetype(products.size()));
    for (const Json &p : products) {
        if (p.is_object()) {
            out.append(json::toVariant(p).toMap());
        }
    }
    return out;
}

void ProductListModel::replace(const Json &products)
{
    beginResetModel();
    m_products = maps(products);
    endResetModel();
    Q_EMIT countChanged();
}

void ProductListModel::append(const Json &products)
{
    QVector<QVariantMap> more = maps(products);
    if (more.isEmpty()) {
        return;
    }
    beginInsertRows({}, int(m_products.size()), int(m_products.size() + more.size() - 1));
    m_products += more;
    endInsertRows();
    Q_EMIT countChanged();
}

void ProductListModel::clear()
{
    replace(Json::array());
}
