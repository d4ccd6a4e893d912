#pragma once

#include <QAbstractListModel>
#include <QtQmlIntegration/qqmlintegration.h>

/// The rows of a list on screen. A delegate gets its row, a map of values by name, as `row`. A view builds
/// only the rows in sight, so the length costs it nothing.
class Rows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    const QList<QVariantMap>& all() const { return rows_; }
    /// Changes nothing when the rows are the same, so that the view keeps its place.
    void assign(QList<QVariantMap> rows);
    void append(QVariantMap row);
    void remove(int index);

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows_.size()); }
    QVariant data(const QModelIndex& index, int) const override { return rows_.value(index.row()); }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

private:
    QList<QVariantMap> rows_;
};
