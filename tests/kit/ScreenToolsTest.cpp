/*
 * Drives a player's lobby with pointer events and taps, or lays a piece of QML over it, then lets
 * the world run and inspects what came of it: the items present, their scale and paint order, a
 * saved picture or the log.
 */
#include "tests/kit/Showcase.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Stacking.h"

class ScreenTools : public Showcase {
protected:
    void pointer(QEvent::Type type, QPointF point) {
        // Qt reports a move with no button of its own but the left one still held, and a release
        // with the left button but none held any more.
        QMouseEvent event(type, point, point, point,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&player.window(), &event);
        world.run(0.1);
    }
};

TEST_F(ScreenTools, OnlyATouchOnEmptySpaceSparklesAndItStaysWhereItBegan) {
    const QPointF empty(12, 500);
    const QPointF button = player.centreOf("settingsButton");
    pointer(QEvent::MouseButtonPress, empty);
    pointer(QEvent::MouseMove, button);
    ASSERT_TRUE(player.find("touchEffect"));
    EXPECT_EQ(player.centreOf("touchEffect"), empty);
    pointer(QEvent::MouseButtonRelease, button);
    EXPECT_FALSE(player.find("touchEffect"));

    pointer(QEvent::MouseButtonPress, button);
    // Leaving the button and coming back before the release still counts as a click, so the panel
    // opens below.
    pointer(QEvent::MouseMove, empty);
    EXPECT_FALSE(player.find("touchEffect"));
    pointer(QEvent::MouseMove, button);
    pointer(QEvent::MouseButtonRelease, button);
    EXPECT_TRUE(player.isShown("SettingsPanel"));
}

TEST_F(ScreenTools, ACaptureSavesOnlyWhatIsOnTheScreen) {
    show(R"(
        Rectangle { id: art; x: 1820; y: 400; width: 200; height: 50; color: "red" }
        ScreenCapture { anchors.fill: art; device: app.device }
        ScreenCapture { x: 2000; width: 50; height: 50; device: app.device; fileName: "outside.png" })");
    world.run(0.1);
    const QImage saved(player.device.dataFolder() + "/UI_Screenshot.png");
    // The red box spans x 1820 to 2020 on a stage 1920 wide, so only its left 100 are saved.
    ASSERT_EQ(saved.size(), QSize(100, 50));
    EXPECT_EQ(saved.pixelColor(0, 0), Qt::red);
    EXPECT_EQ(saved.pixelColor(99, 49), Qt::red);
    // The capture at x 2000 lies wholly outside, so it must not add a second line.
    EXPECT_EQ(CapturedLog::count("Saved transparent UI as PNG to: "), 1);
}

TEST_F(ScreenTools, TheDragonAndTheTigerPulseOnTheirTile) {
    const QQuickItem* tiger = player.find("dragontigerTile/Tiger");
    ASSERT_TRUE(tiger);
    EXPECT_TRUE(world.runUntil([tiger] { return tiger->scale() > 1.099; }, 3));
    world.run(1.6);
    EXPECT_NEAR(tiger->scale(), 1, 0.005);
}

TEST_F(ScreenTools, APopUpsScrimDimsTheStarsThatTwinkleOverTheLobby) {
    player.tap("settingsButton", 1.5);
    ASSERT_TRUE(player.isShown("SettingsPanel"));
    QStringList order;
    stacking::inPaintOrder(player.window().contentItem(), [&order](const QQuickItem* item) {
        if (item->objectName() == "star" || item->objectName() == "scrim")
            order << item->objectName();
    });
    ASSERT_TRUE(order.contains("star"));
    // With the last star next to last and a scrim at the end, every star is painted before that
    // scrim and so lies under it.
    EXPECT_EQ(order.lastIndexOf("star"), order.size() - 2) << "stars are drawn after the scrim";
    EXPECT_EQ(order.back(), "scrim");
}
