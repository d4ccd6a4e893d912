/*
 * Tosses chips through script, lets the world run, and checks by picture name, count and place
 * what the flight layer has done with them. A second fixture replaces the layer with one that
 * records the vertices it hands to the scene graph, so that places and paint order can be checked
 * without comparing pixels. In both, an eval changes the scene and a run or a draw must follow
 * before the results of that change can be read.
 */
#include "lobby/kit/ChipLayer.h"
#include "tests/kit/Showcase.h"

#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include <cmath>

class ChipFlight : public Showcase {
protected:
    void SetUp() override {
        // The functions become methods of the root item, which is how eval can call them by name.
        // In toss, whatever `order` holds replaces the defaults, so `stay: false` there beats
        // `stay: true` here. The filters are needed because a chip out of use remains a child of
        // the flight.
        show(R"(
            ChipFlight { id: flight; anchors.fill: parent; pooledAmount: 4 }
            function toss(count, order) {
                for (let i = 0; i < count; ++i)
                    flight.launch(Object.assign({ from: Qt.point(0, 0), to: Qt.point(500, 300), ms: 200, stay: true }, order))
            }
            function flying() {
                return Array.from(flight.children).filter(chip => chip.flying).length
            }
            function showing(art) {
                return Array.from(flight.children).filter(chip => chip.visible && chip.name === "chips/" + art)
            })");
    }
};

TEST_F(ChipFlight, AChipWaitsOutItsDelayAndLandsOnItsPoint) {
    eval("toss(1, { value: 100, delayMs: 500 }); toss(1, { value: 10, stay: false })");
    world.run(0.1);
    EXPECT_EQ(number("showing(100).length"), 0);
    EXPECT_EQ(number("showing(10).length"), 1);
    // After this run 0.9 s have passed, more than the 0.5 s of delay and 0.2 s of flight. The chip
    // tossed with `stay: false` has landed and no longer counts, which leaves one.
    world.run(0.8);
    EXPECT_EQ(number("flight.count"), 1);
    EXPECT_EQ(eval("flight.centreOf(showing(100)[0])").toPointF(), QPointF(500, 300));
}

TEST_F(ChipFlight, AReusedChipIsOfTheKindAskedFor) {
    // Each art is pasted into the script as an argument, so a word needs its own quotes and a
    // number does not. A value between two chips takes a lower picture, as 499 takes 100, and a
    // decoration takes the bot's picture whatever its value.
    const std::pair<QString, QString> cases[] = {{"value: 500, decoration: true", "'bot'"},
                                                 {"value: 500", "500"},
                                                 {"value: 499", "100"},
                                                 {"value: 9", "0"},
                                                 {"value: 25000", "5000"}};
    for (const auto& [order, art] : cases) {
        eval("flight.clear(); toss(6, {" + order + "})");
        world.run(0.3);
        EXPECT_EQ(number("showing(" + art + ").length"), 6) << order.toStdString();
    }
    // Six is two more than `pooledAmount`, so the pool grows when it runs short. It is no more
    // than six after five rounds, because clear leaves the chips to be used again.
    EXPECT_EQ(number("flight.children.length"), 6);
}

TEST_F(ChipFlight, SweepsAndRemovalsTakeOnlyTheirOwnChips) {
    eval("toss(4, { tag: 'a/me', value: 10 }); toss(4, { tag: 'a/you', value: 50 });"
         "toss(2, { tag: 'b', value: 100 }); toss(1, { tag: 'b', value: 500 })");
    world.run(0.3);
    // Of the three chips tagged b, the one removed is the 500, which was tossed last. The tag `a/`
    // reaches both `a/me` and `a/you`.
    eval("flight.remove('b', 1); flight.sweep('a/', Qt.point(0, 0), 300, 0.5)");
    EXPECT_EQ(number("showing(500).length"), 0);
    eval("flight.sweep('a/', Qt.point(900, 0), 2000, 0.5)");
    world.run(0.5);
    // Ten chips were left after the removal, and the 300 ms sweep has since taken half of the
    // eight under `a/`: 10 - 4 = 6. Chips on their way in the 2000 ms sweep still count.
    EXPECT_EQ(number("flight.count"), 6) << "a chip that is leaving is not swept again";
    world.run(2);
    EXPECT_EQ(number("showing(10).length"), 2);
    EXPECT_EQ(number("showing(100).length"), 2);
}

