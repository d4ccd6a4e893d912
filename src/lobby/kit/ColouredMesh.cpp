/*
 * Gathers vertices and indices on the mesh, then copies them into a scene graph node in one step.
 * A node is made once and refilled by `show`, while the two helpers at the end turn screen density
 * into a chord count for round shapes.
 */
#include "lobby/kit/ColouredMesh.h"

#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>

namespace {

uchar channel(double value) {
    return static_cast<uchar>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
}

} // namespace

// Colours are stored premultiplied, as the vertex colour material expects: red at alpha 128
// becomes 128, 0, 0, 128. Indices are 16 bits wide, so a mesh has room for 65536 vertices.
quint16 ColouredMesh::add(QPointF point, QColor color) {
    const float alpha = color.alphaF();
    QSGGeometry::ColoredPoint2D vertex;
    vertex.set(static_cast<float>(point.x()), static_cast<float>(point.y()), channel(color.redF() * alpha),
               channel(color.greenF() * alpha), channel(color.blueF() * alpha), channel(alpha));
    vertices.push_back(vertex);
    return static_cast<quint16>(vertices.size() - 1);
}

QSGGeometryNode* colouredMeshNode() {
    auto* node = new QSGGeometryNode;
    node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                                      QSGGeometry::UnsignedShortType));
    node->geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    return node;
}

void show(QSGGeometryNode* node, const ColouredMesh& mesh, bool opaque) {
    QSGGeometry* geometry = node->geometry();
    geometry->allocate(static_cast<int>(mesh.vertices.size()), static_cast<int>(mesh.indices.size()));
    std::ranges::copy(mesh.vertices, geometry->vertexDataAsColoredPoint2D());
    std::ranges::copy(mesh.indices, geometry->indexDataAsUShort());
    node->material()->setFlag(QSGMaterial::Blending, !opaque);
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
}

int chordsFor(double angle, double radiusPixels) {
    // A chord over angle c strays r(1 - cos(c / 2)) from its arc, solved here for 0.35 pixels. At
    // radius 100, c is about 0.167, so a full circle takes 38 chords. The floor on the radius
    // keeps acos within its domain.
    const double chord = 2 * std::acos(1 - 0.35 / std::max(radiusPixels, 0.5));
    return std::clamp(static_cast<int>(std::ceil(std::abs(angle) / chord)), 1, 512);
}

double densityOf(const QQuickItem& item) {
    // Measures a mapped unit step along x, so the scales of ancestors count and rotation does not
    // matter.
    return QLineF(item.mapToScene({0, 0}), item.mapToScene({1, 0})).length() *
           (item.window() ? item.window()->effectiveDevicePixelRatio() : 1);
}
