/*
 * Checks Andar Bahar from the dealing rule up to the window. The first test calls the rule
 * directly, the second plays whole rounds by taps against a counting server, and the rest use
 * ScriptedTable to send counts, jokers and results by hand. Cards are numbers from 0 to 51 whose
 * remainder by 13 is the rank, ace first. Cards fall on Andar and Bahar in turn, so an odd number
 * of them means that Andar has won.
 */
#include "tests/live/LiveFixture.h"

#include <QQuickItem>

using namespace rules::andarbahar;

TEST(AndarBaharRules, ADealIsUniformAndEndsAtTheFirstMatch) {
    // The fixed seed gives the same deals on each run, so the share checked at the end cannot fail
    // by chance now and then.
    rules::SeededRandom random(3);
    constexpr int deals = 20'000;
    int andarWins = 0;
    for (int round = 0; round < deals; ++round) {
        const int joker = round % rules::cardNumberCount;
        const std::vector<int> cards = deal(joker, random);
        std::set<int> distinct(cards.begin(), cards.end());
        distinct.insert(joker);
        // The joker is added to the set, so the sizes agree only if no card comes twice and the
        // joker itself is not dealt.
        ASSERT_EQ(distinct.size(), cards.size() + 1);
        // One match in the whole deal, and that one at the back, means that the deal stopped at
        // the first match.
        ASSERT_EQ(std::ranges::count_if(cards, [&](int card) { return card % 13 == joker % 13; }), 1);
        ASSERT_EQ(cards.back() % 13, joker % 13);
        andarWins += cards.size() % 2;
    }
    EXPECT_NEAR(andarWins / double(deals), 0.515, 0.012) << "Andar gets the first card";
}

TEST(AndarBahar, ALateJoinerWaitsThenBetsCancelsAndRepeatsByTaps) {
    World world;
    world.frameSeconds = 0.05;
    world.run(500);
    Player& player = world.addPlayer();
    int count = -1;
    player.scene().sockets.socket.on("ABtimer", [&](const Json& arguments) { count = arguments[0]; });
    // A failed ASSERT leaves the lambda alone, and the test goes on. The counts run down within a
    // round, so reaching 14 after 10 means waiting for the next round.
    const auto reach = [&](int wanted) { ASSERT_TRUE(world.runUntil([&] { return count == wanted; })); };

    reach(10);
    player.tap("andarbaharTile", 3);
    auto& table = player.panel<MultiABController>("AndarBaharPanel");
    player.tap("andar");
    // A player who sits down at count 10 has to sit this round out, so the tap on Andar must stake
    // nothing.
    EXPECT_TRUE(player.find("FirstMatchBlocker"));
    EXPECT_EQ(table.totalStake(), 0);
    EXPECT_TRUE(player.find("jokerCard")) << "asked for on joining";
    EXPECT_EQ(player.text("onlineCount"), "1");

    reach(14);
    player.tap("chip5000", 0.1);
    player.tap("bahar", 0.1);
    EXPECT_EQ(player.text("balance"), "5000");
    player.tap("cancelBet", 0.1);
    EXPECT_EQ(player.text("balance"), "10000");
    // Two chips of 500 go on Andar. One step back from 500 is the chip of 100, which goes on Bahar
    // with one of 25: 1000 + 125 = 1125.
    for (const char* control : {"chip500", "andar", "andar", "previousChip", "bahar", "chip25", "bahar"})
        player.tap(control, 0.1);
    EXPECT_EQ(player.text("andar/stake"), "1000");
    EXPECT_EQ(player.text("seat0/seatCaption"), "1125");

    int expected = 10000;
    for (const bool repeated : {false, true}) {
        if (repeated) {
            reach(15);
            player.tap("repeatBet");
        }
        EXPECT_EQ(player.text("balance"), QString::number(expected - 1125));
        ASSERT_TRUE(world.runUntil([&] { return player.sees("Winning Side"); }));
        // The winning side returns double its stake. Andar brings 2000 - 1125 = 875, and Bahar 250
        // - 1125 = -875.
        expected += (player.find("andar/winning") ? 2000 : 250) - 1125;
        world.run(2.3);
        EXPECT_EQ(player.text("andar/pot") + ' ' + player.text("bahar/pot"), "1000 125");
        EXPECT_EQ(player.text("balance"), QString::number(expected));
        // The balance on the screen and the coins in the backend are kept apart, so both are
        // compared with the expected sum.
        EXPECT_EQ(world.coinsOf(player.code()), expected);
        if (!repeated) {
            player.screenshot("andarbahar-result");
            continue;
        }
        // Reached after the repeated round alone, since the first pass has already continued.
        // These chips open a third round.
        reach(15);
        for (const char* control : {"chip1000", "andar", "chip100", "bahar", "bahar", "andar"})
            player.tap(control, 0.1);
    }

    reach(8);
    player.screenshot("andarbahar");
    // The player leaves at count 8, before the stakes are sent at count 0, so the chips must come
    // back in full.
    player.tap("leave");
    world.run(15);
    EXPECT_EQ(player.text("balance"), QString::number(expected)) << "chips left behind are never staked";
    EXPECT_EQ(world.coinsOf(player.code()), expected);
}

