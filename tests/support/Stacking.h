#pragma once

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace stacking {

/// The opacity that an item is drawn with, its parents' included.
inline double drawnOpacity(const QQuickItem* item) {
    double opacity = 1;
    for (; item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity;
}

/// Calls `visit` on every item below `root` that draws something, in the order in which they are painted.
template <class Visit>
void inPaintOrder(QQuickItem* root, const Visit& visit) {
    QList<QQuickItem*> children = root->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    const auto below =
        std::ranges::find_if(children, [](const QQuickItem* child) { return child->z() >= 0; });
    for (auto child = children.begin(); child != below; ++child)
        inPaintOrder(*child, visit);
    if (root->isVisible() && root->flags().testFlag(QQuickItem::ItemHasContents) && drawnOpacity(root) > 0.01)
        visit(root);
    for (auto child = below; child != children.end(); ++child)
        inPaintOrder(*child, visit);
}

/// The last item painted at a point of the scene; null when nothing is.
inline QQuickItem* topmostAt(QQuickItem* root, QPointF scenePoint) {
    QQuickItem* topmost = nullptr;
    inPaintOrder(root, [&](QQuickItem* item) {
        if (item->contains(item->mapFromScene(scenePoint)))
            topmost = item;
    });
    return topmost;
}

/// Whether nothing but the item and what lies inside it is painted over its middle and near its corners.
inline bool showsOnTop(QQuickItem* item) {
    QQuickItem* root = item->window()->contentItem();
    const QRectF inside = item->boundingRect().adjusted(4, 4, -4, -4);
    for (const QPointF point :
         {inside.center(), inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()}) {
        const QQuickItem* topmost = topmostAt(root, item->mapToScene(point));
        if (topmost != item && !(topmost && item->isAncestorOf(topmost)))
            return false;
    }
    return true;
}

} // namespace stacking
