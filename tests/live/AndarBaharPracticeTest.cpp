/*
 * Plays the Andar Bahar practice table with the server stopped, once by taps in a window and then
 * through its controller without one. The rounds run on the table's own timings, so the tests
 * follow them by its alert text and the world's clock. They check the phases, the side that is
 * paid, that the player's coins stay out of it, and that leaving silences the table.
 */
#include "lobby/sound/SoundManager.h"
#include "tables/live/andarbahar/ABController.h"
#include "tests/live/LiveFixture.h"

#include <QQuickItem>

namespace {

// The panel has to be pushed before its controller is used, as no tap on a tile opens it here.
ABController& openPractice(Player& player) {
    player.scene().ui.PushPanel(&player.panel("andarBaharPractice"));
    return player.panel<ABController>("andarBaharPractice");
}

} // namespace

TEST(AndarBaharPractice, IsPlayedByTapsWithoutAServer) {
    World world;
    world.frameSeconds = 0.05;
    Player& player = world.addPlayer();
    world.stopServer();
    player.tap("practiceTile");
    player.screenshot("practice");
    player.tap("andarBaharPracticeTile");
    EXPECT_TRUE(player.sees("No coins at stake"));
    player.tap("chip100");
    world.run(5);
    player.tap("andar");
    EXPECT_EQ(player.text("seat0/seatCaption"), "$0") << "the chip was chosen too early";

    // One chip of 100 on Andar and two of 25 on Bahar make the $150 of the caption.
    for (const char* control : {"chip100", "andar", "chip25", "bahar", "bahar"})
        player.tap(control);
    EXPECT_EQ(player.text("seat0/seatCaption"), "$150");
    ASSERT_TRUE(world.runUntil([&] { return player.sees("Tolvin"); }, 400));
    player.screenshot("andarbahar-practice");
    world.run(1.1);
    EXPECT_EQ(player.find("chipFlight")->property("count"), 0);
    EXPECT_FALSE(player.find("andar/stake"));
    EXPECT_EQ(player.text("balance"), "10000");
}

TEST(AndarBaharPractice, KeepsItsTimingsAndPaysTheSideOfTheMatch) {
    World world;
    Player& player = world.addPlayer({.window = false});
    world.stopServer();
    ABController& table = openPractice(player);
    // Returns the seconds of world time until the alert begins with the text, so successive calls
    // measure successive phases.
    const auto secondsUntil = [&](const QString& text) {
        const double start = world.clock.nowSeconds();
        EXPECT_TRUE(world.runUntil([&] { return table.alertText().startsWith(text); }, 600));
        return world.clock.nowSeconds() - start;
    };
    int dealt = 0;
    // Cards other than the joker must land on places 0, 1, 0 and so on, starting with Andar. The
    // count of them is used below to tell the winner.
    QObject::connect(table.cards(), &AndarBaharCards::flew, [&](int place) {
        if (place != AndarBaharCards::jokerPlace) {
            EXPECT_EQ(place, dealt++ % 2);
        }
    });

    for (int round = 0; round < 6; ++round) {
        dealt = 0;
        EXPECT_NEAR(secondsUntil("Please Start Bet."), round == 0 ? 5 : 6, 0.1);
        table.SetCoin(4);
        table.OnBetAndar();
        EXPECT_NEAR(secondsUntil("Please Stop Bet."), 17, 0.3);
        // Chips laid in the two seconds after this alert still count: the round is lost when Andar
        // wins, so Bahar must carry the larger stake.
        table.SetCoin(5);
        table.OnBetBahar();
        table.OnBetBahar();
        EXPECT_NEAR(secondsUntil("Please wait"), 2, 0.1);
        table.OnBetAndar();
        const double dealSeconds = secondsUntil("Tolvin");
        // Three cards, for example, take 2 + 2.5 * 3 = 9.5 s, give or take 0.25 s.
        EXPECT_NEAR(dealSeconds, 2 + 2.5 * dealt, 0.05 * dealt + 0.1);
        EXPECT_EQ(table.alertText(), dealt % 2 == 1 ? "Tolvin lost \n100" : "Tolvin won \n100");
        const QStringList faces = table.cards()->faces();
        // The last card lies at place (dealt - 1) % 2, which is 0 after three cards, and place 2
        // holds the joker. The part after the underscore is the rank.
        EXPECT_EQ(faces[(dealt - 1) % 2].section('_', 1), faces[2].section('_', 1));
    }
    EXPECT_TRUE(player.network.requestsTo("coin").empty());
    EXPECT_TRUE(player.network.sentMessages("bet").isEmpty());
}

TEST(AndarBaharPractice, LeavingInAnyPhaseEndsItsSounds) {
    World world;
    world.frameSeconds = 0.1;
    Player& player = world.addPlayer({.window = false});
    // By the timings above, betting opens at 5 s and stops at 22 s, and the deal follows the wait
    // that begins at 24 s. The four moments fall before the bets, among them, at the wait and in
    // the deal.
    for (const double seconds : {0.2, 8.0, 24.0, 28.0}) {
        ABController& table = openPractice(player);
        world.run(seconds);
        table.LeaveGame();
        SoundManager& sounds = player.scene().sounds;
        // The wait is meant to run out: a sound that is still playing or starts late would end it
        // early.
        EXPECT_FALSE(world.runUntil(
            [&] { return sounds.cardShuffle.isPlaying() || sounds.coinAudio.isPlaying(); }, 5));
        EXPECT_FALSE(player.scene().ui.isAtTable());
    }
}
