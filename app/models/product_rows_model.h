#pragma once

#include "models/product_list_model.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// A product list as rows of one or two cards (`perRow`), so that a ListView, which reuses its
// row delegates, can show a grid. A row hands its cards as `first` and `second`, and `pair`
// says whether it holds the second; the last row of an odd count holds one. A page appended
// to the list fills the last row and adds rows after it; the rows already shown stay.
class ProductRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProductListModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int perRow READ perRow WRITE setPerRow NOTIFY perRowChanged)

public:
    enum Role { FirstRole = Qt::UserRole + 1, SecondRole, PairRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] ProductListModel *source() const { return m_source; }
    void setSource(ProductListModel *source);
    [[nodiscard]] int perRow() const { return m_perRow; }
    // 1 or 2; other numbers are brought to the nearer of them.
    void setPerRow(int perRow);

    // The row that holds a product of the list.
    Q_INVOKABLE [[nodiscard]] int rowOf(int product) const { return product / m_perRow; }

Q_SIGNALS:
    void sourceChanged();
    void perRowChanged();

private:
    [[nodiscard]] int productCount() const;
    [[nodiscard]] int rowsFor(int products) const { return (products + m_perRow - 1) / m_perRow; }
    void productsComing(int first, int last);
    void productsCame();

    enum class Coming { Appended, Elsewhere };
    QPointer<ProductListModel> m_source;
    Coming m_coming = Coming::Appended;
    int m_filledRow = -1;
    bool m_addsRows = false;
    QList<QMetaObject::Connection> m_watch;
    int m_perRow = 1;
};