TEST_F(ChipFlight, AtTheLimitBotsChipsGiveWayFirst) {
    eval("toss(10, { value: 1000 }); toss(900, { decoration: true })");
    world.run(0.3);
    // 910 chips were asked for, 160 more than the layer keeps. All ten of value 1000 still show,
    // so the room was made among the decorations.
    EXPECT_EQ(number("flight.children.length"), 750);
    EXPECT_EQ(number("showing(1000).length"), 10);
    eval("flight.sweep('', Qt.point(0, 0), 200)");
    world.run(0.3);
    EXPECT_EQ(number("flight.count"), 0);
}

TEST_F(ChipFlight, ASweptChipTakesOffOnlyWhenItsTurnComes) {
    eval("toss(40, { tag: 'a' })");
    world.run(0.5);
    eval("flight.sweep('a', Qt.point(0, 0), 1000)");
    // One chip leaves at once and the others wait for their turns, so the number in flight climbs:
    // 0.15 s later it has to lie between 11 and 29.
    EXPECT_EQ(number("flying()"), 1);
    world.run(0.15);
    EXPECT_GT(number("flying()"), 10);
    EXPECT_LT(number("flying()"), 30);

    // Those taken away before their turn stay away, even once the pool hands them out again.
    eval("flight.clear(); toss(40, { tag: 'b', to: Qt.point(100, 100) })");
    // This runs past the 1000 ms of the interrupted sweep, so a take-off left over from it would
    // by now have carried a chip away from x 100.
    world.run(1.5);
    EXPECT_EQ(number("flight.count"), 40);
    EXPECT_EQ(number("Array.from(flight.children).filter(chip => chip.visible && flight.centreOf(chip).x === "
                     "100).length"),
              40);
}

TEST_F(ChipFlight, AChipEasesOutOnItsWayAndOneThatLingersHidesAfterwards) {
    eval("toss(1, { value: 10, ms: 1000, lingerMs: 300 })");
    world.run(0.5);
    // Half the time has gone and seven eighths of the way, as a cubic eases out; it has fully grown.
    const QPointF halfway = eval("flight.centreOf(showing(10)[0])").toPointF();
    // With half the time gone, 1 - 0.5 cubed gives 0.875, so the point is (437.5, 262.5). There x
    // changes by 375 a second and y by 225, so both tolerances allow about 27 ms either way.
    EXPECT_NEAR(halfway.x(), 500 * 0.875, 10);
    EXPECT_NEAR(halfway.y(), 300 * 0.875, 6);
    EXPECT_EQ(number("showing(10)[0].scale"), 1);

    // Swept while still landing, it leaves from where it was.
    eval("flight.sweep('', Qt.point(0, 0), 1000)");
    world.run(0.1);
    const QPointF leaving =
        eval("flight.centreOf(Array.from(flight.children).find(chip => chip.flying))").toPointF();
    EXPECT_LT(leaving.x(), halfway.x());
    EXPECT_GT(leaving.x(), halfway.x() * 0.5);
    world.run(1);
    EXPECT_EQ(number("flight.count"), 0);

    eval("toss(1, { value: 10, ms: 200, lingerMs: 300 })");
    // The chip lands at 0.2 s and lingers until 0.5 s, so it is looked at once in between, at 0.3
    // s, and once afterwards, at 0.6 s.
    world.run(0.3);
    EXPECT_EQ(number("showing(10).length"), 1);
    world.run(0.3);
    EXPECT_EQ(number("showing(10).length"), 0) << "it hides once it has lingered";
    EXPECT_EQ(number("flight.count"), 1) << "and stays on the table, to show again when swept";
}

namespace {

/// A layer that keeps the corners of the quads that it last drew, in order, and the picture of each one.
class MeasuredLayer : public ChipLayer {
public:
    using ChipLayer::ChipLayer;

