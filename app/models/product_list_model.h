#pragma once

#include "core/json.h"

#include <QAbstractListModel>
#include <QVariantMap>
#include <QVector>
#include <QtQml/qqmlregistration.h>

// Product maps for a list or grid of product cards. Pages are appended as rows, so the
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
    [[nodiscard]] QVariantMap at(int row) const { return m_products.value(row); }

    // Entries that are not maps are left out: a card cannot show them.
    void replace(const Json &products);
    void append(const Json &products);
    void clear();

Q_SIGNALS:
    void countChanged();

private:
    static QVector<QVariantMap> maps(const Json &products);
    QVector<QVariantMap> m_products;
};
