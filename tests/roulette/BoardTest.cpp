/*
 * Plays on the drawn board and wheel to check that what the player sees and touches agrees with
 * the rules. The first test taps and drags over the betting areas and reads the stakes back from
 * the table. The second compares the ball's resting place with the angles painted in the rotor
 * picture, and the third measures how opaque the chips on the board are.
 */
#include "platform/Sprite.h"
#include "rules/Roulette.h"
#include "tests/roulette/RouletteGuest.h"

#include <QFile>
#include <QRegularExpression>
#include <QtMath>

using namespace rules::roulette;

TEST(RouletteBoard, EveryPlayableAreaTakesAFingerThatIsOffItsCentre) {
    // Slow counts leave time for all the taps in one round.
    World world(1, {.tickMs = 4000});
    RouletteGuest guest(world);
    world.frameSeconds = 0.5;
    guest.untilNextBetting();
    // Betting is reached in coarse steps, then the tiny step keeps the many taps below from using
    // up the betting time.
    world.frameSeconds = 0.001;

    for (int area = 0; area < playableAreaCount; ++area) {
        const QPointF centre = guest.player.centreOf(QString("area%1").arg(area));
        for (const QPointF slip : {QPointF(-24, -24), QPointF(24, 24)})
            guest.player.tapAt(centre + slip);
        // Two taps of 50 each, so a tap that slips to a neighbouring area leaves 50 or less here.
        ASSERT_EQ(guest.table().stakes()[area], 100) << "area " << area;
        // The bet is emptied before the next area, otherwise the limit on covered places would
        // soon refuse the taps.
        guest.table().CancleBetBtnFunc();
    }

    // A finger may slide to its area, or off the board to place nothing.
    const QPointF on14 = guest.player.centreOf("area14"), on17 = guest.player.centreOf("area17");
    // Released halfway between 14 and 17, the finger lies on their split, and it is that area
    // which gets the chip, not the one first touched.
    guest.player.drag(on14, (on14 + on17) / 2);
    guest.player.drag(on14, {960, 260});
    EXPECT_EQ(guest.table().stakes()[area::split14and17], 50);
    EXPECT_EQ(guest.table().totalStake(), 50);
}

TEST(RouletteBoard, TheBallComesToRestInThePocketPaintedWithItsNumber) {
    QFile picture(":/assets/roulette/rotor.svg");
    ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
    std::map<int, double> paintedDegrees;
    const QRegularExpression pocket(R"(rotate\(([\d.]+)\).*>(\d+)</text>)");
    // A failed emplace means that a number is painted twice. Together with the size check below,
    // this leaves one pocket for each number.
    for (const auto& match : pocket.globalMatch(QString::fromUtf8(picture.readAll())))
        EXPECT_TRUE(paintedDegrees.emplace(match.captured(2).toInt(), match.captured(1).toDouble()).second);
    ASSERT_EQ(paintedDegrees.size(), numberCount);

    World world;
    RouletteGuest guest(world);
    // Blanks the server's roulette messages, so that no round of its own moves the wheel while the
    // test spins it.
    guest.player.network.tamperMessage = [](const QUrl&, QByteArray& text) {
        if (text.contains("rllt") || text.contains("Rllt"))
            text.clear();
    };
    world.frameSeconds = 0.5;
    for (const auto& [number, degrees] : paintedDegrees) {
        guest.table().wheel()->spinTo(number);
        world.run(4.25);
        QQuickItem* rotor = guest.player.find("rotor");
        QQuickItem* ball = guest.player.find("ball");
        ASSERT_TRUE(rotor && ball);
        // Measured in the rotor's own coordinates, so the angle at which the rotor itself stops
        // does not matter.
        const QPointF spot =
            ball->mapToItem(rotor, ball->boundingRect().center()) - rotor->boundingRect().center();
        // With y pointing down, atan2(x, -y) gives degrees clockwise from the top: a spot straight
        // to the right gives 90. The remainder takes the difference the short way round, so 359.8
        // against 0.1 counts as -0.3.
        EXPECT_NEAR(std::remainder(qRadiansToDegrees(std::atan2(spot.x(), -spot.y())) - degrees, 360), 0, 0.5)
            << number;
        EXPECT_NEAR(std::hypot(spot.x(), spot.y()) / rotor->width(), 0.27, 0.01) << "it has left the track";
    }
}

TEST(RouletteBoard, TheBotsChipsLetTheNumbersUnderThemShowThrough) {
    World world;
    world.frameSeconds = 0.1;
    RouletteGuest guest(world);
    guest.untilNextBetting();
    guest.tapArea(17);
    world.run(4);

    std::map<bool, int> lying;
    for (const QQuickItem* chip : guest.player.find("chipFlight")->childItems()) {
        if (!chip->isVisible())
            continue;
        const bool bot = chip->property("decoration").toBool();
        const QString name = chip->property("name").toString();
        const QImage picture = Sprite::fromArt(name, {54, 54}).image();
        int mostCover = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                mostCover = std::max(mostCover, qAlpha(picture.pixel(x, y)));
        // Works both ways: a bot's chip may nowhere exceed an alpha of 140, and the player's own
        // chip must exceed it somewhere.
        EXPECT_EQ(mostCover <= 140, bot) << name.toStdString() << " covers up to " << mostCover << " in 255";
        ++lying[bot];
    }
    EXPECT_GT(lying[true], 0);
    EXPECT_EQ(lying[false], 1) << "the player's own chip";
}
