/*
 * Plays rounds at the live table against the test server and compares three views of the money:
 * what the table shows, what it signals, and what the server's ledger holds. Most tests wait for
 * the next betting phase, place chips, let the count run to zero and then read the outcome. The
 * table sends a bet only when betting closes, so until then balance and ledger differ by the
 * stake. The last test leaves the table out and talks to the server through the player's socket.
 */
#include "rules/Roulette.h"
#include "tests/roulette/RouletteGuest.h"

#include <set>

using namespace rules::roulette;

namespace {

constexpr PlayerOptions unseen{.window = false};

/// What a table has asked its view to do.
struct Seen : QObject {
    explicit Seen(SpawnCoins& table) {
        // Passing `this` as the context ends the connections when this object is destroyed, so no
        // handler writes to members that are gone.
        connect(&table, &SpawnCoins::message, this, [this](const QString& text) { messages << text; });
        connect(&table, &SpawnCoins::limitReached, this, [this] { ++limitWarnings; });
        connect(&table, &SpawnCoins::seatServed, this, [this](int seat, int net) { nets[seat] = net; });
        // Chips thrown as decoration are left out, so the lists hold players' bets only. Seat 0 is
        // the table's own player, and others see that player at another seat.
        connect(&table, &SpawnCoins::chipThrown, this, [this](int seat, int area, int, bool decoration) {
            if (!decoration)
                chips[seat].push_back(area);
        });
        connect(&table, &SpawnCoins::chipsTakenBack, this, [this](int seat, int count) {
            // A negative count takes back all chips, otherwise the last `count` go. Taking 3 from
            // 1 wraps around as unsigned, becomes -2 again as int and is raised to 0.
            chips[seat].resize(count < 0 ? 0 : std::max<int>(chips[seat].size() - count, 0));
        });
        connect(&table, &SpawnCoins::cleared, this, [this] { chips.clear(); });
    }

    QStringList messages;
    int limitWarnings = 0;
    /// By seat.
    std::map<int, int> nets;
    std::map<int, std::vector<int>> chips;
};

} // namespace

TEST(RouletteTable, ARoundByTapsEndsWithTheLedgersBalance) {
    World world;
    // Earlier rounds fill the history board.
    world.frameSeconds = 0.5;
    // The history is checked down to its twentieth number further below, so many rounds must have
    // passed before the guest sits down.
    world.run(800);
    world.frameSeconds = 0.05;
    RouletteGuest guest(world);
    Player& player = guest.player;
    guest.untilNextBetting();

    guest.tapArea(area::red);
    player.tap("cancelBet", 0);
    EXPECT_EQ(player.text("balance"), "10000");
    for (int area : {17, area::split14and17, 63, 0})
        guest.tapArea(area);
    // The button takes back only the last chip, the one on 0. The rest is 3 x 50, then 100 on
    // black, doubled to 500, then 500 on the column: 1000 in all, with 100 of it on 17.
    player.tap("undoBet", 0);
    player.tap("nextChip", 0);
    guest.tapArea(area::black);
    player.tap("doubleBet", 0);
    player.tap("chip500", 0);
    guest.tapArea(area::secondColumn);
    EXPECT_EQ(player.text("stake17"), "100");
    EXPECT_EQ(player.text("balance"), "9000");
    // Black is already taken, and red belongs to the same outside group, so this tap only brings
    // up the warning.
    guest.tapArea(area::red);
    world.run(0.4);
    EXPECT_TRUE(player.find("maxbetlable"));
    const rules::Stakes stakes = guest.table().stakes();

    guest.untilCount(0);
    ASSERT_TRUE(world.runUntil([&] { return guest.table().property("spinning").toBool(); }));
    const double resultSeconds = world.clock.nowSeconds();
    EXPECT_EQ(player.text("pot"), "1000");
    world.run(3.8);
    player.screenshot("roulette-wheel");
    EXPECT_EQ(player.text("balance"), "9000") << "the balance waits for the ball";
    const int number = guest.untilResult();
    EXPECT_NEAR(world.clock.nowSeconds() - resultSeconds, 4.25, 0.15);
    EXPECT_EQ(player.text("winningNumber"), QString::number(number));
    // The number's own marker must show, and of the outside areas exactly those that cover it.
    for (int area : {number, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150})
        EXPECT_EQ(player.find(QString("winning%1").arg(area)) != nullptr, covers(area, number)) << area;
    world.run(2.4);
    player.screenshot("roulette-result");
    world.run(1.8);
    // The profit line counts gains on winning areas without taking off lost stakes. The ledger,
    // which has already paid the 1000, gets the winning stakes back as well.
    EXPECT_EQ(player.text("alert/line"), QString("Profit: %1").arg(winnings(stakes, number)));
    EXPECT_EQ(guest.ledger(), 9000 + rules::grossReturn(stakes, returnsOf(number)));
    EXPECT_EQ(player.text("balance"), QString::number(guest.ledger()));

    guest.untilNextBetting();
    // The board and the list run in opposite directions: slot 19 holds the newest number, while
    // slot 0 shows entry 19 of winners().
    EXPECT_EQ(player.text("history19"), QString::number(number));
    EXPECT_EQ(player.text("history0"), QString::number(guest.table().winners().at(19)));
    player.tap("repeatBet");
    EXPECT_EQ(guest.table().stakes(), stakes);
    guest.untilCount(7);
    guest.tapArea(63);
    world.run(0.5);
    player.screenshot("roulette");

    // A bet is sent only at the close, so leaving before it costs nothing.
    const int before = guest.ledger();
    player.tap("leave", 15);
    EXPECT_EQ(guest.ledger(), before);
    EXPECT_EQ(player.text("balance"), QString::number(before));
}