using AndarBaharTable = ScriptedTable;

TEST_F(AndarBaharTable, TheFirstCardOfTheJokersRankDecides) {
    struct Case {
        Json cards;
        QString text;
        int net;
        QStringList faces;
    };
    // In the first round the opening card, 18, is a six like the joker: 200 - 150 = 50. In the
    // second, 44 is the first six and the fourth card, so Bahar wins: 100 - 150 = -50. The 18
    // after it must be ignored, and the faces are the last card on each side and then the joker.
    for (const Case& round : {
             Case{{18}, "Winning Side : Andar\n You Won: 200", 50, {"club_6", "", "spade_6"}},
             Case{{0, 51, 1, 44, 18},
                  "Winning Side : Bahar\n You Won: 100",
                  -50,
                  {"spade_2", "diamond_6", "spade_6"}},
         }) {
        openBetting();
        bet(100, Andar);
        bet(50, Bahar);
        count(0);
        send("abresult", {{"cards", round.cards}});
        world.run(2);
        EXPECT_EQ(table.boardText(), round.text);
        EXPECT_EQ(table.cards()->faces(), round.faces);
        // The result stays up for a while before the table is cleared, so the net, the notice and
        // the empty faces are checked after a further wait.
        world.run(3);
        EXPECT_EQ(pops[0], round.net);
        EXPECT_EQ(table.boardText(), "Match Start Soon");
        EXPECT_EQ(table.cards()->faces().join(""), "");
        world.run(3);
        EXPECT_EQ(table.boardText(), "Please Start Bet.");
    }
}

TEST_F(AndarBaharTable, ADealThatCannotBeShownStillEndsTheRound) {
    // In turn: no cards, no match for the six, a number past the deck, a negative number ahead of
    // a good match, a text and null. Each must return the stake and show no win or loss.
    for (const Json& cards : {Json::array(), Json{0, 1}, Json{52}, Json{-1, 5}, Json("five"), Json()}) {
        SCOPED_TRACE(cards.dump());
        openBetting();
        bet(100, Andar);
        ASSERT_EQ(balance(), 9900);
        finishRound(cards);
        EXPECT_EQ(table.boardText(), "Please Start Bet.");
        EXPECT_EQ(table.totalStake(), 0);
        EXPECT_EQ(balance(), 10000);
        EXPECT_TRUE(pops.empty());
    }
}

TEST_F(AndarBaharTable, TheJokerIsAskedForOnlyWhenItWasMissed) {
    const auto requests = [this] { return player.network.requestsTo("AB_Joker").size(); };
    // The answer fails with status 500, so the joker stays unknown. The count after it must not
    // ask again, or each tick would send a request.
    player.network.stub("AB_Joker", "", 500);
    count(9);
    count(8);
    EXPECT_EQ(requests(), 1u);
    finishRound({0, 12});
    EXPECT_EQ(requests(), 2u) << "asked for again by the result";
    // Card 12 is a king, the last of {0, 12}.
    EXPECT_EQ(table.jokerRank(), "K") << "without a joker, the last card stands in";

    openBetting();
    finishRound({18});
    // openBetting has delivered the joker, so there is nothing to ask for.
    EXPECT_EQ(requests(), 2u);

    player.network.stub("AB_Joker", R"({"value":23})");
    count(17);
    count(14);
    // 23 % 13 = 10, which is the jack when the ace is 0.
    EXPECT_EQ(table.jokerRank(), "J");
}

