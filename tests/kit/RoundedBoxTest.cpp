#include "lobby/kit/RoundedBox.h"
#include "lobby/kit/ArcRing.h"
#include "tests/kit/Showcase.h"

#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include <cmath>

namespace {

/// A box that remembers the side of the corner picture that it was last drawn with, which grows with the
/// density that it was drawn at.
class DrawnBox : public RoundedBox {
public:
    explicit DrawnBox(QQuickItem* parent) : RoundedBox(parent) {
        setSize({200, 80});
        setProperty("radius", 12);
        setProperty("color", QColor("#334455"));
    }

    int pictureSide = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override {
        QSGNode* node = RoundedBox::updatePaintNode(old, data);
        const auto* patches = static_cast<QSGGeometryNode*>(node->childAtIndex(2));
        if (const auto* material = static_cast<const QSGTextureMaterial*>(patches->material());
            material->texture())
            pictureSide = material->texture()->textureSize().width();
        return node;
    }
};

} // namespace

class RoundedBoxes : public Showcase {
protected:
    /// Runs the world, drawing every frame as a shown window would.
    void draw(double seconds) {
        for (double left = seconds; left > 0; left -= world.frameSeconds) {
            world.step();
            player.window().grabWindow();
        }
    }

    /// What a box at its natural size is drawn with, on a fresh box.
    int sideAtRest() {
        DrawnBox box(player.find("holder")->parentItem());
        draw(0.1);
        return box.pictureSide;
    }
};

TEST_F(RoundedBoxes, ABoxShrunkWhenFirstDrawnIsDrawnSharpOnceItStandsAtFullSize) {
    show("Item { id: holder; objectName: 'holder'; width: 400; height: 200 }"
         "NumberAnimation { id: grow; target: holder; property: 'scale'; to: 1; duration: 300 }");
    const int sharp = sideAtRest();
    ASSERT_GT(sharp, 0);

    struct Entrance {
        const char* name;
        const char* shrink;
        double restSeconds;
    };
    for (const Entrance& entrance : {Entrance{"pop-in", "0.75", 0}, Entrance{"grown later", "0", 2}}) {
        SCOPED_TRACE(entrance.name);
        eval(QString("holder.scale = %1").arg(entrance.shrink));
        DrawnBox box(player.find("holder"));
        draw(0.1);
        EXPECT_LT(box.pictureSide, sharp);
        draw(entrance.restSeconds);
        eval("grow.restart()");
        draw(0.5);
        EXPECT_EQ(box.pictureSide, sharp);
    }
}

TEST_F(RoundedBoxes, ABoxIsDrawnAgainAtTheDensityOfAResizedWindow) {
    show("Item { id: holder; objectName: 'holder'; width: 400; height: 200 }");
    DrawnBox box(player.find("holder"));
    draw(0.1);
    const int before = box.pictureSide;
    player.resize(player.window().size() * 2);
    draw(0.2);
    EXPECT_GT(box.pictureSide, before);
    EXPECT_EQ(box.pictureSide, sideAtRest());
}

namespace {

/// The area that a node's triangles cover, whether it draws triangles or a strip of them.
double coveredArea(const QSGGeometryNode& node) {
    const QSGGeometry& geometry = *node.geometry();
    const auto point = [&](int index) {
        const int vertex = geometry.indexDataAsUShort()[index];
        if (geometry.sizeOfVertex() == sizeof(QSGGeometry::TexturedPoint2D)) {
            const auto& textured = geometry.vertexDataAsTexturedPoint2D()[vertex];
            return QPointF(textured.x, textured.y);
        }
        const auto& coloured = geometry.vertexDataAsColoredPoint2D()[vertex];
        return QPointF(coloured.x, coloured.y);
    };
    const bool strip = geometry.drawingMode() == QSGGeometry::DrawTriangleStrip;
    double area = 0;
    for (int first = 0; first + 2 < geometry.indexCount(); first += strip ? 1 : 3) {
        const QPointF a = point(first), b = point(first + 1), c = point(first + 2);
        area += std::abs((b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y())) / 2;
    }
    return area;
}

/// A box that keeps the area covered by its inside and by its rim's patches when it was last drawn.
class MeasuredBox : public RoundedBox {
public:
    explicit MeasuredBox(QQuickItem* parent) : RoundedBox(parent) { setSize({200, 80}); }

