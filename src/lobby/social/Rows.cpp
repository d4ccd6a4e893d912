/*
 * Wraps each change of the rows in the model's begin and end calls, through which attached views
 * learn of it.
 */
#include "lobby/social/Rows.h"

void Rows::assign(QList<QVariantMap> rows) {
    if (rows == rows_)
        return;
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void Rows::append(QVariantMap row) {
    // Both bounds are the index that the new row will get, so they are read before the append.
    beginInsertRows({}, rowCount(), rowCount());
    rows_ << std::move(row);
    endInsertRows();
}

void Rows::remove(int index) {
    if (index < 0 || index >= rowCount())
        return;
    beginRemoveRows({}, index, index);
    rows_.removeAt(index);
    endRemoveRows();
}
