/*
 * Drives a live table through scripted rounds and checks payouts, board text, chip messages,
 * resets and the history boards. The round tests use the Seated fixture, whose server never counts
 * by itself, so each test must keep the order of opening the betting, staking, closing with a
 * result and waiting for the payout to play out. The history tests need no world: they hand lists
 * with the newest round first straight to DragonTigerHistory and read its boards back.
 */
#include "rules/DragonTiger.h"
#include "tests/sides/Seated.h"

using namespace rules::dragontiger;
using DragonTiger = Seated<MultiTDController, dragonTiger>;

namespace {

Json result(int index) {
    // Cards run from 0 to 51, with card % 13 + 1 as the rank, so 12 shows as spade_13 and 26 as
    // heart_1. By rank Tiger would win, which makes any other index a disagreement with the cards.
    return {{"index", index}, {"cardNumber", {12, 26}}};
}

} // namespace

TEST_F(DragonTiger, PaysOnTheServersIndexWhateverTheCards) {
    // The stakes come to 175, so index 1 nets 50 * 8 - 175 = 225 and index 2 nets 25 * 2 - 175 =
    // -125. Index 7 names no side and loses everything.
    for (const auto& [index, net] : {std::pair(0, 25), {1, 225}, {2, -125}, {7, -175}}) {
        SCOPED_TRACE(index);
        openBetting();
        bet(100, Tiger);
        bet(50, Tie);
        bet(25, Dragon);
        close(result(index));
        EXPECT_TRUE(player.network.sentMessages("td2userbet").back().contains("[100,50,25]"));
        EXPECT_EQ(table.property("faces").toStringList(), QStringList({"spade_13", "heart_1"}));
        EXPECT_EQ(table.winSide(), -1) << "the cards are still turning";
        wait(5);
        EXPECT_EQ(table.winSide(), index < 3 ? index : -1);
        EXPECT_EQ(pops[0], net);
    }
}

TEST_F(DragonTiger, TheBoardFollowsTheCount) {
    EXPECT_EQ(table.boardText(), "Please Wait betting will start soon.");
    // The lead-in shows the count less 15. The last step goes back up to 25, above the lead-in,
    // and must leave the text as it was.
    for (const auto& [number, text] : {std::pair(20, "Game Starts in 5"),
                                       {16, "Game Starts in 1"},
                                       {15, "Bet ends in 15"},
                                       {0, "Bet ends in 0"},
                                       {25, "Bet ends in 0"}}) {
        count(number);
        EXPECT_EQ(table.boardText(), text);
    }
    EXPECT_TRUE(table.property("clashing").toBool());
    world.run(2.5);
    EXPECT_FALSE(table.property("clashing").toBool());
}

TEST_F(DragonTiger, TheMasterResetsTheRoomAndAWatcherResetsItself) {
    Player& guest = world.addPlayer({.window = false});
    const std::array tables = {&table, &join(guest), &watch()};
    openBetting();
    const int reads = balanceReads();
    close(result(Tiger));
    wait(6);
    EXPECT_EQ(balanceReads(), reads + 1) << "also without a stake";
    // The guest is in the room but is not its master, so this message must change nothing at the
    // three tables.
    guest.scene().rooms.send("ResetGameRPC", RpcTarget::All);
    world.run(0.2);
    for (MultiTDController* each : tables)
        EXPECT_EQ(each->winSide(), Tiger) << "only the master may reset";

    wait(1);
    for (MultiTDController* each : tables) {
        EXPECT_EQ(each->winSide(), -1);
        EXPECT_TRUE(each->property("flashing").toBool());
    }
    EXPECT_EQ(player.network.sentMessages("ResetGameRPC").size(), 1);
}

