/*
 * Plays the practice tables with the server stopped and checks their timing, their payouts in play
 * money and that the real balance stays untouched. The Practice fixture opens a table by taps and
 * keeps one time mark, which secondsUntil moves forward at each awaited moment, so the checks must
 * follow the order of the phases. Expected prizes are worked out from the chip signals and the
 * dice or cards, then compared with what the table announces or pays. Two further tests cover
 * PlayMoney itself and the silence after a table is left.
 */
#include "lobby/sound/SoundManager.h"

#include "tests/sides/Seated.h"

#include <QQuickItem>

#include <cstring>

namespace {

/// A practice table that is opened by taps and played with the server stopped.
class Practice : public testing::Test {
protected:
    template <class Controller = SidesPractice>
    Controller& open(const QString& panel) {
        world.stopServer();
        player.tap("practiceTile");
        // Counted after the practice page is up but before the table opens, so
        // expectNoCoinsTouched sees just the requests made from the table on.
        requests = player.network.requestsTo("").size();
        player.tap(panel + "Tile", 0.1);
        // The tap itself ran the world for 0.1 s, which is taken off again so that the first phase
        // is measured from the opening.
        openedSeconds = world.clock.nowSeconds() - 0.1;
        return player.panel<Controller>(panel);
    }
    void SetUp() override { world.frameSeconds = 1.0 / 20; }
    /// The seconds since the last such moment, or since the table opened.
    double secondsUntil(const std::function<bool()>& condition) {
        EXPECT_TRUE(world.runUntil(condition));
        const double now = world.clock.nowSeconds();
        // Returns the time since the old mark and sets the new one. Plain world.run calls leave
        // the mark alone, so their time counts towards the next phase measured.
        return now - std::exchange(openedSeconds, now);
    }
    int chipsOnTable() { return player.find("chips")->property("count").toInt(); }
    void expectNoCoinsTouched() {
        EXPECT_TRUE(player.sees("No coins at stake"));
        EXPECT_EQ(player.text("balance"), "10000");
        EXPECT_EQ(player.network.requestsTo("").size(), requests);
    }

