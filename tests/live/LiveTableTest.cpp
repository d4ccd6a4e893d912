/*
 * Tests what the live tables have in common, at the Andar Bahar table: when chips are taken,
 * returned and sent, what odd or lost events do, and what members and bots see of each other.
 * ScriptedTable sends the events, so counts can be skipped or repeated at will. A second fixture
 * watches with the matchmaker offline, and a third fills the table with chips in a window.
 * Balances start at 10000, and the scripted server settles nothing, so a finished round leaves the
 * coins as they were.
 */
#include "tests/live/LiveFixture.h"

#include <QQuickItem>

using namespace rules::andarbahar;
using LiveTables = ScriptedTable;

TEST_F(LiveTables, OneRecordGoesOutAtCountZeroAndOnlyWithAStake) {
    openBetting();
    finishRound({18});
    EXPECT_TRUE(records().isEmpty());
    EXPECT_TRUE(player.network.sentMessages("WinActorrpc").isEmpty());

    count(17);
    // Count 17 is before the betting, so this chip must not appear in the record below.
    bet(500, Andar);
    openBetting();
    bet(100, Andar);
    bet(50, Bahar);
    count(0);
    // The record has gone out, so neither a late chip nor a cancel may change the stake, and a
    // second count 0 must not send it twice.
    bet(500, Andar);
    table.CancleBetBtnFunc();
    count(0);
    EXPECT_EQ(balance(), 9850);
    ASSERT_EQ(records().size(), 1);
    const User user = *player.scene().session.UserData();
    // A message is the prefix 42 and an array of the event's name and its argument. The argument
    // is itself JSON text, so it is decoded once more and compared letter by letter, order of keys
    // included.
    EXPECT_EQ(decode<QString>(at(parseJson(records()[0].mid(2)), 1)),
              QString(R"({"id":"%1","name":"%2","email":"%3","betindex":150,"bets":[100,50,0]})")
                  .arg(user.code, user.name, user.email));
}

