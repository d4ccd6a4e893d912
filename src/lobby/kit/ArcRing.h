#pragma once

#include <QColor>
#include <QQuickItem>

/// A stroke along an arc of a circle centred in the item, with round ends and one smoothed pixel at its
/// rims: a time that runs down. It is drawn as plain coloured triangles, which are cheap to make again each
/// frame and are drawn along with the boxes around it.
class ArcRing : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color MEMBER color_ NOTIFY colorChanged)
    /// Of the middle of the stroke.
    Q_PROPERTY(double radius MEMBER radius_ NOTIFY radiusChanged)
    Q_PROPERTY(double thickness MEMBER thickness_ NOTIFY thicknessChanged)
    /// In degrees, clockwise from three o'clock.
    Q_PROPERTY(double startAngle MEMBER startAngle_ NOTIFY startAngleChanged)
    /// In degrees; a negative sweep runs anticlockwise.
    Q_PROPERTY(double sweepAngle MEMBER sweepAngle_ NOTIFY sweepAngleChanged)

public:
    explicit ArcRing(QQuickItem* parent = nullptr);

signals:
    // One for each property, so that a binding on one of them may read another.
    void colorChanged();
    void radiusChanged();
    void thicknessChanged();
    void startAngleChanged();
    void sweepAngleChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    QColor color_ = Qt::white;
    double radius_ = 0;
    double thickness_ = 1;
    double startAngle_ = 0;
    double sweepAngle_ = 0;
};
