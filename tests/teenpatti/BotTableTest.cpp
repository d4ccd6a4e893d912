/*
 * Plays Teen Patti against three bots, both through taps on the real screen and through direct
 * calls on the table object. Balances are compared with the server's database, so what the table
 * shows and what was really debited are checked against each other. Tests that need many rounds or
 * long waits use coarser frames and, mostly, no window.
 */
#include "lobby/matchmaking/Matchmaker.h"
#include "tables/teenpatti/TeenPattiBot.h"
#include "tests/support/World.h"

using namespace rules::teenpatti;
using PlayerAction = TeenPattiBot::PlayerAction;

namespace {

// Reaches the table through the matchmaker's bot offer instead of taps, so it also works for a
// player without a window. The tier and the game are set before the offer is made.
TeenPattiBot& sitDown(Player& player, const QString& tier) {
    player.scene().tiers.SetTP(tier);
    player.scene().matchmaker.setSelectedGame(Games::Teen_Patti);
    player.scene().matchmaker.offerBotTable();
    player.scene().matchmaker.acceptBotTable();
    return player.panel<TeenPattiBot>("tpbot");
}

void play(TeenPattiBot& table, PlayerAction action) {
    table.ChangePlayerAction(static_cast<int>(action));
}

} // namespace

TEST(TeenPattiBots, ThePlayerAgreesFirstAndThenPlaysByTaps) {
    World world;
    world.frameSeconds = 0.05;
    Player& player = world.addPlayer();
    player.tap("onlineToggle");
    player.tap("teenpattiTile");
    player.tap("play2", 3);
    // The offer is on screen, but nothing is debited until the player accepts it.
    EXPECT_EQ(world.coinsOf(player.code()), 10000);
    player.tap("accept");
    auto& table = player.panel<TeenPattiBot>("tpbot");
    ASSERT_TRUE(world.runUntil([&] { return table.canAct(); }));
    // Four boots of 50 make the pot of 200 and leave the player 9950.
    EXPECT_EQ(player.text("pot"), "200");
    EXPECT_EQ(player.text("balance"), "9950");
    EXPECT_EQ(player.text("bet"), "Blind - 50");
    EXPECT_EQ(player.text("show"), "Side Show");
    for (const char* place : {"place1", "place2", "place3"})
        EXPECT_TRUE(player.find(QString(place) + "/botBadge"));

    player.tap("bet2x", 0.9);
    // Twice the blind of 50 is 100, so 9950 becomes 9850. The blind is then 100, and doubling it
    // again would cost 200.
    EXPECT_EQ(world.coinsOf(player.code()), 9850);
    EXPECT_EQ(player.text("bet2x"), "Blindx2 - 200");

    // Sooner or later the bot before the player asks for a side show.
    ASSERT_TRUE(world.runUntil(
        [&] {
            // Both moves are tried on every frame, whether or not it is the player's turn, which
            // keeps the round going until a request appears.
            play(table, PlayerAction::See);
            play(table, PlayerAction::Bet);
            return !table.request().isEmpty();
        },
        1500));
    world.run(1);
    EXPECT_TRUE(player.text("bet").startsWith("Chaal - "));
    player.screenshot("teenpatti-bots");
    // Taken before the answer, since accepting compares two hands and packs the loser: one hand
    // fewer stays in, and the last packed one lies face up.
    const std::size_t before = table.round().unpacked().size();
    player.tap("acceptShow", 0.1);
    EXPECT_EQ(table.round().unpacked().size(), before - 1);
    EXPECT_FALSE(table.place(table.round().packed().back()).hand.faces.isEmpty());
    player.tap("leave", 1);
    EXPECT_TRUE(player.find("teenpattiTile"));
}

