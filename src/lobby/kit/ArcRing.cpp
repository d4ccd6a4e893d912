/*
 * Builds an arc stroke with round ends as a triangle mesh, from scratch on each paint. A property
 * change only schedules a repaint; updatePaintNode then walks the sweep in chords, adds a spoke of
 * four vertices at each step and joins it to the one before. The first and last spokes are kept,
 * since the caps grow out of their vertices. Positions are in the item's units, while the chord
 * count and the fringe follow from its density on screen.
 */
#include "lobby/kit/ArcRing.h"

#include "lobby/kit/ColouredMesh.h"

#include <QSGGeometryNode>

#include <array>
#include <cmath>
#include <tuple>

namespace {

// An item's y axis points down, so a growing angle turns clockwise: 0 gives (1, 0), three o'clock,
// and a quarter turn gives (0, 1), six o'clock.
QPointF towards(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

ArcRing::ArcRing(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    for (auto changed : {&ArcRing::colorChanged, &ArcRing::radiusChanged, &ArcRing::thicknessChanged,
                         &ArcRing::startAngleChanged, &ArcRing::sweepAngleChanged})
        connect(this, changed, this, &QQuickItem::update);
}

QSGNode* ArcRing::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = old ? static_cast<QSGGeometryNode*>(old) : colouredMeshNode();
    ColouredMesh mesh;
    const double sweep = sweepAngle_ * M_PI / 180;
    const double half = std::max(thickness_, 0.0) / 2;
    // The floor keeps the division below finite when the item is scaled to nothing.
    const double pixelsPerUnit = std::max(densityOf(*this), 0.05);
    // When there is nothing to stroke the mesh stays empty, and the node is still returned,
    // drawing nothing.
    if (std::abs(sweep) > 1e-6 && half > 0 && radius_ > 0) {
        const double fringe = 1 / pixelsPerUnit;
        // Rims at these distances from the middle of the stroke, from the outside in: clear, solid,
        // solid, clear. A stroke thinner than a pixel keeps a pixel's fringe either side of its middle.
        const double inside = std::max(half - fringe / 2, 0.0);
        // At one pixel per unit, a thickness of 4 gives 2.5, 1.5, -1.5 and -2.5; a thickness of
        // 0.5 gives 0.75, 0, 0 and -0.75.
        const double rims[] = {half + fringe / 2, inside, -inside, -half - fringe / 2};
        const QColor clear(Qt::transparent);
        const QColor solid = color_;
        const QColor rimColours[] = {clear, solid, solid, clear};
        const QPointF centre(width() / 2, height() / 2);
        const double start = startAngle_ * M_PI / 180;
        const double forward = sweep > 0 ? 1 : -1;

        // Counted for the stroke's outer edge, where a chord strays furthest from its arc.
        const int steps = chordsFor(sweep, (radius_ + half) * pixelsPerUnit);
        std::vector<std::array<quint16, 4>> spokes;
        for (int step = 0; step <= steps; ++step) {
            const QPointF out = towards(start + sweep * step / steps);
            std::array<quint16, 4> spoke{};
            for (int rim = 0; rim < 4; ++rim)
                spoke[rim] = mesh.add(centre + out * (radius_ + rims[rim]), rimColours[rim]);
            if (!spokes.empty())
                for (int rim = 0; rim < 3; ++rim)
                    mesh.quad(spokes.back()[rim], spoke[rim], spoke[rim + 1], spokes.back()[rim + 1]);
            spokes.push_back(spoke);
        }

        // A half disc past each end, from the outer rim round to the inner one.
        const int capSteps = chordsFor(M_PI, half * pixelsPerUnit);
        // Each cap bulges away from the stroke: against the sweep at the start, with it at the
        // end. For a clockwise sweep from 0 degrees, the start has `out` (1, 0) and `along` (0,
        // -1), which is up, behind the stroke.
        for (const auto& [angle, away, spoke] : {std::tuple{start, -forward, spokes.front()},
                                                 std::tuple{start + sweep, forward, spokes.back()}}) {
            const QPointF out = towards(angle);
            const QPointF along = away * QPointF(-out.y(), out.x());
            const QPointF end = centre + out * radius_;
            const quint16 middle = mesh.add(end, solid);
            quint16 lastSolid = spoke[1];
            quint16 lastClear = spoke[0];
            // Both ends of the half disc are vertices of the spoke, so only the points between are
            // added. With one step there are none, and the closing pieces below make the whole
            // cap.
            for (int step = 1; step < capSteps; ++step) {
                const double turn = M_PI * step / capSteps;
                const QPointF direction = out * std::cos(turn) + along * std::sin(turn);
                const quint16 solidPoint = mesh.add(end + direction * inside, solid);
                const quint16 clearPoint = mesh.add(end + direction * (half + fringe / 2), clear);
                mesh.triangle(middle, lastSolid, solidPoint);
                mesh.quad(lastClear, lastSolid, solidPoint, clearPoint);
                lastSolid = solidPoint;
                lastClear = clearPoint;
            }
            // The half disc ends on the stroke's inner rim.
            mesh.triangle(middle, lastSolid, spoke[2]);
            mesh.quad(lastClear, lastSolid, spoke[2], spoke[3]);
        }
    }
    // Blended, because the outer rims fade to clear.
    show(node, mesh, false);
    return node;
}