TEST(RouletteTable, WinsAndLossesPopTheirTrueNet) {
    World world;
    world.frameSeconds = 0.1;
    RouletteGuest guest(world, unseen);
    Seen seen(guest.table());
    std::set<bool> outcomes;
    // The draw decides which outcome comes, so rounds go on until a win and a loss have both been
    // seen, up to twenty. Zero is not red and counts as a loss.
    for (int round = 0; round < 20 && outcomes.size() < 2; ++round) {
        guest.untilNextBetting();
        guest.table().spwanthecoin(area::red);
        // Read while betting is open, when the ledger does not yet contain the stake. The net of
        // +50 or -50 therefore applies to it directly.
        const int before = guest.ledger();
        const bool won = isRed(guest.untilResult());
        outcomes.insert(won);
        EXPECT_EQ(guest.table().boardText() == "Zero Profit", !won);
        world.run(2.5);
        EXPECT_EQ(seen.nets[0], won ? 50 : -50);
        EXPECT_EQ(guest.ledger(), before + seen.nets[0]);
        EXPECT_EQ(guest.balance(), guest.ledger());
    }
    EXPECT_EQ(outcomes.size(), 2);
}

TEST(RouletteTable, TakingChipsBackFreesTheirCoinsAndPlacesAndTouchesNobodyElse) {
    World world;
    world.frameSeconds = 0.1;
    RouletteGuest guest(world, unseen), other(world, unseen);
    SpawnCoins& table = guest.table();
    Seen seen(table), seenByOther(other.table());
    guest.untilNextBetting();
    other.table().spwanthecoin(7);

    for (int number = 1; number <= 13; ++number)
        table.spwanthecoin(number);
    // Twelve numbers fill the places, and only the thirteenth is refused.
    EXPECT_EQ(seen.limitWarnings, 1);
    table.DoubleTheBet();
    // Takes back the chip on 12 together with its double: 12 x 50 doubled is 1200, less 100 is
    // 1100. That frees a place, so 13 is now accepted and the stake is 1150.
    table.Undo();
    table.spwanthecoin(13);
    world.run(0.5);
    EXPECT_EQ(table.stakes()[12], 0);
    EXPECT_EQ(guest.balance(), 10000 - 1150);
    EXPECT_EQ(other.table().seatStakes()[1], 1150);
    EXPECT_EQ(seenByOther.chips[1], (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}));

    // Both functions empty the whole bet, unlike Undo(), which takes the last chip only. The cast
    // picks the overload without parameters, since the bare name would be ambiguous in this list.
    for (const auto takeBack :
         {&SpawnCoins::undoBet, static_cast<void (SpawnCoins::*)()>(&SpawnCoins::CancleBetBtnFunc)}) {
        table.spwanthecoin(area::black);
        (table.*takeBack)();
        world.run(0.5);
        EXPECT_EQ(guest.balance(), 10000);
        EXPECT_TRUE(seenByOther.chips[1].empty());
        EXPECT_EQ(seenByOther.chips[0], std::vector{7});
        EXPECT_EQ(other.table().totalStake(), 50);
    }
    table.spwanthecoin(area::red);
    // A zero group cannot be played, so the total stays at the 50 on red.
    table.spwanthecoin(151);

    guest.untilCount(0);
    table.Undo();
    table.DoubleTheBet();
    table.undoBet();
    EXPECT_EQ(table.totalStake(), 50) << "a closed bet cannot change";
    const auto records = guest.player.network.sentMessages("rlltuserbet");
    ASSERT_EQ(records.size(), 1);
    // The text starts with the Socket.IO prefix 42, which has to go before parsing. What follows
    // is an array of event name and record, and the record is itself JSON in a string, hence the
    // second parse.
    const Json record = parseJson(asText(at(parseJson(records[0].mid(2)), 1)).toUtf8());
    rules::Stakes onRed(areaCount);
    onRed[area::red] = 50;
    EXPECT_EQ(at(record, "bets"), Json(onRed));

    // A repeated bet counts as covered, shows to the others as a total only, and is not offered again.
    guest.untilNextBetting();
    table.SetPreviousBet();
    // Refused, because the repeated red already occupies this outside group. The stakes must still
    // be red alone.
    table.spwanthecoin(area::black);
    world.run(0.5);
    EXPECT_EQ(table.stakes(), onRed);
    EXPECT_EQ(seen.chips[0], std::vector{area::red});
    EXPECT_TRUE(seenByOther.chips[1].empty());
    EXPECT_EQ(other.table().seatStakes()[1], 50);
    table.DoubleTheBet();
    guest.untilNextBetting();
    EXPECT_FALSE(table.canRepeat());
}