    std::vector<QPointF> corners;
    std::vector<std::pair<const QSGTexture*, QPointF>> pictures;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override {
        // The base class has to build its nodes before they can be read. The casts below are
        // unchecked: they rely on every child being a geometry node with a texture material and
        // textured points, so a change to that tree must be matched here.
        QSGNode* node = ChipLayer::updatePaintNode(old, data);
        corners.clear();
        pictures.clear();
        // Siblings are painted in this order, so the place in `corners` tells the paint order: the
        // chip painted nth, counting from 0, has the four entries from 4n.
        for (QSGNode* run = node->firstChild(); run; run = run->nextSibling()) {
            const auto& drawn = *static_cast<QSGGeometryNode*>(run);
            const QSGTexture* texture = static_cast<const QSGTextureMaterial*>(drawn.material())->texture();
            for (int i = 0; i < drawn.geometry()->vertexCount(); ++i) {
                const auto& vertex = drawn.geometry()->vertexDataAsTexturedPoint2D()[i];
                corners.emplace_back(vertex.x, vertex.y);
                // Pictures may share a texture, as parts of an atlas.
                pictures.emplace_back(texture, QPointF(vertex.tx, vertex.ty));
            }
        }
        return node;
    }
};

} // namespace

class ChipLayers : public Showcase {
protected:
    void SetUp() override {
        // SetUp runs for every test but the type is registered once, thanks to the static. It has
        // to happen before show, whose QML names the type.
        [[maybe_unused]] static const int type =
            qmlRegisterType<MeasuredLayer>("Cardroom.Native", 1, 0, "MeasuredChipLayer");
        show(R"(
            MeasuredChipLayer {
                objectName: "layer"
                anchors.fill: parent
                Item { id: upper; property string name: "chips/10"; z: 2; width: 50; height: 50 }
                Item { id: lower; property string name: "chips/50"; z: 1; x: 100; width: 50; height: 50; rotation: 90; scale: 0.5 }
                Item { id: hidden; property string name: "chips/100"; width: 50; height: 50; visible: false }
            })");
        layer = static_cast<MeasuredLayer*>(player.find("layer"));
    }

    void draw() {
        world.step();
        world.step();
        // Grabbing renders the window, which is when a changed layer gets its updatePaintNode
        // call, so a test must draw before it reads `corners`.
        player.window().grabWindow();
    }

    MeasuredLayer* layer = nullptr;
};

TEST_F(ChipLayers, DrawsEachShowingChipAtItsPlaceInPaintOrderFromItsOwnPicture) {
    draw();
    ASSERT_EQ(layer->corners.size(), 8u) << "a hidden chip is not drawn";
    // The lower chip first, turned a quarter about its centre and at half its size.
    const std::vector<QPointF> lower(layer->corners.begin(), layer->corners.begin() + 4);
    // The chip is 50 wide at x 100, so its centre is (125, 25), and at half scale its edges lie
    // 12.5 from that.
    for (const QPointF& corner : lower) {
        EXPECT_NEAR(std::abs(corner.x() - 125), 12.5, 1e-3);
        EXPECT_NEAR(std::abs(corner.y() - 25), 12.5, 1e-3);
    }
    EXPECT_NEAR(lower[0].x(), 137.5, 1e-3) << "its top left corner has turned to the top right";
    EXPECT_EQ(layer->corners[4], QPointF(0, 0));
    EXPECT_EQ(layer->corners[6], QPointF(50, 50));

    const auto tenPicture = layer->pictures[4];
    eval("upper.name = 'chips/500'; hidden.visible = true");
    draw();
    ASSERT_EQ(layer->corners.size(), 12u);
    // The chip at z 0 now comes first, which moves the renamed one from entries 4 to 7 on to 8 to
    // 11; hence 8 is compared with the former 4.
    EXPECT_NE(layer->pictures[8], tenPicture) << "a renamed chip is drawn from its new picture";
    EXPECT_EQ(layer->corners[0], QPointF(0, 0)) << "the chip that shows again lies lowest, at z 0";
}