TEST_F(DragonTiger, MembersSeeEachChipOnItsSideAndARepeatFliesDragonFirst) {
    Player& guest = world.addPlayer({.window = false});
    MultiTDController& other = join(guest);
    using Chips = std::vector<std::pair<int, int>>;
    Chips seen;
    QObject::connect(&other, &LiveTable::chipThrown, [&](int, int side, int value, bool decoration) {
        if (!decoration)
            seen.emplace_back(side, value);
    });
    openBetting();
    bet(100, Tiger);
    bet(50, Dragon);
    bet(10, Tie);
    // In turn: a value that is no chip, a position off the areas, a huge coordinate, an empty
    // position, and a last number other than the 1 used before. None of them may reach seen.
    for (const char* bad : {R"(["60",[0.5,0.5,0],1])", R"(["50",[3,0.5,0],1])", R"(["50",[1e99,0,0],1])",
                            R"(["50",[],1])", R"(["50",[0.5,0.5,0],2])"})
        player.scene().rooms.send("coinbetforUser", RpcTarget::Others, parseJson(bad));
    close(result(Tiger));
    EXPECT_EQ(std::exchange(seen, {}), (Chips{{Tiger, 100}, {Dragon, 50}, {Tie, 10}}));
    EXPECT_TRUE(player.network.sentMessages("SyncMoneyRpc").back().contains("[160,1]"));
    EXPECT_EQ(other.seatStakes()[1], 160);
    EXPECT_EQ(other.seats()->balance(), 10000);

    openBetting();
    table.SetPreviousBet();
    world.run(0.1);
    // The exchange above emptied seen, so this holds the repeated chips alone, in falling order of
    // side and not in the order they were bet.
    EXPECT_EQ(seen, (Chips{{Dragon, 50}, {Tie, 10}, {Tiger, 100}}));
}

TEST_F(DragonTiger, AResultThatCannotBeReadLeavesTheTableReady) {
    // Cards missing, index missing, one card only, and card 52, one past the last. No wait
    // separates the rounds, so the stake check also shows that the round before left nothing
    // behind.
    for (const char* bad : {R"({"index":0})", R"({"cardNumber":[1,2]})", R"({"index":0,"cardNumber":[1]})",
                            R"({"index":0,"cardNumber":[1,52]})"}) {
        openBetting();
        bet(100, Tiger);
        ASSERT_EQ(table.totalStake(), 100) << bad;
        close(parseJson(bad));
        world.run(0.2);
        EXPECT_TRUE(table.property("faces").toStringList().isEmpty()) << bad;
        EXPECT_EQ(table.seats()->balance(), world.coinsOf(player.code())) << bad;
    }
}

TEST(DragonTigerHistory, TheBoardsRunFromTheNewestRound) {
    DragonTigerHistory boards;
    EXPECT_EQ(boards.road.count(-1), 100);
    boards.SetDetailedBoard({Dragon, Tie, Tiger, Dragon, 9}, {51, 13, 52});
    // The winner 9 is no side and becomes 3, while -1 marks an empty cell. The front row starts
    // with the newest round; last20 ends with it.
    EXPECT_EQ(boards.frontRow, QList<int>({Dragon, Tie, Tiger, Dragon, 3, -1}));
    EXPECT_EQ(boards.last20.last(6), QList<int>({-1, 3, Dragon, Tiger, Tie, Dragon}));
    EXPECT_EQ(boards.cardNames.last(4), QStringList({"", "Invalid Card", "A", "K"}));
    EXPECT_EQ(boards.road.mid(14, 6), boards.last20.last(6));
}

TEST(DragonTigerHistory, TheRoadWrapsLongStreaksAndStopsAtTwentyColumns) {
    DragonTigerHistory boards;
    // The road is 5 rows of 20 cells, filled from the right-hand column. Seven equal winners fill
    // column 19 down to cell 99, then go on at 18 and 38.
    boards.SetDetailedBoard(QList<int>(7, Tiger), {});
    for (int cell : {19, 39, 59, 79, 99, 18, 38})
        EXPECT_EQ(boards.road[cell], Tiger) << cell;
    EXPECT_EQ(boards.road.count(Tiger), 7);

    QList<int> changing;
    for (int round = 0; round < 120; ++round)
        changing << round % 3;
    boards.SetDetailedBoard(changing, {});
    EXPECT_EQ(boards.road.first(20), boards.last20);
    EXPECT_EQ(boards.road.count(-1), 80);
}

TEST(DragonTigerHistory, TheBarCountsTheLastTwentyAndLeavesTiesOut) {
    // Percentages are cut to whole numbers, so one Tiger in three decided rounds gives 33 and 66.
    // With nothing decided the bar reads 0 and 100. In the last case just 12 Tigers and 8 Dragons
    // count.
    const std::tuple<QList<int>, int, int> cases[] = {
        {{}, 0, 100},
        {QList<int>(20, Tie), 0, 100},
        {{Tiger, Tie, Dragon, Dragon}, 33, 66},
        {QList<int>(12, Tiger) + QList<int>(50, Dragon), 60, 40},
    };
    for (const auto& [winners, tiger, dragon] : cases) {
        DragonTigerHistory boards;
        boards.SetDetailedBoard(winners, {});
        EXPECT_EQ(std::pair(boards.tigerPercent, boards.dragonPercent), std::pair(tiger, dragon));
        EXPECT_NEAR(boards.tigerShare * 100, tiger, 1);
    }
}
