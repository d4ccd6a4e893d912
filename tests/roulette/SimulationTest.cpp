/*
 * Checks the practice board, where chips are booked for three users and each number shows what it
 * would return to each of them. Some tests drive the panel directly, and one plays through the
 * visible controls while the server is stopped. Expected payouts come from the rules: a chip
 * returns 36 times its value divided by the numbers it covers.
 */
#include "tables/live/roulette/roulettemulti.h"
#include "tests/support/World.h"

#include <QQuickItem>

#include <numeric>

TEST(RouletteSimulation, AChipIsBookedOnEveryNumberItCoversForItsUserAlone) {
    World world;
    auto& simulation = world.addPlayer({.window = false}).panel<roulettemulti>("roulettePractice");
    simulation.book(0, 37, 10);
    simulation.book(0, 156, 5);
    simulation.book(1, 144, 1);
    simulation.book(2, 17, 25);
    // Users are numbered 0 to 2, so these two indices belong to nobody and their calls must leave
    // the payouts below unchanged.
    for (int nobody : {-1, 3})
        simulation.spawncoinUser(nobody);

    // Area 37 covers 1, 2, 3 and returns 12 x 10 on each. Area 156 covers 0, 1, 2, 3 and returns 9
    // x 5. So 0 gives 45, and 1 to 3 give 120 + 45.
    EXPECT_EQ(simulation.payoutsOf(0), (roulettemulti::Payouts{45, 165, 165, 165}));
    for (int number = 0; number < rules::roulette::numberCount; ++number) {
        EXPECT_EQ(simulation.payoutsOf(1)[number], rules::roulette::isRed(number) ? 2 : 0);
        EXPECT_EQ(simulation.payoutsOf(2)[number], number == 17 ? 900 : 0);
    }
}

TEST(RouletteSimulation, RunsWithoutTheServerAndStillHasAChipAfterClearing) {
    World world;
    Player& player = world.addPlayer();
    player.tap("practiceTile");
    world.stopServer();
    // Compared again before the server comes back, to show that practising sent no request.
    const auto requestsBefore = player.network.requestsTo("").size();
    player.tap("roulettePracticeTile");
    auto& simulation = player.panel<roulettemulti>("roulettePractice");
    int lastArea = -1, stakedByFirst = 0;
    // The areas are not chosen by the test, so it listens for where each chip goes and what user 0
    // has staked.
    QObject::connect(&simulation, &roulettemulti::coinPlaced, [&](int user, int area, int value) {
        lastArea = area;
        stakedByFirst += user == 0 ? value : 0;
    });

    // The remainder takes the users in turn, which gives each of them six chips.
    for (int chip = 0; chip < 18; ++chip)
        player.tap(QString("user%1/addChip").arg(chip % 3), 0.1);
    world.run(1);
    EXPECT_TRUE(player.sees("No coins at stake"));
    player.screenshot("roulette-simulation");
    const roulettemulti::Payouts payouts = simulation.payoutsOf(0);
    // Holds wherever the chips fell: one of value v on n numbers returns 36v / n on each of them,
    // so 36v in total.
    EXPECT_EQ(std::reduce(payouts.begin(), payouts.end()), 36 * stakedByFirst);

    player.tap("rebet");
    EXPECT_FALSE(player.find("coin"));
    // Clearing takes the coin off the board but keeps the booked payouts.
    for (int number = 0; number < rules::roulette::numberCount; ++number)
        EXPECT_EQ(player.text(QString("user0/pays%1").arg(number)), QString::number(payouts[number]));

    player.tap("user1/addChip", 1.1);
    // The signal has set lastArea to the area of the chip just added, and any number it covers
    // must now pay user 1.
    const int number = rules::roulette::numbersOf(lastArea).back();
    ASSERT_TRUE(player.find("coin"));
    EXPECT_LT(player.centreOf("coin").y(), player.centreOf("commentary").y()) << "it lies on the board";
    EXPECT_NE(player.text(QString("user1/pays%1").arg(number)), "0");
    EXPECT_EQ(player.network.requestsTo("").size(), requestsBefore);

    world.startServer();
    player.tap("leave", 1);
    EXPECT_TRUE(player.find("practiceTile"));
    EXPECT_EQ(player.text("balance"), "10000");
}

TEST(RouletteSimulation, SaysWhichBotPutWhatWhereAndWhatItReturns) {
    World world;
    auto& simulation = world.addPlayer({.window = false}).panel<roulettemulti>("roulettePractice");
    const QString invitation = simulation.commentary();
    EXPECT_EQ(simulation.chipArea(), -1);

    // User 1 has a name in the list. Index 3 lies beyond it, and its chip is announced as put by
    // "A bot".
    for (int user : {1, 3}) {
        simulation.spawncoinUser(user);
        const int area = simulation.chipArea();
        ASSERT_GE(area, 0);
        const QString name = user < roulettemulti::userCount
                                 ? simulation.users()[user].toMap()["name"].toString()
                                 : QString("A bot");
        EXPECT_TRUE(simulation.commentary().startsWith(name + " (bot) puts " +
                                                       QString::number(simulation.chipValue()) + " on "))
            << simulation.commentary().toStdString();
        EXPECT_TRUE(simulation.commentary().endsWith(
            QString(", which returns %1 times the chip.").arg(rules::roulette::grossMultiplier(area))));
    }
    // Clearing brings back the state from before the first chip: no area, and the text that was
    // read at the start.
    simulation.rebet();
    EXPECT_EQ(simulation.chipArea(), -1);
    EXPECT_EQ(simulation.commentary(), invitation);
}
