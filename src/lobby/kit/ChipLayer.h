#pragma once

#include <QHash>
#include <QQuickItem>

/// Draws every chip among its children in one node. A full table holds hundreds of chips, and as items of
/// their own each one would be a node that the renderer sorts and batches again whenever anything on the
/// table comes or goes.
///
/// A chip is any child with a `name` property: the path of its picture in assets/, such as "chips/50". It
/// draws nothing itself; the layer draws it at its place, size, scale and rotation about its centre, while it
/// is visible, in the order that items are painted.
class ChipLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChipLayer(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private slots:
    /// Reads again the name of the chip that sent it.
    void rename();

private:
    void follow(QQuickItem* chip);

    // Kept as the chips change, since a QML property is slow to read for hundreds of chips in each frame.
    QHash<const QQuickItem*, QString> names_;
};
