/*
 * Scripts rounds at a live dice table and checks payouts, badges, dice, board, sounds, chip
 * messages and the countdown ring. Each test sends the counts and results itself through Seated,
 * since the server there never counts. Count 16 belongs to the lead-in, 15 opens the betting and 0
 * ends it before the result arrives. The later phases run on time alone, so the lengths of the
 * waits are part of what is checked.
 */
#include "lobby/sound/SoundManager.h"
#include "tests/sides/Seated.h"

using namespace rules::sevenupdown;
using SevenUpDown = Seated<MultUDController, sevenUpDown>;

namespace {

Json result(int index) {
    // The faces 6 and 3 make 9, which is Up, so a test that sends another index sets the server's
    // word against the dice.
    return {{"index", index}, {"diceNumbers", {6, 3}}};
}

} // namespace

TEST_F(SevenUpDown, PaysOnTheServersIndexWhateverTheDice) {
    // The stakes come to 210. Seven pays 100 * 7 - 210 = 490 and Up 200 - 210 = -10, a loss
    // although the side won. Index -4 wins nothing, and the table shows it as -1.
    for (const auto& [index, net] : {std::pair(0, -10), {1, 490}, {2, -190}, {-4, -210}}) {
        SCOPED_TRACE(index);
        openBetting();
        EXPECT_EQ(table.winSide(), -1);
        bet(100, Up);
        bet(100, Seven);
        bet(10, Down);
        close(result(index));
        EXPECT_EQ(table.boardText(), "Match Start Soon");
        EXPECT_TRUE(player.network.sentMessages("ud2userbet").back().contains("[100,100,10]"));
        wait(7);
        EXPECT_EQ(table.winSide(), std::max(index, -1));
        EXPECT_EQ(pops[0], net);
    }
}

TEST_F(SevenUpDown, OnlyAWinnerGetsTheBadgeAndTheResetTakesItAway) {
    // The result is Up both times, so the second pass seats a loser, for whom the same badge call
    // must do nothing.
    for (const Side side : {Up, Down}) {
        openBetting();
        bet(100, side);
        close(result(Up));
        wait(5);
        table.ChangeWinnersBadgeRpc();
        EXPECT_EQ(table.winnerBadges()[0], side == Up);
        wait(8);
        EXPECT_FALSE(table.winnerBadges()[0]);
    }
}

TEST_F(SevenUpDown, TheDiceRestOnTheServersFacesAndTheTableResetsItself) {
    openBetting();
    bet(100, Up);
    close(result(Up));
    wait(4);
    EXPECT_EQ(table.dice()->stage(), Dice::Rolling);
    EXPECT_EQ(table.winSide(), -1);
    wait(1);
    EXPECT_EQ(std::pair(table.dice()->first(), table.dice()->second()), std::pair(6, 3));
    EXPECT_EQ(table.dice()->twoDiceTotalOutcome(), 9);

    // This wait is expected to time out, and the next line confirms that the stake is still there.
    // The reset must then fall within the following 0.8 s, with no count from the server to set it
    // off.
    world.runUntil([this] { return table.totalStake() == 0; }, 6.5);
    EXPECT_EQ(table.totalStake(), 100);
    world.run(0.8);
    EXPECT_EQ(table.totalStake(), 0);
    EXPECT_EQ(table.dice()->stage(), Dice::Hidden);
    count(16);
    EXPECT_EQ(table.winSide(), Up) << "lit until betting opens";
}

TEST_F(SevenUpDown, TheBoardAndTheTimerSoundFollowTheCount) {
    EXPECT_EQ(table.boardText(), "Wait For Next\nRound");
    // Ticking stops at 16 and starts again at 15, so the lead-in and the betting each have their
    // own run of the sound.
    for (const auto& [number, text, ticking] : {std::tuple(22, "Wait For Next\nRound", false),
                                                {20, "Bet Starts In\n5", true},
                                                {16, "Bet Starts In\n1", false},
                                                {15, "Bet Ends In\n15", true},
                                                {0, "Bet Ends In\n0", false}}) {
        count(number);
        EXPECT_EQ(table.boardText(), text);
        EXPECT_EQ(player.scene().sounds.clockTimer.isPlaying(), ticking) << number;
    }
    close(result(Up));
    const int reads = balanceReads();
    wait(7);
    // Without a stake this table does not ask for the balance again after the result.
    EXPECT_EQ(balanceReads(), reads);
    EXPECT_FALSE(pops.contains(0));
    EXPECT_TRUE(player.network.sentMessages("userbet").isEmpty());
}

