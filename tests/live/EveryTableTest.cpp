/*
 * Runs the same checks at the four live tables: each round is paid in time, the client agrees with
 * the backend's coins, and a bet outlives its player's leaving. The fixture seats a player at the
 * table of the parameter, and betInNextRound carries one stake up to count 0. The last test uses a
 * separate server process and Node clients instead.
 */
#include "tests/live/LiveFixture.h"
#include "tests/support/Processes.h"

namespace {

struct TableCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores; the Node client is told its table by it too.
    const char* name;
    Games game;
    const char* panel;
    int number;
};

constexpr TableCase tables[] = {{"ab", Games::Andar_Bahar, "AndarBaharPanel", 1},
                                {"td3", Games::Dragon_Vs_Tiger, "TigerVsDragonPanel", 3},
                                {"ud2", Games::Seven_Up_Down, "SevenUpDownpanel", 2},
                                {"rllt", Games::Roullete, "RoulettePanel", 1}};

void PrintTo(const TableCase& table, std::ostream* stream) {
    *stream << table.name;
}

class EveryLiveTable : public testing::TestWithParam<TableCase> {
protected:
    LiveTable& sit() { return sitDown(world, player, GetParam().game, GetParam().panel, GetParam().number); }
    // Returns at count 0, with the stake placed and its result still to come. A failed ASSERT
    // leaves this helper but not the test that called it.
    void betInNextRound(LiveTable& at) {
        ASSERT_TRUE(world.runUntil([&at] { return at.isBettingOpen(); }, 80));
        at.SetCoin(3);
        at.placeBet(0);
        ASSERT_GT(at.totalStake(), 0);
        ASSERT_TRUE(world.runUntil([&at] { return at.count() == 0; }));
    }

    // Members are built in this order, and the order matters: the player needs the world, and sit
    // needs both.
    World world;
    Player& player = world.addPlayer({.window = false});
    LiveTable& table = sit();
};

} // namespace

INSTANTIATE_TEST_SUITE_P(, EveryLiveTable, testing::ValuesIn(tables), testing::PrintToStringParamName());

TEST_P(EveryLiveTable, EachRoundIsPaidOutBeforeTheLeadInAndAgreesWithTheLedger) {
    std::optional<int> net;
    QObject::connect(&table, &LiveTable::seatServed, [&](int seat, int amount) {
        if (seat == 0)
            net = amount;
    });
    for (int round = 0; round < 30; ++round) {
        const int before = world.coinsOf(player.code());
        // An empty net never equals a number, so a round without a payout before the lead-in fails
        // below and cannot pass on the last round's value.
        net.reset();
        betInNextRound(table);
        ASSERT_TRUE(world.runUntil([this] { return table.count() == rules::leadInCount + 1; }));
        ASSERT_EQ(net, world.coinsOf(player.code()) - before);
        ASSERT_EQ(table.seats()->balance(), world.coinsOf(player.code()));
    }
    EXPECT_EQ(table.onlineCount(), 1);
    world.expectLedgerBalanced();
}

TEST_P(EveryLiveTable, ABetLeftBehindAtCountZeroShowsInTheLobbyOnceSettled) {
    // The record is out at count 0 and the backend settles it a few counts later, after the lobby read.
    enum class Way { Leave, LeaveThenRelaunch, RelaunchAtTheTable };
    for (const Way way : {Way::Leave, Way::LeaveThenRelaunch, Way::RelaunchAtTheTable}) {
        SCOPED_TRACE(static_cast<int>(way));
        world.setCoins(player.code(), 10000);
        // The first way uses the table of the fixture. It has been left by the time of the others,
        // so they sit down anew.
        LiveTable& seated = way == Way::Leave ? table : sit();
        betInNextRound(seated);
        if (way != Way::RelaunchAtTheTable)
            seated.LeaveGame();
        if (way != Way::Leave)
            player.launch();
        world.run(5);
        // A bet on one side wins or loses, so unchanged coins would mean that it was not settled.
        EXPECT_NE(world.coinsOf(player.code()), 10000);
        EXPECT_EQ(player.scene().session.balance(), world.coinsOf(player.code()));
    }
}

TEST(LiveServer, TheNpmClientIsSettledExactlyAtEveryTable) {
    ServerProgram server({"--token", "RIGHT", "--tick-ms", "60"});
    std::vector<std::unique_ptr<Child>> peers;
    // The clients are all started before the first is waited for, so that the tables are played
    // side by side.
    for (const TableCase& table : tables)
        peers.push_back(
            startPeer("live-player.js", {server.apiRoot(), server.socketRoot(), "RIGHT", table.name}));
    for (const auto& peer : peers)
        EXPECT_TRUE(peer->prints("settled exactly")) << peer->output.toStdString();
}