TEST(RouletteTable, TheCapIsTestedBeforeAChipAndAfterADouble) {
    World world;
    world.frameSeconds = 0.1;
    RouletteGuest guest(world, unseen);
    SpawnCoins& table = guest.table();
    Seen seen(table);
    const auto place = [&table](std::initializer_list<int> values) {
        for (int value : values) {
            // SetCoin counts the chips from 1, indexOf from 0.
            table.SetCoin(table.chips().indexOf(value) + 1);
            table.spwanthecoin(5);
        }
    };
    guest.untilNextBetting();
    // Two chips use up the 10000 coins. The chip of 10 and the double are then both refused for
    // lack of money, which gives the two messages.
    place({5000, 5000, 10});
    table.DoubleTheBet();
    EXPECT_EQ(seen.messages, QStringList(2, "insufficient balance\r\nplease recharge"));

    world.setCoins(guest.player.code(), 100'000);
    // The new amount is set in the server's ledger only, so the table has to fetch it before it
    // can be spent.
    table.seats()->ReciveUpdatedMoneyInfo();
    world.run(0.5);
    seen.messages.clear();
    place({1000, 1000, 500, 10});
    table.DoubleTheBet();
    // Takes away the 10 again, which leaves 10000 + 2500. Doubled, that is exactly 25000.
    table.Undo();
    table.DoubleTheBet();
    EXPECT_EQ(table.totalStake(), 25000);
    // The 5000 is still accepted and lifts the stake to 30000, but the 10 after it is refused.
    place({5000, 10});
    EXPECT_EQ(table.totalStake(), 30000);
    EXPECT_EQ(seen.messages, QStringList(2, "You can not bet more"));

    const int number = guest.untilResult();
    // The ledger keeps 100000 - 30000. If 5 comes, the whole stake lies on it and returns 36
    // times.
    EXPECT_EQ(guest.ledger(), 70'000 + (number == 5 ? 36 * 30'000 : 0));
}

TEST(RouletteTable, ADoubleIsTestedOnWhatItAdds) {
    struct Case {
        std::vector<int> chips;
        int stakeAfter;
        QStringList messages;
    };
    World world;
    world.frameSeconds = 0.1;
    RouletteGuest guest(world, unseen);
    SpawnCoins& table = guest.table();
    Seen seen(table);
    const QStringList refused{"insufficient balance\r\nplease recharge"};
    for (const Case& round : {
             // Each round starts with 10000 coins, and a double needs as much again as is staked.
             // After 4000 there are 6000 left, after 5000 exactly 5000, which still suffices.
             // After 5010 only 4990 are left, so the double is refused and the stake stays.
             Case{{1000, 1000, 1000, 1000}, 8000, {}},
             Case{{5000}, 10000, {}},
             Case{{5000, 10}, 5010, refused},
         }) {
        SCOPED_TRACE(round.stakeAfter);
        guest.untilNextBetting();
        seen.messages.clear();
        for (int value : round.chips) {
            table.SetCoin(table.chips().indexOf(value) + 1);
            table.spwanthecoin(5);
        }
        table.DoubleTheBet();
        EXPECT_EQ(table.totalStake(), round.stakeAfter);
        EXPECT_EQ(guest.balance(), guest.ledger() - round.stakeAfter);
        EXPECT_EQ(seen.messages, round.messages);
        // An emptied bet costs nothing at the close, so the next case starts with the same
        // balance.
        table.CancleBetBtnFunc();
    }
}