TEST_F(SevenUpDown, ChipsTravelByTheirSidesNames) {
    MultUDController& other = join(world.addPlayer({.window = false}));
    std::vector<int> seen;
    QObject::connect(&other, &LiveTable::chipThrown, [&](int, int side, int, bool decoration) {
        if (!decoration)
            seen.push_back(side);
    });
    openBetting();
    // The last number runs against the side order: Up sends 2, Seven 1 and Down 0. A receiver must
    // still arrive at the right side.
    for (const auto& [side, arguments] : {std::pair(Up, R"([1,"25","m_upBetPos",2])"),
                                          {Seven, R"([1,"25","m_7betPos",1])"},
                                          {Down, R"([1,"25","m_downBetPos",0])"}}) {
        bet(25, side);
        EXPECT_TRUE(player.network.sentMessages("PlayerBetMovingCoinAnim").back().contains(arguments));
    }
    // An area name that is none of the three must be dropped, so seen keeps three entries.
    player.scene().rooms.send("PlayerBetMovingCoinAnim", RpcTarget::Others,
                              parseJson(R"([1,"25","floor",0])"));
    world.run(0.1);
    EXPECT_EQ(seen, std::vector<int>({Up, Seven, Down}));
}

TEST_F(SevenUpDown, OfflineTheFirstChipStaysChosen) {
    MultUDController& watcher = watch();
    watcher.SelectChip(7);
    table.SelectChip(7);
    // The same call picks index 6 at the seated table, one less than its argument, while the
    // watcher outside the room ends on 2.
    EXPECT_EQ(watcher.selectedChip(), 2);
    EXPECT_EQ(table.selectedChip(), 6);
}

TEST_F(SevenUpDown, AResultThatCannotBeReadLeavesTheTableReady) {
    // Dice missing, index missing, and the faces 0 and 7, which no die has.
    for (const char* bad :
         {R"({"index":0})", R"({"diceNumbers":[1,2]})", R"({"index":0,"diceNumbers":[0,7]})"}) {
        openBetting();
        bet(100, Up);
        ASSERT_EQ(table.totalStake(), 100) << bad;
        close(parseJson(bad));
        world.run(0.2);
        EXPECT_EQ(table.dice()->stage(), Dice::Hidden) << bad;
        EXPECT_EQ(table.seats()->balance(), world.coinsOf(player.code())) << bad;
    }
}

TEST_F(SevenUpDown, TheRingShowsWhatIsLeftOfTheLeadInAndTheBettingAndTheHistoryTheSideOfEachTotal) {
    EXPECT_LT(table.clockFill(), 0) << "the table has not counted yet";
    // From 20 to 16 the ring shows (count - 15) / 5, so 17 gives 0.4. From 15 down it shows count
    // / 15, so 6 gives 0.4 as well. Above 20 it is empty.
    for (const auto& [number, fill] :
         {std::pair(25, 0.0), {20, 1.0}, {17, 0.4}, {15, 1.0}, {6, 0.4}, {0, 0.0}, {22, 0.0}}) {
        count(number);
        EXPECT_DOUBLE_EQ(table.clockFill(), fill) << number;
    }
    // With no count for 11 s the table forgets the last one and goes back to the negative fill it
    // had before counting.
    world.run(11);
    EXPECT_EQ(table.count(), -1);
    EXPECT_LT(table.clockFill(), 0) << "the count has gone silent";

    // Totals from 2 to 12 map to a side; 13 and 1 cannot come from two dice and give -1.
    send("ud2results", {{"winners", {9, 7, 2, 6, 12, 13, 1}}});
    EXPECT_EQ(table.historySides(), QList<int>({Up, Seven, Down, Down, Up, -1, -1}));
}
