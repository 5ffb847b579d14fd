/*
 * Serves the front page's section rows to a view by kind, key and section data. A new list is
 * swapped in either by its changed middle or by a full reset.
 */
#include "screens/fronts/front_section_rows.h"

#include <algorithm>
#include <iterator>
#include <utility>

int FrontSectionRows::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FrontSectionRows::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size()) {
        return {};
    }
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case KindRole:
        return row.kind;
    case KeyRole:
        return row.key;
    case SectionDataRole:
        return row.data;
    default:
        return {};
    }
}

QHash<int, QByteArray> FrontSectionRows::roleNames() const
{
    return {{KindRole, "kind"}, {KeyRole, "key"}, {SectionDataRole, "sectionData"}};
}

void FrontSectionRows::update(QVector<Row> rows)
{
    const auto same = [](const Row &a, const Row &b) { return a.kind == b.kind && a.key == b.key && a.source == b.source; };
    const qsizetype oldCount = m_rows.size();
    const qsizetype newCount = rows.size();
    qsizetype head = 0;
    // `head` counts the equal rows at the start and `tail` the equal rows at the end, within what
    // `head` left, so the two never overlap. For example, old A B C D and new A X D give head 1
    // and tail 1, so B and C are removed and X is inserted at row 1.
    while (head < oldCount && head < newCount && same(m_rows[head], rows[head])) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < oldCount - head && tail < newCount - head && same(m_rows[oldCount - 1 - tail], rows[newCount - 1 - tail])) {
        ++tail;
    }
    // What the dropped rows own goes once the views have let go of their delegates.
    QVector<Row> dropped;
    if (head + tail < oldCount) {
        beginRemoveRows({}, int(head), int(oldCount - tail - 1));
        std::move(m_rows.begin() + head, m_rows.begin() + (oldCount - tail), std::back_inserter(dropped));
        m_rows.remove(head, oldCount - tail - head);
        endRemoveRows();
    }
    if (head + tail < newCount) {
        beginInsertRows({}, int(head), int(newCount - tail - 1));
        // Default rows are inserted first and the new rows are then moved over them, because this
        // insert overload copies a single value.
        m_rows.insert(head, newCount - tail - head, Row{});
        std::move(rows.begin() + head, rows.begin() + (newCount - tail), m_rows.begin() + head);
        endInsertRows();
    }
}

void FrontSectionRows::reset(QVector<Row> rows)
{
    beginResetModel();
    // The old rows live on in `dropped` until the reset has ended, so the views have let go of
    // their delegates before what those rows own is released.
    const QVector<Row> dropped = std::exchange(m_rows, std::move(rows));
    endResetModel();
}
