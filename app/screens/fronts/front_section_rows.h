#pragma once

#include "core/json.h"

#include <QAbstractListModel>
#include <QVariant>
#include <QVector>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The front page's sections as rows a view keeps its delegates for. A new list replaces the old
// one by its changed middle only: rows equal at the start and at the end stay as they are, so a
// section that did not change is not built again and the page keeps its place.
class FrontSectionRows : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the front page")

public:
    enum Role { KindRole = Qt::UserRole + 1, KeyRole, SectionDataRole };

    struct Row
    {
        QString kind;
        QString key;
        QVariant data;
        // What the row was built from, to tell a changed row from an equal one.
        Json source;
        // The object `data` points to when the row made it (a product list's cards): it goes
        // with the row.
        std::shared_ptr<QObject> owned;
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QVector<Row> &rows() const { return m_rows; }
    void update(QVector<Row> rows);
    // Every row built again: what they all read (words, colours, settings) changed.
    void reset(QVector<Row> rows);

private:
    QVector<Row> m_rows;
};
