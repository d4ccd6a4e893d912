#pragma once

#include <QColor>
#include <QQuickItem>

/// The outline of a `RoundedBox`, set as `border { width; color }`.
class RoundedBoxBorder : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double width MEMBER width_ NOTIFY widthChanged)
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)

public:
    using QObject::QObject;
    double width() const { return width_; }
    QColor color() const { return color_; }

signals:
    // One for each property, so that a binding on one of them may read the other.
    void widthChanged();
    void colorChanged();

private:
    double width_ = 0;
    QColor color_ = Qt::black;
};

/// A filled rectangle with rounded corners, an optional border and an optional linear gradient: what a
/// QML `Rectangle` with a radius draws, with the same properties, in far fewer triangles. The stock
/// rectangle covers its whole width with thin strips, which a software rasteriser must visit tile by tile.
/// A box of one colour draws its rim from a picture of its corners, in eight patches, and a ninth for a
/// translucent middle; a small box with a gradient is drawn from one picture of the whole box. The pictures
/// lie in the scene graph's shared atlas, so that boxes are drawn in one batch with the images around them.
/// Any other box builds its corners as small fans with a one-pixel smoothed fringe, as does a pictured box
/// while its look keeps changing. Either way an opaque inside is a few large quads of its own.
class RoundedBox : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY radiusChanged)
    Q_PROPERTY(RoundedBoxBorder* border READ border CONSTANT)
    /// A QtQuick `Gradient`, vertical or horizontal; it is drawn in place of `color`.
    Q_PROPERTY(QObject* gradient READ gradient WRITE setGradient NOTIFY gradientChanged)

public:
    explicit RoundedBox(QQuickItem* parent = nullptr);

    RoundedBoxBorder* border() { return &border_; }
    QObject* gradient() const { return gradient_; }
    void setGradient(QObject* gradient);

signals:
    void colorChanged();
    void radiusChanged();
    void gradientChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    /// Watches the frames until the box's scale stops changing, then draws it again if it now stands at
    /// another density than it was drawn at. A box drawn while it grew in would otherwise stay blurred.
    void followScale();
    /// Follows the size of `window`'s content, which the whole stage scales with.
    void followWindow(QQuickWindow* window);

    QColor color_ = Qt::white;
    double radius_ = 0;
    RoundedBoxBorder border_;
    QPointer<QObject> gradient_;
    QMetaObject::Connection gradientUpdates_;
    double drawnDensity_ = 0;
    double lastSeenDensity_ = 0;
    QMetaObject::Connection scaleWatch_;
    QMetaObject::Connection windowResizes_[2];
};