    double inside = 0;
    double patches = 0;
    int patchVertices = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override {
        QSGNode* node = RoundedBox::updatePaintNode(old, data);
        inside = coveredArea(*static_cast<QSGGeometryNode*>(node->childAtIndex(0)));
        const auto& patchNode = *static_cast<QSGGeometryNode*>(node->childAtIndex(2));
        patches = coveredArea(patchNode);
        patchVertices = patchNode.geometry()->vertexCount();
        return node;
    }
};

} // namespace

TEST_F(RoundedBoxes, ARimIsOneStripAndOnlyAnOpaqueInsideIsDrawnApart) {
    show("Item { id: holder; objectName: 'holder'; width: 400; height: 200 }");
    MeasuredBox box(player.find("holder"));
    box.setProperty("radius", 12);
    box.border()->setProperty("width", 3);
    box.border()->setProperty("color", QColor("#ffd75e"));

    struct Fill {
        const char* color;
        bool middleInPicture;
        bool insideApart;
    };
    for (const Fill& fill : {Fill{"#ff204030", false, true}, Fill{"#80204030", true, false},
                             Fill{"transparent", false, false}}) {
        SCOPED_TRACE(fill.color);
        box.setProperty("color", QColor(fill.color));
        draw(0.1);
        // The patches meet the box's edges; the middle is what is left inside the corners' squares.
        const double total = 200 * 80;
        ASSERT_GT(box.patches, 0);
        ASSERT_LT(box.patches, total + 1e-6);
        const double middle = total - box.patches;
        if (fill.middleInPicture)
            EXPECT_NEAR(box.patches, total, 1e-6);
        else
            EXPECT_GT(middle, total / 2);
        EXPECT_NEAR(box.inside, fill.insideApart ? middle : 0, 1e-6);
    }
}

TEST_F(RoundedBoxes, ABoxIsPicturedOnlyOnceItsLookHolds) {
    show("Item { id: holder; objectName: 'holder'; width: 400; height: 200 }");
    struct Shape {
        const char* name;
        double side;
        bool picturedAtOnce;
    };
    for (const Shape& shape : {Shape{"small", 40, true}, Shape{"large", 128, false}}) {
        SCOPED_TRACE(shape.name);
        MeasuredBox box(player.find("holder"));
        box.setSize({shape.side, shape.side});
        box.setProperty("radius", shape.side / 2);
        box.border()->setProperty("width", 4);
        draw(world.frameSeconds);
        EXPECT_EQ(box.patches > 0, shape.picturedAtOnce);

        // A ripple's colour changes in every frame; painting its picture each time would cost more than a
        // mesh.
        for (int frame = 0; frame < 6; ++frame) {
            box.border()->setProperty("color", QColor::fromHsv(frame * 40, 200, 230));
            draw(world.frameSeconds);
            EXPECT_EQ(box.patches, 0) << frame;
            EXPECT_GT(box.inside, 0) << frame;
        }
        draw(0.1);
        EXPECT_GT(box.patches, 0);
        EXPECT_NEAR(box.inside, 0, 1e-6) << "the corners cover the whole circle";
    }
}

TEST_F(RoundedBoxes, ABoxIsDrawnInAsFewPatchesAsItsShapeNeeds) {
    show("Item { id: holder; objectName: 'holder'; width: 400; height: 200 }"
         "Gradient { id: shade; GradientStop { position: 0; color: '#1d6b4f' } "
         "GradientStop { position: 1; color: '#0b3d2c' } }");
    struct Shape {
        const char* name;
        QSizeF size;
        double radius;
        bool shaded;
        // Four for one patch; none when the box is built as a mesh.
        int patchVertices;
    };
    for (const Shape& shape :
         {Shape{"dot", {22, 22}, 11, false, 4}, Shape{"pill", {120, 40}, 20, false, 8},
          Shape{"card", {140, 196}, 12, false, 16}, Shape{"shaded button", {96, 96}, 48, true, 4},
          Shape{"shaded plate", {800, 400}, 60, true, 0}}) {
        SCOPED_TRACE(shape.name);
        MeasuredBox box(player.find("holder"));
        box.setSize(shape.size);
        box.setProperty("radius", shape.radius);
        box.border()->setProperty("width", 2);
        if (shape.shaded)
            box.setGradient(eval("shade").value<QObject*>());
        draw(0.1);
        EXPECT_EQ(box.patchVertices, shape.patchVertices);
        // Whichever way it is drawn, it covers the box once.
        const double total = shape.size.width() * shape.size.height();
        if (shape.patchVertices > 0)
            EXPECT_NEAR(box.patches + box.inside, total, 1e-6);
        else
            EXPECT_GT(box.inside, 0.95 * total);
    }
}

