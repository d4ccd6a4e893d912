// Both live tables against the real server's rounds.
#include "tests/sides/Seated.h"

#include <set>

namespace {

/// The winning side as the cards or the dice decide it, worked out apart from the rules.
int trueSide(const Json& result) {
    // The remainder by 13 leaves the rank with the ace lowest, so suits never decide. A result
    // without cards is taken as dice, where 7 is the middle side.
    if (const auto cards = decode<std::vector<int>>(at(result, "cardNumber"))) {
        const int tiger = cards->at(0) % 13, dragon = cards->at(1) % 13;
        return tiger > dragon ? 0 : tiger == dragon ? 1 : 2;
    }
    const int total = result["diceNumbers"][0].get<int>() + result["diceNumbers"][1].get<int>();
    return total > 7 ? 0 : total == 7 ? 1 : 2;
}

// Each test runs once for each game, and everything that differs between the two comes from the
// SidesGame record.
class Play : public testing::TestWithParam<SidesGame> {
protected:
    const SidesGame& game = GetParam();
};

TEST_P(Play, ByTapsTheShownBalanceEndsAtTheLedgers) {
    World world;
    // A quarter of an hour of rounds fills the history boards.
    world.frameSeconds = 1;
    world.run(900);
    world.frameSeconds = 1.0 / 20;
    Player& player = world.addPlayer();
    player.tap(game.tile + "Tile");
    SocketIoClient& socket = player.scene().sockets.socket;
    bool betting = false;
    socket.on(game.timerEvent, [&](const Json& arguments) { betting = arguments[0] == 9; });
    // Waiting for count 9 before sitting down makes the player join in the middle of a betting
    // phase, which the late joiner check below depends on.
    ASSERT_TRUE(world.runUntil([&] { return betting; }));
    socket.off(game.timerEvent);
    player.tap("play1", 1);
    LiveTable& table = player.panel<LiveTable>(game.panel);
    // A failed ASSERT_TRUE leaves only this lambda, and the test goes on after the call.
    const auto untilCount = [&](int count) {
        ASSERT_TRUE(world.runUntil([&] { return table.count() == count; }));
    };

    untilCount(5);
    player.tap(game.areas[0]);
    EXPECT_EQ(table.totalStake(), 0) << "a late joiner waits for the next round";

    untilCount(15);
    player.tap(game.areas[1]);
    EXPECT_EQ(player.text("balance"), "9950");
    player.tap("cancelBet");
    EXPECT_EQ(player.text("balance"), "10000");

    const bool duel = game.game == Games::Dragon_Vs_Tiger;
    // The taps below put 500 + 100 on side 0, 100 on side 1 and 1000 on side 2, 1700 in all. Side
    // 2 gains 2000 - 1700 = 300 and either other side loses, so a win and a loss both turn up only
    // if the winner changes. Ten rounds is the limit for that.
    const std::array stakes = {600, 100, 1000};
    std::set<bool> gained;
    for (int round = 0; round < 10 && gained.size() < 2; ++round) {
        if (duel && round == 1) {
            player.tap("repeatBet");
        } else {
            for (const auto& [chip, side] :
                 {std::pair("chip500", 0), {"chip100", 1}, {"chip1000", 2}, {"chip100", 0}}) {
                player.tap(chip);
                player.tap(game.areas[side]);
            }
        }
        // Read after the bets, yet still without them taken off: the ledger moves by the whole
        // net, prize less 1700, when the round is settled.
        const int before = world.coinsOf(player.code());
        untilCount(4);
        player.screenshot(game.tile);

        ASSERT_TRUE(world.runUntil([&] { return table.property("winSide").toInt() >= 0; }));
        const int side = table.property("winSide").toInt();
        const int net = stakes[side] * game.odds[side] - 1700;
        gained.insert(net > 0);
        // The winner is known before the payout has finished on screen, and Dragon and Tiger needs
        // a second longer.
        world.run(duel ? 3.3 : 2.3);
        player.screenshot(game.tile + "-result");
        EXPECT_TRUE(player.find(game.areas[side] + "/winning"));
        EXPECT_EQ(player.text(game.areas[2] + "/pot"), "1000");
        EXPECT_EQ(world.coinsOf(player.code()), before + net);
        EXPECT_EQ(player.text("balance").toInt(), before + net);
        ASSERT_TRUE(world.runUntil([&] { return table.totalStake() == 0; }));
        EXPECT_GT(table.count(), 20) << "the reset ends before the lead-in";
        untilCount(15);
    }
    EXPECT_EQ(gained.size(), 2U) << "both a win and a loss";

    if (duel) {
        player.tap("openHistory", 0.6);
        player.screenshot("dragontiger-history");
        player.tap("previousrespanel/close", 0.6);
    } else {
        EXPECT_EQ(player.text("total9").toInt(), table.winners().front());
    }

    // The stake placed next is abandoned by leaving, so both the ledger and the shown balance must
    // come back to this figure.
    const int coins = world.coinsOf(player.code());
    player.tap(game.areas[0]);
    EXPECT_GT(table.totalStake(), 0);
    player.tap("leave", 20);
    EXPECT_EQ(world.coinsOf(player.code()), coins) << "a stake left behind is never sent";
    EXPECT_EQ(player.text("balance").toInt(), coins);
    world.expectLedgerBalanced();
}

TEST_P(Play, TheServerDrawsEvenlyAndSettlesAtTheOdds) {
    // The server ticks every 100 ms and a frame lasts 0.1 s, so 300 rounds pass quickly.
    World world(2, {.tickMs = 100});
    world.frameSeconds = 0.1;
    Player& player = world.addPlayer({.window = false});
    const QString code = player.code();
    const QString table = game.prefix + "2";
    world.setCoins(code, 1'000'000);

    SocketIoClient& socket = player.scene().sockets.socket;
    const std::array stakes = {100, 30, 7};
    int expected = 1'000'000, rounds = 0;
    bool staked = false;
    std::array<int, 3> wins = {};
    socket.on(game.timerEvent, [&](const Json& arguments) {
        // A count is one frame here, so the record leaves a count early to arrive in time.
        if (arguments[0] != 1)
            return;
        // The first result can belong to a round for which no record was sent. Until this is set,
        // results leave the expected coins alone.
        staked = true;
        socket.send(table + "userbet",
                    toText({{"id", code}, {"betindex", 137}, {"bets", stakes}}).toStdString());
    });
    socket.on(table + "result", [&](const Json& arguments) {
        const int side = trueSide(arguments[0]);
        EXPECT_EQ(arguments[0]["index"], side);
        // The stakes add up to 137, so a win on side 0 adds 200 - 137 = 63.
        expected += staked ? stakes[side] * game.odds[side] - 137 : 0;
        ++wins[side];
        ++rounds;
    });
    constexpr int total = 300;
    ASSERT_TRUE(world.runUntil([&] { return rounds == total; }, 2000));

    EXPECT_EQ(world.coinsOf(code), expected);
    // After the first card, 3 of the other 51 share its rank; with two dice, 6 of 36 throws make
    // seven. The outer sides split the rest evenly.
    const double middle = game.game == Games::Dragon_Vs_Tiger ? 3.0 / 51 : 1.0 / 6;
    const std::array chances = {(1 - middle) / 2, middle, (1 - middle) / 2};
    // Each side may stray four standard deviations. Card ties, for example, have a mean of about
    // 17.6 and a deviation of about 4.1, so up to about 16 either way passes.
    for (int side = 0; side < 3; ++side)
        EXPECT_NEAR(wins[side], total * chances[side],
                    4 * std::sqrt(total * chances[side] * (1 - chances[side])));
    world.expectLedgerBalanced();
}

INSTANTIATE_TEST_SUITE_P(Sides, Play, testing::Values(dragonTiger, sevenUpDown));

} // namespace
