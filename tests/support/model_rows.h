#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QVariant>

// A field of a row as a delegate reads it: by its role name. Invalid for a role the model
// does not have, so a renamed role fails the comparison rather than reading another field.
inline QVariant field(const QAbstractItemModel &rows, int row, const QByteArray &role)
{
    return rows.data(rows.index(row, 0), rows.roleNames().key(role, -1));
}

inline QVariant field(const QAbstractItemModel *rows, int row, const QByteArray &role)
{
    return rows ? field(*rows, row, role) : QVariant();
}
