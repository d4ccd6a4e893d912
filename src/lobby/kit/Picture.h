#pragma once

#include "platform/Sprite.h"

#include <QQuickPaintedItem>

/// Draws a `Sprite`, or one of the app's own pictures by its art name, with rounded corners. It covers its
/// whole area, cutting off what does not fit, unless `fit` is set.
class Picture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant source MEMBER source_ NOTIFY changed)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY changed)
    Q_PROPERTY(bool fit MEMBER fit_ NOTIFY changed)
    Q_PROPERTY(bool empty READ isEmpty NOTIFY changed)

public:
    explicit Picture(QQuickItem* parent = nullptr);

    bool isEmpty() const;
    void paint(QPainter* painter) override;

protected:
    /// An empty picture has no node, which would only cover its area with a clear texture of its own.
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

signals:
    void changed();

private:
    QVariant source_;
    double radius_ = 0;
    bool fit_ = false;
};

/// The picture that a controller hands a view, as the views see it.
struct SpriteForeign {
    Q_GADGET
    QML_FOREIGN(Sprite)
    QML_ANONYMOUS
};
