#pragma once

#include <QColor>
#include <QPointF>
#include <QSGGeometry>

#include <vector>

class QQuickItem;
class QSGGeometryNode;

/// Collects coloured triangles in an item's own coordinates, for a node that draws them in one go.
class ColouredMesh {
public:
    quint16 add(QPointF point, QColor color);

    void triangle(quint16 a, quint16 b, quint16 c) { indices.insert(indices.end(), {a, b, c}); }
    void quad(quint16 a, quint16 b, quint16 c, quint16 d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }

    std::vector<QSGGeometry::ColoredPoint2D> vertices;
    std::vector<quint16> indices;
};

/// A node of coloured triangles, which merges with every other such node that it may be drawn with.
QSGGeometryNode* colouredMeshNode();

/// Puts `mesh` in a node made by `colouredMeshNode`. An opaque mesh goes to the renderer's opaque pass.
void show(QSGGeometryNode* node, const ColouredMesh& mesh, bool opaque);

/// Enough chords along `angle` (in radians) of a circle of `radiusPixels` that none strays more than a third
/// of a pixel from its arc; at least one.
int chordsFor(double angle, double radiusPixels);

/// Screen pixels per unit of `item`, as it stands now.
double densityOf(const QQuickItem& item);