TEST_F(AndarBaharTable, APlayerWhoJoinsDuringARoundAsksForTheJokerBeforeTheDeal) {
    player.network.stub("AB_Joker", R"({"value":5})");
    count(30);
    // Count 30 lies between rounds and does not ask for the joker; the result that follows does,
    // and the deal is shown once the answer is in.
    EXPECT_TRUE(player.network.requestsTo("AB_Joker").empty());
    send("abresult", {{"cards", {0, 51, 1, 44}}});
    world.run(2);
    EXPECT_EQ(player.network.requestsTo("AB_Joker").size(), 1u);
    EXPECT_EQ(table.jokerRank(), "6");
    EXPECT_EQ(table.cards()->faces(), (QStringList{"spade_2", "diamond_6", "spade_6"}));
    EXPECT_EQ(table.boardText(), "Winning Side : Bahar\n You Won: 0");
}

TEST_F(AndarBaharTable, AMastersResetAfterCountZeroWaitsForTheResult) {
    Player& guest = world.addPlayer({.window = false});
    MultiABController& other = join(guest);
    openBetting();
    for (MultiABController* each : {&table, &other}) {
        // Coin numbers start at 1, as 0 is the blank chip, hence the index plus one.
        each->SetCoin(static_cast<int>(each->chips().indexOf(100)) + 1);
        each->placeBet(Andar);
    }
    count(0);
    // The reset comes after the bets are sent and before the result. Clearing the stakes here
    // would leave both players without the payout on the board.
    player.scene().rooms.send("ResetGameRPC", RpcTarget::All);
    world.run(0.5);
    for (MultiABController* each : {&table, &other})
        EXPECT_EQ(each->totalStake(), 100);

    const auto balanceReads = [](Player& who) { return who.network.requestsTo("getuserscoin.php").size(); };
    const std::array readsBefore = {balanceReads(player), balanceReads(guest)};
    send("abresult", {{"cards", {18}}});
    world.run(2);
    for (MultiABController* each : {&table, &other})
        EXPECT_EQ(each->boardText(), "Winning Side : Andar\n You Won: 200");
    // One more read each: the round's end refreshes the balance once, even with the reset waiting.
    EXPECT_EQ(balanceReads(player), readsBefore[0] + 1);
    EXPECT_EQ(balanceReads(guest), readsBefore[1] + 1);
    world.run(3);
    EXPECT_EQ(pops[0], 100);
    // Seat 1 at the first player's table is the guest, whose net is 200 - 100 as well.
    EXPECT_EQ(pops[1], 100);
}

TEST_F(AndarBaharTable, TheHistoryFillsItsThreeBoards) {
    EXPECT_EQ(player.network.sentMessages("abresults"), QByteArrayList{R"(42["abresults"])"});
    // The newest round comes first, and the boards show the oldest first. Card 9 is a ten, 13 an
    // ace and 12 a king; a winner of 7 counts as Bahar.
    send("abresults", {{"winners", {7, 0, 0}}, {"cardNumbers", {12, 13, 9}}});
    // A history that is not a list must leave the one before it in place.
    send("abresults", {{"winners", "none"}});
    QStringList slotTexts;
    for (const QVariant& round : table.last20())
        slotTexts << round.toMap()["rank"].toString() + ':' + round.toMap()["side"].toString();
    // The slots fill from the end, so the ones before the first known round are blank with side
    // -1.
    EXPECT_EQ(slotTexts.mid(4), (QStringList{":-1", "10:0", "A:0", "K:1"}));
    EXPECT_EQ(table.detailedbord(), (QList<int>{Andar, Andar, Bahar}));
    // Two of three rounds went to Andar, and the shares are rounded down: 66% and 33%.
    EXPECT_EQ(table.details(), (QVariantMap{{"lh", "66%"}, {"rh", "33%"}, {"la", "66%"}, {"rb", "33%"}}));

    send("abresults", {{"winners", Json::array()}, {"cardNumbers", Json::array()}});
    EXPECT_TRUE(table.detailedbord().isEmpty());
    // Without rounds there is nothing to divide by, and the shares must read 0%.
    EXPECT_EQ(table.details()["rh"], "0%");
}

TEST_F(AndarBaharTable, TheLongestDealIsPaidOutInTheCountsThatTheServerAllows) {
    // Aces never match the six, so the deal runs to its last card. The repeats do not matter,
    // because the table goes by rank.
    std::vector<int> cards(longestDeal, 0);
    cards.back() = 18;
    openBetting();
    bet(100, Andar);
    count(0);
    send("abresult", {{"cards", cards}});
    // The limit is the time that the rules allow for a deal of this length; the stakes must be
    // cleared within it.
    EXPECT_TRUE(world.runUntil([this] { return table.totalStake() == 0; }, countsToShow(longestDeal)));
    EXPECT_EQ(pops[0], 100);
}