TEST(RouletteTable, ALateJoinerWaitsAndANumberOffTheWheelSpoilsNoRound) {
    World world;
    world.frameSeconds = 0.1;
    // Lets the round get under way first, so that the guest arrives when betting has already
    // begun. The two count checks below confirm it.
    world.run(10);
    RouletteGuest guest(world);
    ASSERT_TRUE(world.runUntil([&] { return guest.table().count() > 0; }));
    ASSERT_LT(guest.table().count(), rules::bettingCount);
    EXPECT_TRUE(guest.player.find("FirstMatchBlocker"));
    guest.tapArea(5);
    EXPECT_EQ(guest.table().totalStake(), 0);

    guest.player.network.tamperMessage = [](const QUrl&, QByteArray& text) {
        // Changes only what this guest is told. The server still settles on the number it has
        // drawn.
        if (text.contains(R"("rlltresult")"))
            text = R"(42["rlltresult",{"result":37}])";
    };
    guest.untilNextBetting();
    guest.tapArea(5);
    guest.untilNextBetting();
    EXPECT_FALSE(guest.player.find("ball"));
    // The bet of 50 was settled although the table could not show the result, and the balance has
    // followed the ledger. The next round then takes bets as usual.
    EXPECT_NE(guest.ledger(), 10000);
    EXPECT_EQ(guest.balance(), guest.ledger());
    EXPECT_EQ(guest.player.text("history0"), "");
    guest.tapArea(6);
    EXPECT_EQ(guest.table().totalStake(), 50);
}

TEST(RouletteServer, SettlesEveryAreaOnEveryNumberAndTakesNothingOnAZeroGroup) {
    World world;
    Player& player = world.addPlayer(unseen);
    world.frameSeconds = 0.5;
    world.setCoins(player.code(), 5'000'000);
    rules::Stakes stakes(areaCount);
    // Each playable area gets a different stake, 1, 2, 3 and so on, so that paying one area in
    // place of another would change the net.
    std::iota(stakes.begin(), stakes.begin() + playableAreaCount, 1);

    SocketIoClient& socket = player.scene().sockets.socket;
    std::optional<int> result;
    socket.on("rlltresult", [&](const Json& arguments) { result = intAt(at(arguments, 0), "result"); });
    // The handlers refer to `stakes` itself, so the zero-group stake set near the end goes out
    // with the next bet. A bet is sent when the count reaches 0.
    socket.on("Rllttimer", [&](const Json& arguments) {
        const Json record = {{"id", player.code()}, {"betindex", rules::totalOf(stakes)}, {"bets", stakes}};
        if (at(arguments, 0) == 0)
            socket.send("rlltuserbet", toText(record).toStdString());
    });
    const auto playRound = [&] {
        const int before = world.coinsOf(player.code());
        result.reset();
        EXPECT_TRUE(world.runUntil([&] { return result.has_value(); }));
        return world.coinsOf(player.code()) - before;
    };

    std::set<int> drawn;
    // Draws cannot be chosen, so rounds repeat until each number has come up at least once, with
    // 600 as the limit.
    for (int round = 0; round < 600 && drawn.size() < numberCount; ++round) {
        const int net = playRound();
        ASSERT_TRUE(result && isNumber(*result));
        drawn.insert(*result);
        int expected = 0;
        // An area of n numbers wins 36 / n - 1 times its stake, so a corner of four wins 8 times.
        // A losing area costs its stake once.
        for (int area = 0; area < playableAreaCount; ++area)
            expected += stakes[area] * (covers(area, *result) ? 36 / std::ssize(numbersOf(area)) - 1 : -1);
        ASSERT_EQ(net, expected) << "on " << *result;
    }
    EXPECT_EQ(drawn.size(), numberCount);

    // The stakes on all playable areas are still in this bet. A net of 0 shows that the zero group
    // makes the server refuse the bet as a whole, not just that one area.
    stakes[playableAreaCount] = 10;
    EXPECT_EQ(playRound(), 0);
    world.expectLedgerBalanced();
}
