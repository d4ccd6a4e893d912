/*
 * Paints a source that is either a sprite or an art name, cropped or fitted to the item and
 * rounded at the corners. Any property change repaints, and an empty source drops the node.
 */
#include "lobby/kit/Picture.h"

#include <QPainter>
#include <QSGNode>

Picture::Picture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &Picture::changed, this, [this] { update(); });
}

bool Picture::isEmpty() const {
    return source_.value<Sprite>().isNull() && source_.toString().isEmpty();
}

QSGNode* Picture::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    if (!isEmpty())
        return QQuickPaintedItem::updatePaintNode(old, data);
    // An item that returns no node has to delete its old one itself.
    delete old;
    return nullptr;
}

void Picture::paint(QPainter* painter) {
    const QSize area = size().toSize();
    const QString art = source_.toString();
    const Sprite sprite = art.isEmpty() ? source_.value<Sprite>() : Sprite::fromArt(art, area);
    if (sprite.isNull() || area.isEmpty())
        return;

    // Cut before scaling, so that a long thin picture cannot grow huge.
    QImage image = sprite.image();
    if (!fit_) {
        // For an area of 100 by 50, a 400 by 400 image keeps its central 400 by 200.
        QRect kept(QPoint(), area.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1}));
        kept.moveCenter(image.rect().center());
        image = image.copy(kept);
    }
    image = image.scaled(area, fit_ ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter->translate((area.width() - image.width()) / 2, (area.height() - image.height()) / 2);
    painter->setPen(Qt::NoPen);
    // As a brush, the picture takes the rounded rectangle's smoothed corners.
    painter->setBrush(image);
    painter->drawRoundedRect(image.rect(), radius_, radius_);
}
