#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <tuple>
#include <vector>

// A list of plain values for QML, one role per field, so that a delegate takes each field as a
// typed required property. Made with `RowsOf<Row>`, where Row lists its fields:
//     static auto fields() { return std::tuple{field("name", &Row::name), ...}; }
class ValueRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by view models")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int count() const { return rowCount(); }

Q_SIGNALS:
    void countChanged();
};

template <class Row, class T>
struct RowField
{
    const char *name;
    T Row::*member;
};

template <class Row, class T>
constexpr RowField<Row, T> field(const char *name, T Row::*member)
{
    return {name, member};
}

// A list inside a row (the replies under a review): handed to QML as the list it is.
template <class Inner>
using NestedRows = std::shared_ptr<Inner>;

template <class Row>
class RowsOf final : public ValueRows
{
public:
    using ValueRows::ValueRows;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(m_rows.size())) {
            return {};
        }
        const Row &row = m_rows[size_t(index.row())];
        QVariant out;
        int next = Qt::UserRole + 1;
        std::apply([&](const auto &...f) { ((next++ == role ? void(out = value(row.*(f.member))) : void()), ...); },
                   Row::fields());
        return out;
    }

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        int next = Qt::UserRole + 1;
        std::apply([&](const auto &...f) { (names.insert(next++, QByteArray(f.name)), ...); }, Row::fields());
        return names;
    }

    [[nodiscard]] const std::vector<Row> &rows() const { return m_rows; }
    [[nodiscard]] const Row &at(int row) const { return m_rows.at(size_t(row)); }

    void reset(std::vector<Row> rows)
    {
        const bool counted = rows.size() != m_rows.size();
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        if (counted) {
            Q_EMIT countChanged();
        }
    }

    // One row's fields changed in place: its delegate stays and rebinds.
    template <class Edit>
    void edit(int row, Edit &&change)
    {
        if (row < 0 || row >= int(m_rows.size())) {
            return;
        }
        change(m_rows[size_t(row)]);
        Q_EMIT dataChanged(index(row), index(row));
    }

private:
    template <class T>
    static QVariant value(const T &v)
    {
        return QVariant::fromValue(v);
    }
    template <class Inner>
    static QVariant value(const NestedRows<Inner> &rows)
    {
        return QVariant::fromValue(static_cast<ValueRows *>(rows.get()));
    }

    std::vector<Row> m_rows;
};

// A nested list lives as long as the row holding it; QML may still read it until the outer
// list has dropped its delegates, so it goes on the next turn of the event loop.
template <class Row>
NestedRows<RowsOf<Row>> nestedRows(std::vector<Row> rows)
{
    NestedRows<RowsOf<Row>> out(new RowsOf<Row>, [](RowsOf<Row> *r) { r->deleteLater(); });
    out->reset(std::move(rows));
    return out;
}