TEST_F(LiveTables, AChipNeedsAChoiceTheBalanceAndRoomUnderTheCap) {
    setCoins(40);
    openBetting();
    // Stepping back with no chip chosen chooses none, and a bet without a choice is passed over
    // without a message.
    table.NextOrPreviousCoin(-1);
    table.placeBet(Andar);
    EXPECT_TRUE(messages.isEmpty());
    table.SetCoin(0);
    table.placeBet(Andar);
    EXPECT_EQ(std::exchange(messages, {}).size(), 1) << "the blank chip is refused";
    bet(50, Andar);
    bet(25, Andar);
    // 50 is more than the 40 coins and is refused; 25 fits and leaves 15.
    EXPECT_EQ(balance(), 15);

    setCoins(50'000);
    // The backend knows nothing of the chips on the table, so the 25 is taken off what it reports.
    EXPECT_EQ(balance(), 49'975) << "a balance read keeps the open stake back";
    for (int chip = 0; chip < 6; ++chip)
        bet(5000, Bahar);
    // Five chips of 5000 and the earlier 25 are taken. The sixth would make 30,025 and is refused,
    // though the balance covers it.
    EXPECT_EQ(table.totalStake(), 25'025);
    EXPECT_EQ(messages, (QStringList{"insufficient balance\r\nplease recharge", "You can not bet more"}));
}

TEST_F(LiveTables, ARepeatNeedsTheBalanceAndIsReplacedByTheFirstChip) {
    openBetting();
    bet(100, Andar);
    EXPECT_FALSE(table.canRepeat());
    finishRound({18});

    openBetting();
    bet(50, Bahar);
    // A chip has been placed already, so the repeat does nothing, and this round's 50 on Bahar
    // becomes the bet that can be repeated next.
    table.SetPreviousBet();
    EXPECT_EQ(table.stakes(), (rules::Stakes{0, 50, 0}));
    finishRound({18});

    setCoins(49);
    openBetting();
    table.SetPreviousBet();
    // One message for the missing coin; the repeat refused in the round before has given none.
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(balance(), 49);
    setCoins(50);
    table.SetPreviousBet();
    // The second call must not double the stake, which would take 100 from a balance of 50.
    table.SetPreviousBet();
    EXPECT_EQ(table.stakes(), (rules::Stakes{0, 50, 0}));
    EXPECT_EQ(balance(), 0);
}

TEST_F(LiveTables, ALockedBetStandsAndTheNextRoundIsOpen) {
    openBetting();
    bet(100, Andar);
    // Locks the bet: the chip and the cancel that follow do nothing, and the 100 on Andar is what
    // gets sent. The lock ends with the round.
    table.BetBtnFunc();
    count(9);
    bet(50, Bahar);
    table.CancleBetBtnFunc();
    finishRound({18});
    ASSERT_EQ(records().size(), 1);
    EXPECT_TRUE(records()[0].contains("[100,0,0]"));
    openBetting();
    EXPECT_TRUE(table.isBettingOpen());
}

TEST_F(LiveTables, TheMastersOwnCardsShowOnlyBetweenRoundsAndDecideNothing) {
    // Gives the card time to turn before the joker, the last of the faces, is read.
    const auto jokerOnShow = [this] { return world.run(0.7), table.cards()->faces().back(); };
    count(30);
    table.generateallcards();
    EXPECT_NE(jokerOnShow(), "");
    // The master's card is for show and gives no rank; the server's joker alone does that.
    EXPECT_EQ(table.jokerRank(), "");

    openBetting();
    bet(100, Bahar);
    player.scene().rooms.send("SetAllCards", RpcTarget::All, {"[]", R"({"cardType":0,"cardNo":0})"});
    EXPECT_EQ(jokerOnShow(), "spade_6");
    finishRound({0, 18});
    // By the server's six, 18 is the match and falls on Bahar, a net of 200 - 100. Had the
    // master's card 0 decided, the ace dealt first would have ended the round on Andar.
    EXPECT_EQ(pops[0], 100);
}

TEST_F(LiveTables, AStakeNeverOutlivesItsRound) {
    // Four ways for a round to break off before it is paid. In the last two the record has gone
    // out already, and in the last a new count cuts off a deal of five cards.
    const std::map<QString, std::function<void()>> mishaps = {
        {"count 0 is lost", [this] { count(30); }},
        {"the server falls silent", [this] { world.run(11); }},
        {"the result is lost", [this] { count(0), count(20); }},
        {"the next round overtakes the deal",
         [this] {
             count(0), send("abresult", {{"cards", {0, 1, 2, 3, 18}}}), count(20);
         }},
    };
    for (const auto& [name, happen] : mishaps) {
        SCOPED_TRACE(name.toStdString());
        openBetting();
        bet(100, Andar);
        happen();
        EXPECT_EQ(balance(), 10000);
        // Read after the mishap, so that a record sent during it is not counted. Another count 0
        // then shows that no stake was left to send.
        const auto sent = records().size();
        count(5);
        count(0);
        EXPECT_EQ(records().size(), sent);
    }
}

TEST_F(LiveTables, MalformedEventsLeaveTheRoundAsItWas) {
    openBetting();
    bet(100, Andar);
    // The pots arrive as JSON text here and must be read all the same, since 70 and 80 are
    // expected below.
    send("abpot", R"({"abpot":[70,80]})");
    // Each value goes to each event. The list of cards would be a sound result, but it comes
    // before count 0 and so must not end the betting.
    for (const char* event : {"ABtimer", "abresult", "abresults", "abpot", "abmiddlecard"})
        for (const Json& junk :
             {Json(), Json("x"), Json(-1), Json{{"abpot", {1}}, {"abmiddlecard", 52}}, Json{{"cards", {18}}}})
            send(event, junk);
    EXPECT_EQ(table.pots(), (QList<int>{70, 80}));
    EXPECT_TRUE(table.isBettingOpen());
    finishRound({18});
    EXPECT_EQ(pops[0], 100);
}

TEST_F(LiveTables, ABotsPopIsTheTrueResultOfItsChips) {
    std::map<int, int> nets;
    std::array<int, 2> landed = {};
    QObject::connect(&table, &LiveTable::chipThrown, [&](int seat, int side, int value, bool decoration) {
        EXPECT_TRUE(decoration);
        ++landed.at(side);
        // Bahar wins the deal of {0, 18}, so a chip there earns its value and one on Andar loses
        // it. Chips of the crowd have a negative seat and show no pop.
        if (seat >= 0)
            nets[seat] += side == Bahar ? value : -value;
    });
    for (int round = 0; round < 30; ++round) {
        nets.clear();
        pops.clear();
        openBetting();
        world.run(4);
        finishRound({0, 18});
        // Guards against an empty pass: two empty maps would be equal.
        ASSERT_FALSE(nets.empty());
        EXPECT_EQ(pops, nets);
    }
    // The bettors favour Andar, with about five chips in nine.
    EXPECT_NEAR(landed[Andar] / double(landed[Andar] + landed[Bahar]), 5.0 / 9, 0.05);
    EXPECT_TRUE(records().isEmpty());
    // Invented chips stay on this screen: they are neither sent to the server nor to other
    // members.
    EXPECT_TRUE(player.network.sentMessages("PlayerBetMovingCoinAnim").isEmpty());
}

TEST_F(LiveTables, MembersSeeEachOtherAndCannotActForEachOther) {
    openBetting();
    // Repeats count 9 until the bot in seat 1 has staked; the guest then takes that seat.
    ASSERT_TRUE(world.runUntil([this] { return count(9), table.seatStakes()[1] > 0; }));
    Player& guest = world.addPlayer({.window = false});
    MultiABController& guestTable = join(guest);
    EXPECT_EQ(table.seatStakes()[1], 0) << "the bot's stake leaves with the bot";
    EXPECT_EQ(table.members(), (QStringList{player.scene().session.name(), guest.scene().session.name()}));
    EXPECT_EQ(table.onlineCount(), 2);

    QStringList chips;
    QObject::connect(&table, &LiveTable::chipThrown, [&](int seat, int side, int value, bool decoration) {
        if (!decoration)
            chips << QString("%1 %2 %3").arg(seat).arg(side).arg(value);
    });
    openBetting();
    guestTable.OnBetBahar();
    RoomClient& rooms = guest.scene().rooms;
    // Messages that the guest's own table would not send: they name another member, 77 is no chip
    // and nowhere is no side. None may show at the first player's table.
    rooms.send("SyncPlayerMoney", RpcTarget::Others, {1, 999});
    rooms.send("WinActorrpc", RpcTarget::Others, {1, 999});
    rooms.send("PlayerBetMovingCoinAnim", RpcTarget::Others, {2, "77", "andar", 0});
    rooms.send("PlayerBetMovingCoinAnim", RpcTarget::Others, {2, "50", "nowhere", 0});
    world.run(0.1);
    // Seat 1, side 1, value 50: the one true chip, that of the guest on Bahar.
    EXPECT_EQ(chips, QStringList{"1 1 50"});
    EXPECT_EQ(table.seatStakes().mid(0, 2), (QList<int>{0, 50}));
    finishRound({18});
    EXPECT_EQ(pops[1], -50);
    // Seat 0 has staked nothing, so a pop there could come only from the guest's false win of 999.
    EXPECT_FALSE(pops.contains(0));

    guestTable.LeaveGame();
    world.run(0.2);
    EXPECT_TRUE(table.seats()->player(1).bot);
    EXPECT_EQ(table.onlineCount(), 1);
}

TEST_F(LiveTables, NoTwoSeatsShowTheSameBot) {
    // Each visit of a member frees a seat that a newly drawn bot takes. The lobby logs in again after each,
    // and the visits are far enough apart for the backend to allow it.
    Player& guest = world.addPlayer({.window = false});
    for (int visit = 0; visit < 40; ++visit) {
        SCOPED_TRACE(visit);
        join(guest).LeaveGame();
        world.run(6);
        std::set<QString> names, avatars;
        for (int seat = 0; seat < table.seats()->seatCount(); ++seat) {
            const Occupant& occupant = table.seats()->player(seat);
            // insert reports false for a name that is already in the set, which is how a double is
            // found.
            EXPECT_TRUE(names.insert(occupant.name).second) << occupant.name.toStdString() << " twice";
            EXPECT_TRUE(avatars.insert(occupant.avatar.toString()).second);
        }
        if (HasFailure())
            break;
    }
}

TEST_F(LiveTables, ABalanceAnswerWithoutCoinsChangesNothing) {
    player.network.stub("getuserscoin.php", R"({"status":"success"})");
    setCoins(5);
    // Neither the 5 nor a 0 in place of the absent field may be shown.
    EXPECT_EQ(balance(), 10000);
}

/// A player whose matchmaker is offline, so that a live table is only watched.
struct LiveTablesOffline : testing::Test {
    // Runs after the player has launched, and before a test opens a table.
    LiveTablesOffline() { player.scene().matchmaker.setOnline(false); }

    World world;
    // The frames are long from the player's launch on, so that a whole round passes in few of them.
    Player& player = [this]() -> Player& {
        world.frameSeconds = 0.1;
        return world.addPlayer();
    }();
};

TEST_F(LiveTablesOffline, TheRoundRunsWithTheBalanceOnShowButNoChipIsTaken) {
    player.tap("andarbaharTile");
    auto& table = player.panel<LiveTable>("AndarBaharPanel");
    EXPECT_EQ(player.text("balance"), "10000");
    EXPECT_EQ(player.text("tableNote"), "Watching only: bets are taken when you play online");
    ASSERT_TRUE(world.runUntil([&] { return player.sees("Complete betting within"); }));
    player.screenshot("andarbahar-watching");
    EXPECT_FALSE(player.find("andar")->isEnabled());
    EXPECT_FALSE(player.find("nextChip")->isEnabled());
    // The controls are disabled, so the controller is called directly as well: it must refuse the
    // chip by itself.
    table.SetCoin(3);
    table.placeBet(rules::andarbahar::Andar);
    player.tap("andar");
    EXPECT_FALSE(player.sees("insufficient balance"));
    EXPECT_EQ(table.totalStake(), 0);
    // A watcher is in no room, so no other seat is shown.
    EXPECT_FALSE(player.find("seat1"));
    EXPECT_TRUE(world.runUntil([&] { return player.sees("Winning Side"); }));
    EXPECT_TRUE(world.runUntil([&] { return player.sees("Match Start Soon"); }, 4));
    EXPECT_TRUE(player.network.sentMessages("abuserbet").isEmpty());
    EXPECT_EQ(world.coinsOf(player.code()), 10'000);
}

TEST_F(LiveTablesOffline, AWatchedRouletteTableSaysWhenItsRoundIsBet) {
    player.tap("rouletteTile");
    auto& table = player.panel<LiveTable>("RoulettePanel");
    // Waits for a count from 3 to 14, inside the span in which this table takes bets.
    ASSERT_TRUE(world.runUntil([&] { return table.count() >= 3 && table.count() <= 14; }, 60));
    EXPECT_EQ(table.boardText(), "Start Your Bet");
    EXPECT_EQ(player.text("balance"), "10000");
    table.SetCoin(2);
    table.placeBet(1);
    EXPECT_EQ(table.totalStake(), 0);
}

class CrowdedTable : public ScriptedTable {
protected:
    CrowdedTable() : ScriptedTable(true) { world.frameSeconds = 0.05; }

    // Counts the item itself and everything below it, so an item without children gives 1.
    static int itemsUnder(const QQuickItem* item) {
        int count = 1;
        for (const QQuickItem* child : item->childItems())
            count += itemsUnder(child);
        return count;
    }
};

TEST_F(CrowdedTable, ChipsAreBoundedAndNothingGrowsFromRoundToRound) {
    const QQuickItem* flight = player.find("chipFlight");
    std::vector<int> items;
    for (int round = 0; round < 3; ++round) {
        openBetting();
        // 800 chips are thrown by the signal itself, 50 more than the flight holds at once.
        for (int chip = 0; chip < 800; ++chip)
            emit table.chipThrown(InventedBettors::crowd, chip % 2, 50, true);
        EXPECT_EQ(flight->property("count"), 750);
        finishRound({18});
        EXPECT_EQ(flight->property("count"), 0);
        items.push_back(itemsUnder(flight->parentItem()));
    }
    // The first round may create items that later ones use again, so the second and third are
    // compared. A difference there would mean growth with each round.
    EXPECT_EQ(items[2], items[1]);
}

TEST_F(CrowdedTable, AStreamOfChipsLeavesNothingBehindAndAShakeDiesDown) {
    const QQuickItem* flight = player.find("chipFlight");
    table.ShowMovingCoins({100, 100}, {900, 500}, 5);
    table.ShakeBetCoins();
    // Shaking adds no chips to the five of the stream.
    EXPECT_EQ(flight->property("count"), 5);
    world.run(2.5);
    EXPECT_EQ(flight->property("count"), 0);
    // The shake outlasts the chips by some seconds, but it must come to exactly 0 in the end and
    // not merely close to it.
    EXPECT_GT(flight->property("strength").toDouble(), 0);
    world.run(6);
    EXPECT_EQ(flight->property("strength").toDouble(), 0);
}