namespace {

/// A ring that keeps where its fully coloured points were last drawn, as angles clockwise from the top
/// and distances from its centre.
class MeasuredRing : public ArcRing {
public:
    explicit MeasuredRing(QQuickItem* parent) : ArcRing(parent) {
        setSize({142, 142});
        setProperty("thickness", 9);
        setProperty("radius", 65);
        setProperty("startAngle", -90);
        setProperty("color", QColor("#3ddc84"));
    }

    std::vector<std::pair<double, double>> solid;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override {
        QSGNode* node = ArcRing::updatePaintNode(old, data);
        const QSGGeometry& geometry = *static_cast<QSGGeometryNode*>(node)->geometry();
        solid.clear();
        for (int i = 0; i < geometry.vertexCount(); ++i) {
            const auto& vertex = geometry.vertexDataAsColoredPoint2D()[i];
            if (vertex.a == 255) {
                const double x = vertex.x - 71, y = vertex.y - 71;
                solid.emplace_back(std::fmod(std::atan2(x, -y) * 180 / M_PI + 360, 360), std::hypot(x, y));
            }
        }
        return node;
    }
};

} // namespace

TEST_F(RoundedBoxes, ATurnRingRunsAnticlockwiseFromTheTopWithinItsStroke) {
    show("Item { id: holder; objectName: 'holder'; width: 400; height: 200 }");
    MeasuredRing ring(player.find("holder"));

    // Clockwise from the top, a stretch that the stroke leaves clear.
    struct Sweep {
        double degrees;
        double clearFrom, clearTo;
    };
    const auto apart = [](double a, double b) { return std::abs(std::remainder(a - b, 360.0)); };
    for (const Sweep& sweep : {Sweep{-90, 5, 265}, Sweep{-270, 5, 85}}) {
        SCOPED_TRACE(sweep.degrees);
        ring.setProperty("sweepAngle", sweep.degrees);
        draw(0.1);
        ASSERT_FALSE(ring.solid.empty());
        bool reachesTop = false, reachesEnd = false;
        for (const auto& [angle, distance] : ring.solid) {
            // The round ends stick out by half the stroke, which is under 4 degrees at this radius.
            EXPECT_FALSE(angle > sweep.clearFrom && angle < sweep.clearTo) << angle;
            EXPECT_LE(distance, 65 + 4.5 + 1e-6);
            reachesTop |= apart(angle, 0) < 1;
            reachesEnd |= apart(angle, 360 + sweep.degrees) < 1;
        }
        EXPECT_TRUE(reachesTop);
        EXPECT_TRUE(reachesEnd);
    }

    ring.setProperty("sweepAngle", 0);
    draw(0.1);
    EXPECT_TRUE(ring.solid.empty());
}

TEST_F(RoundedBoxes, APropertyMayBeBoundToAnotherOfTheSameItem) {
    // Any warning, such as a binding loop, fails the test.
    show(
        "property int thick: 1\n"
        "RoundedBox { id: box; width: 100; height: 40; radius: 8\n"
        "    border { width: thick; color: border.width > 1 ? 'gold' : 'grey' } }\n"
        "ArcRing { id: ring; width: 92; height: 92; thickness: thick * 3; radius: (width - thickness) / 2 }");
    eval("thick = 3");
    draw(0.1);
    EXPECT_EQ(eval("box.border.color").value<QColor>(), QColor("gold"));
    EXPECT_DOUBLE_EQ(number("ring.radius"), 41.5);
}