// Drives 100 rounds with random moves. The signal handlers check each stake and each payment as it
// happens, and the loop checks the totals once the round is over.
TEST(TeenPattiBots, EveryRoundPaysItsWholePotToTheBestUnpackedHands) {
    World world;
    world.frameSeconds = 0.25;
    Player& player = world.addPlayer({.window = false});
    TeenPattiBot& table = sitDown(player, "1,10,70");
    int expectedCoins = 10000, paidOut = 0, won = 0, crowdedShowDowns = 0, lapsedRequests = 0;
    QObject::connect(&table, &TeenPattiBot::coinsStaked,
                     [&](int seat) { EXPECT_FALSE(table.place(seat).packed); });
    QObject::connect(&table, &TeenPattiBot::potWon, [&](int seat, int amount) {
        const Round& round = table.round();
        EXPECT_FALSE(table.place(seat).packed);
        // Equal hands pass too, since a tied pot may be paid out in several parts. That is why
        // paidOut adds up the amounts instead of keeping the last.
        for (const int other : round.unpacked())
            EXPECT_TRUE(compareHands(*round.handOf(seat), *round.handOf(other)) >= 0);
        paidOut += amount;
        won += seat == 0 ? amount : 0;
    });

    for (int round = 0; round < 100; ++round) {
        paidOut = won = 0;
        ASSERT_TRUE(world.runUntil(
            [&] {
                if (!table.request().isEmpty()) {
                    // Steps the world from inside the condition for one full turn clock and one
                    // frame more, leaving the request unanswered on purpose.
                    world.run(TeenPattiBot::turnTimerValue + 0.25);
                    EXPECT_EQ(table.request(), "") << "the question goes with its clock";
                    ++lapsedRequests;
                }
                table.ChangePlayerAction(world.random.range(1, 5));
                return paidOut > 0;
            },
            600));
        // Gives the remaining payments time to reach the server before the sums are compared.
        world.run(2);
        // The stake leaves the balance whether the player wins or not: 150 staked and a pot of 400
        // won add 250, while a loss takes 150.
        expectedCoins += won - table.place(0).stake;
        crowdedShowDowns += table.round().unpacked().size() > 2;
        ASSERT_EQ(paidOut, table.pot());
        ASSERT_EQ(world.coinsOf(player.code()), expectedCoins);
    }
    // Guards against a run that passes without meeting the rare cases: a showdown of three or more
    // hands, and a request that timed out.
    EXPECT_GT(crowdedShowDowns, 0);
    EXPECT_GT(lapsedRequests, 0);
}

TEST(TeenPattiBots, NothingIsStakedThatCannotBePaid) {
    World world;
    world.frameSeconds = 0.1;
    Player& player = world.addPlayer({.window = false});
    // The app has already been launched with its starting coins, so it is launched again to read
    // the 120. The boot of 50 then leaves 70.
    world.setCoins(player.code(), 120);
    player.launch();
    TeenPattiBot& table = sitDown(player, "10,100,12800");
    ASSERT_TRUE(world.runUntil([&] { return table.canAct(); }));
    play(table, PlayerAction::Betx2);
    EXPECT_TRUE(table.canAct()) << "two chips cost more than the 70 that are left";

    // The app does not hear of this change and still offers a bet of 50. The server refuses the
    // debit, so the player is packed and the stake stays at the boot.
    world.setCoins(player.code(), 10);
    play(table, PlayerAction::Bet);
    world.run(1);
    EXPECT_TRUE(table.place(0).packed);
    EXPECT_EQ(table.place(0).stake, 50);
    ASSERT_TRUE(world.runUntil([&] { return !player.isShown("tpbot"); }, 300))
        << "the next boot cannot be paid";
    world.run(1);
    EXPECT_EQ(world.coinsOf(player.code()), 10);
}

TEST(TeenPattiBots, AClockThatRunsOutPacksUnlessThePlayerHasJustLooked) {
    // Each case gets a fresh world, so that both start from the same seed and the same deal.
    for (const bool looks : {false, true}) {
        World world;
        world.frameSeconds = 0.1;
        TeenPattiBot& table = sitDown(world.addPlayer({.window = false}), "10,100,12800");
        ASSERT_TRUE(world.runUntil([&] { return table.canAct(); }));
        if (looks)
            play(table, PlayerAction::See);
        // The limit is one turn clock and a second, so looking at the cards must not buy a whole
        // new turn.
        ASSERT_TRUE(
            world.runUntil([&] { return table.round().turn() == 1; }, TeenPattiBot::turnTimerValue + 1));
        EXPECT_EQ(table.place(0).status, looks ? "Seen" : "Packed");
    }
}