    World world;
    // Built from world, so it has to be declared after it.
    Player& player = world.addPlayer();
    double openedSeconds = 0;
    std::size_t requests = 0;
};

TEST_F(Practice, DragonTigerKeepsItsCycleAndAnnouncesTheTrueWin) {
    auto& table = open<TDController>("dragonTigerPractice");
    player.tap("chip100");
    player.tap("betTiger");
    EXPECT_EQ(chipsOnTable(), 0) << "betting is not open yet";

    for (int round = 0; round < 3; ++round) {
        // The first round opens sooner, after 5 s; later ones wait 8 s from the clearing of the
        // cards.
        EXPECT_NEAR(secondsUntil([&] { return table.isBettingOpen(); }), round == 0 ? 5 : 8, 0.3);
        for (const char* control : {"chip100", "betTiger", "chip50", "betTie", "chip25", "betDragon"})
            player.tap(control);
        EXPECT_NEAR(secondsUntil([&] { return table.alertText() == "Please Stop Bet."; }), 16, 0.2);
        // A tap after the stop must not count: the caption below still shows 100 + 50 + 25 = 175.
        player.tap("betTiger");
        EXPECT_NEAR(secondsUntil([&] { return !table.faces().isEmpty(); }), 2, 0.2);
        EXPECT_EQ(player.text("seat0/seatCaption"), "$175");
        EXPECT_NEAR(secondsUntil([&] { return table.winSide() >= 0; }), 3, 0.2);

        const int lead = table.faces()[0].section('_', 1).toInt() - table.faces()[1].section('_', 1).toInt();
        // Practice prizes do not follow the odds in dragonTiger: 150 is 1.5 times the 100 on
        // Tiger, 37.5 is 1.5 times the 25 on Dragon, and 100 is twice the 50 on the tie.
        EXPECT_EQ(table.alertText(), lead > 0   ? "!*TIGER WIN*!\n Tolvin Won: 150"
                                     : lead < 0 ? "!*DRAGON WIN*!\n Tolvin Won: 37.5"
                                                : "!*ITS A TIE*!\n Tolvin Won: 100");
        world.run(0.5);
        player.screenshot("dragontiger-practice");
        EXPECT_NEAR(secondsUntil([&] { return table.faces().isEmpty(); }), 15, 0.2);
        EXPECT_EQ(chipsOnTable(), 0);
    }
    expectNoCoinsTouched();
}

TEST_F(Practice, SevenUpDownPaysThePlayerAndTheBotsWhatTheirChipsWon) {
    auto& table = open<UDController>("sevenUpDownPractice");
    std::map<int, int> pops;
    QObject::connect(&table, &SidesPractice::seatPopped, [&](int seat, int prize) { pops[seat] = prize; });
    std::vector<std::tuple<int, int, int>> botBets;
    QObject::connect(&table, &SidesPractice::chipsThrown,
                     [&](ChipPlace from, ChipPlace to, int value, int count) {
                         // Throws from a seat with value 0 are taken as the bots' bets, and each
                         // of their chips counts as 1000.
                         if (from.kind == ChipPlace::Seat && value == 0)
                             botBets.emplace_back(from.index, to.index, count * 1000);
                     });

    int money = UDController::startingMoney;
    for (int round = 0; round < 3; ++round) {
        EXPECT_NEAR(secondsUntil([&] { return table.isBettingOpen(); }), 3, 0.3);
        for (const char* control : {"chip500", "betUp", "betDown", "chip100", "bet7"})
            player.tap(control);
        world.run(11);
        player.screenshot("sevenupdown-practice");
        EXPECT_NEAR(secondsUntil([&] { return !table.isBettingOpen(); }), 15, 0.2);
        EXPECT_NEAR(secondsUntil([&] { return table.winSide() >= 0; }), 4.6, 0.3);

        const int side = table.winSide(), total = table.dice()->twoDiceTotalOutcome();
        EXPECT_EQ(side, total > 7 ? 0 : total < 7 ? 2 : 1);
        // The player has 500 on Up, 500 on Down and 100 on seven. A seven pays 700 and anything
        // else 1000, so the round costs 400 or 100 of the 1100 staked.
        std::map<int, int> prizes = {{0, total == 7 ? 700 : 1000}};
        for (const auto& [seat, backed, stake] : std::exchange(botBets, {}))
            if (backed == side)
                prizes[seat] = stake * sevenUpDown.odds[side];
        money += prizes[0] - 1100;
        EXPECT_NEAR(secondsUntil([&] { return !pops.empty(); }), 6, 0.2);
        // The wait ends at the first pop, so every winner has to pop within the same frame.
        // Comparing whole maps also catches a loser that pops.
        EXPECT_EQ(std::exchange(pops, {}), prizes);
        EXPECT_EQ(player.text("seat0/seatCaption"), QString("$%1").arg(money));
        EXPECT_NEAR(secondsUntil([&] { return table.dice()->stage() == Dice::Hidden; }), 5, 0.2);
        EXPECT_EQ(chipsOnTable(), 0);
    }

    ASSERT_TRUE(world.runUntil([&] { return table.isBettingOpen(); }));
    // The first tap stakes 5000. The second would need 10000 in all, more than is left, and must
    // leave the stake as it is.
    for (const char* control : {"chip5000", "betUp", "betUp"})
        player.tap(control);
    EXPECT_EQ(table.stakes()[0], 5000);
    EXPECT_TRUE(player.sees("Not enough play money"));
    expectNoCoinsTouched();
}

TEST_F(Practice, TheBotsTablePaysEachWinnerInTurnAtTheOdds) {
    using State = MyNewUD_Controller::GameState;
    auto& table = open<MyNewUD_Controller>("sevenUpDownBots");
    using Payouts = std::vector<std::pair<int, int>>;
    Payouts paid;
    int bets[6][3] = {};
    int laidOut = 0;
    QObject::connect(&table, &SidesPractice::chipsThrown, [&](ChipPlace from, ChipPlace to, int, int count) {
        if (from.kind == ChipPlace::Seat) {
            EXPECT_EQ(table.gameState(), State::Betting);
            bets[from.index][to.index] += count;
        } else if (from.kind == ChipPlace::Dealer) {
            // Chips the dealer lays out are added here, and each prize owed is taken off later.
            // Ending a round at 0 proves that the dealer put down exactly what the winners took.
            laidOut += count;
        } else {
            paid.emplace_back(to.index, count);
        }
    });
    const auto secondsUntilState = [&](State state) {
        return secondsUntil([&] { return table.gameState() == state; });
    };

    for (int round = 0; round < 4; ++round) {
        EXPECT_NEAR(secondsUntilState(State::Betting), 4, 0.3);
        EXPECT_NEAR(secondsUntilState(State::RollDice), 15, 0.2);
        EXPECT_NEAR(secondsUntilState(State::EndBet), 4.6, 0.3);
        const int side = rules::sevenupdown::winner(table.dice()->twoDiceTotalOutcome());
        Payouts owed;
        double seconds = 0.5;
        for (int seat = 0; seat < 6; ++seat) {
            if (const int coins = bets[seat][side] * sevenUpDown.odds[side]; coins > 0) {
                // The payout starts with 0.5 s, the first winner adds 0.7 s once, and every winner
                // adds 0.8 s and 0.06 s a coin. Winners of 4 and 6 coins give 0.5 + 0.7 + 1.04 +
                // 1.16 = 3.4 s.
                seconds += (owed.empty() ? 0.7 : 0) + 0.8 + 2 * 0.03 * coins;
                owed.emplace_back(seat, coins);
                laidOut -= coins;
            }
        }
        if (owed.size() > 1) {
            world.runUntil([&] { return paid.size() == 2; });
            world.run(0.4);
            player.screenshot("sevenupdown-bots");
        }
        EXPECT_NEAR(secondsUntilState(State::StartBet), seconds, 0.5);
        // Both lists are compared in order, so winners must be paid one after another by rising
        // seat number.
        EXPECT_EQ(std::exchange(paid, {}), owed);
        EXPECT_EQ(laidOut, 0);
        EXPECT_EQ(chipsOnTable(), 0);
        std::memset(bets, 0, sizeof bets);
    }
    expectNoCoinsTouched();
}

TEST(PlayMoney, NeverGoesBelowNothing) {
    PlayMoney money(100);
    money.take(60);
    money.give(10);
    EXPECT_EQ(money.amount(), 50);
    EXPECT_FALSE(money.covers(51));
    // The death check runs its statement in a child process, so money still holds 50 here
    // afterwards. The text must appear in the failure message.
    EXPECT_DEATH(money.take(51), "covers");
    EXPECT_DEATH(PlayMoney(-1), "amount");
}

TEST(PracticeTables, LeavingInAnyPhaseEndsEverySound) {
    World world;
    world.frameSeconds = 0.1;
    Player& player = world.addPlayer({.window = false});
    SoundManager& sounds = player.scene().sounds;
    for (const char* panel : {"dragonTigerPractice", "sevenUpDownPractice", "sevenUpDownBots"}) {
        // These moments fall in different phases. On the Seven Up Down practice table betting runs
        // from 3 to 18 s and the winner shows at 22.6 s, so they hit the lead-in, the betting, the
        // roll, the result and the time after the payout.
        for (double seconds : {1.0, 10.0, 21.5, 24.0, 29.0}) {
            player.scene().ui.PushPanel(&player.panel(panel));
            world.run(seconds);
            player.panel<Table>(panel).LeaveGame();
            const auto heard = [&] {
                return std::ranges::any_of(sounds.sources(), [&](AudioSource* source) {
                    return source != &sounds.lobbyMusic && source->isPlaying();
                });
            };
            // Waits the full 10 s after leaving, so a sound that was already scheduled and starts
            // late is caught too. The lobby music alone may play.
            EXPECT_FALSE(world.runUntil(heard, 10)) << panel << " left after " << seconds;
            EXPECT_FALSE(player.scene().ui.isAtTable());
        }
    }
}

} // namespace
