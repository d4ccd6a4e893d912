#include "lobby/kit/RoundedBox.h"
#include "tests/kit/Showcase.h"

#include <QSGGeometryNode>
#include <QSGTextureMaterial>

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
