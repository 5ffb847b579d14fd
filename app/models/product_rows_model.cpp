/*
 * Lays the cards of a ProductListModel out in rows of perRow cards, reading each card from the
 * source when a row is asked for it. It follows the source through the connections kept in
 * m_watch. An append is passed on as inserted rows plus a change to the row it fills, and other
 * structural changes are passed on as a model reset. productsComing and productsCame run as a pair
 * around one insertion and share m_coming, m_filledRow and m_addsRows.
 */
#include "models/product_rows_model.h"

#include <algorithm>

int ProductRowsModel::productCount() const
{
    return m_source ? m_source->count() : 0;
}

int ProductRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rowsFor(productCount());
}

QVariant ProductRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // With 5 products and two per row there are 3 rows: row 2 starts at product 4, and since 4 + 1
    // is not below 5, pair is false.
    const int first = index.row() * m_perRow;
    const bool pair = m_perRow == 2 && first + 1 < productCount();
    switch (role) {
    case FirstRole:
        return QVariant::fromValue(m_source->at(first));
    case SecondRole:
        // An empty card where the row has none: the hidden cell keeps a typed value.
        return QVariant::fromValue(pair ? m_source->at(first + 1) : ProductCardInfo());
    case PairRole:
        return pair;
    default:
        return {};
    }
}

QHash<int, QByteArray> ProductRowsModel::roleNames() const
{
    return {{FirstRole, QByteArrayLiteral("first")}, {SecondRole, QByteArrayLiteral("second")}, {PairRole, QByteArrayLiteral("pair")}};
}

void ProductRowsModel::setSource(ProductListModel *source)
{
    if (m_source == source) {
        return;
    }
    // Connections to the old source are dropped first, so its later signals cannot reach this
    // model.
    for (const auto &c : std::as_const(m_watch)) {
        disconnect(c);
    }
    m_watch.clear();
    beginResetModel();
    m_source = source;
    if (source) {
        using M = QAbstractItemModel;
        m_watch << connect(source, &M::rowsAboutToBeInserted, this,
                           [this](const QModelIndex &, int first, int last) { productsComing(first, last); })
                << connect(source, &M::rowsInserted, this, &ProductRowsModel::productsCame)
                << connect(source, &M::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
                       // A change to cards from..to becomes a change to the rows holding them, for
                       // all roles.
                       Q_EMIT dataChanged(index(rowOf(from.row())), index(rowOf(to.row())), {});
                   });
        // Anything else the list does (a new sort, a clear) starts the rows again.
        m_watch << connect(source, &M::modelAboutToBeReset, this, [this] { beginResetModel(); })
                << connect(source, &M::modelReset, this, [this] { endResetModel(); })
                << connect(source, &M::rowsAboutToBeRemoved, this, [this] { beginResetModel(); })
                << connect(source, &M::rowsRemoved, this, [this] { endResetModel(); })
                << connect(source, &M::rowsAboutToBeMoved, this, [this] { beginResetModel(); })
                << connect(source, &M::rowsMoved, this, [this] { endResetModel(); })
                << connect(source, &M::layoutAboutToBeChanged, this, [this] { beginResetModel(); })
                << connect(source, &M::layoutChanged, this, [this] { endResetModel(); })
                // The pointer is already empty here: only the rows are left to drop.
                << connect(source, &QObject::destroyed, this, [this] {
                       beginResetModel();
                       m_watch.clear();
                       endResetModel();
                       Q_EMIT sourceChanged();
                   });
    }
    endResetModel();
    Q_EMIT sourceChanged();
}

void ProductRowsModel::setPerRow(int perRow)
{
    perRow = std::clamp(perRow, 1, 2);
    if (m_perRow == perRow) {
        return;
    }
    // A new layout regroups every card, so the rows are reset rather than moved.
    beginResetModel();
    m_perRow = perRow;
    endResetModel();
    Q_EMIT perRowChanged();
}

void ProductRowsModel::productsComing(int first, int last)
{
    const int before = productCount();
    // This runs before the source changes, so productCount is still the old count; new products
    // that start at that count are an append.
    m_coming = first == before ? Coming::Appended : Coming::Elsewhere;
    if (m_coming == Coming::Elsewhere) {
        beginResetModel(); // only appending keeps the rows before it
        return;
    }
    // With two per row, 5 products and 4 arriving: row 2 holds one card and gets filled,
    // rowsBefore is 3 and rowsAfter is 5, so rows 3 and 4 are inserted. With only 1 arriving, no
    // row is added.
    m_filledRow = before % m_perRow != 0 ? rowsFor(before) - 1 : -1;
    const int rowsBefore = rowsFor(before);
    const int rowsAfter = rowsFor(before + last - first + 1);
    m_addsRows = rowsAfter > rowsBefore;
    if (m_addsRows) {
        beginInsertRows({}, rowsBefore, rowsAfter - 1);
    }
}

void ProductRowsModel::productsCame()
{
    if (m_coming == Coming::Elsewhere) {
        endResetModel();
        return;
    }
    if (m_addsRows) {
        endInsertRows();
    }
    // The last row had room: it took the first new products.
    if (m_filledRow >= 0) {
        Q_EMIT dataChanged(index(m_filledRow), index(m_filledRow), {});
    }
}
