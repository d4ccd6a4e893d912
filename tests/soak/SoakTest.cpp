// The whole app under random taps and a bad network. CARDROOM_MINUTES sets the virtual length of a run, and
// CARDROOM_SEED the first seed; a failure names the seed that replays it.

#include "Monkey.h"

namespace {

int setting(const char* name, int fallback) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

class Soak : public testing::TestWithParam<int> {
protected:
    Soak() {
        world.frameSeconds = 0.05;
        for (int number = 0; number < 4; ++number)
            monkeys.push_back(std::make_unique<Monkey>(world, world.addPlayer({.loggedIn = number > 0})));
    }

    /// Everyone sets out for one game, so that they meet; with no game they roam the lobby.
    void playFor(double seconds, const QString& game, Faults faults) {
        for (const auto& monkey : monkeys) {
            if (!game.isEmpty())
                monkey->visit(game);
            monkey->suffer(faults);
            monkey->playedBots = false;
        }
        for (const double end = world.clock.nowSeconds() + seconds; world.clock.nowSeconds() < end;) {
            monkeys[world.random.range(0, 4)]->act();
            world.run(0.1);
            if (faults.dropped > 0 && world.random.range(0, world.server ? 3000 : 50) == 0)
                world.server ? world.stopServer() : world.startServer();
        }
    }

    void recover() {
        if (!world.server)
            world.startServer();
        for (const auto& monkey : monkeys)
            monkey->suffer({});
        world.run(7);
        for (const auto& monkey : monkeys) {
            const bool reached = monkey->returnToLobby();
            if (!reached)
                monkey->player().screenshot("dead-screen");
            ASSERT_TRUE(reached) << "A screen has no way out.";
        }
        world.expectLedgerBalanced();
    }

    /// The net of the turn-based tables' coin moves so far.
    qint64 tableNet() {
        const auto row =
            world.backend().db.row("SELECT total(coins) AS net FROM ledger WHERE reason LIKE 'table %'");
        return row.value()["net"].toLongLong();
    }

    void expectNothingPaidTwice() {
        server::Database& db = world.backend().db;
        // A live round lasts longer than 20 seconds, and a run is shorter than a day.
        EXPECT_FALSE(db.row(R"(SELECT 1 FROM ledger a JOIN ledger b USING (code, reason) WHERE a.id < b.id
            AND (reason LIKE '% bet' OR reason LIKE '% win') AND unixepoch(b.at) - unixepoch(a.at) < 20)"));
        EXPECT_FALSE(db.row(R"(SELECT 1 FROM ledger WHERE reason LIKE '% bonus' OR reason = 'welcome coins'
            GROUP BY code, reason, date(at) HAVING count(*) > 1)"));
        EXPECT_EQ(db.rows("SELECT id FROM orders WHERE status = 'completed'").size(),
                  db.rows("SELECT id FROM ledger WHERE reason IN (SELECT kind FROM orders)").size());
    }

    /// After a restart each player sees the ledger's balance. Then it is topped up for the next game.
    void checkBalances() {
        for (const auto& monkey : monkeys) {
            Player& player = monkey->player();
            player.launch();
            if (!world.backend().accounts.byCode(player.code())) {
                // A damaged answer gave the session a code that nobody has.
                player.scene().session.ClearUserData();
                player.launch();
            }
            EXPECT_EQ(player.text("balance").toInt(), world.coinsOf(player.code()));
            if (world.coinsOf(player.code()) < 2000) {
                world.setCoins(player.code(), 10'000);
                player.launch();
            }
        }
    }

    const int seed = setting("CARDROOM_SEED", 1) + GetParam();
    World world{static_cast<std::uint64_t>(seed)};
    std::vector<std::unique_ptr<Monkey>> monkeys;
};

} // namespace

TEST_P(Soak, FourPlayersTapAtRandomOnABadNetwork) {
    SCOPED_TRACE("Replay with CARDROOM_SEED=" + std::to_string(seed) + " and --gtest_filter=*/0");
    const QStringList games = {"teenpatti",   "rummy",    "andarbahar", "dragontiger",
                               "sevenupdown", "roulette", "",           "practice"};
    const Faults weathers[] = {{0.05, 0, 0}, {0.1, 0.01, 0.02}, {0.02, 0.005, 0.2}};
    for (int leg = seed; world.clock.nowSeconds() < setting("CARDROOM_MINUTES", 12) * 60 && !HasFailure();
         ++leg) {
        const Faults faults = world.random.pick(weathers);
        const qint64 netBefore = tableNet();
        playFor(90, games[leg % games.size()], faults);
        recover();
        expectNothingPaidTwice();
        // Between members, and with every message arriving whole, no more is paid out than was paid in.
        if (faults.dropped == 0 && std::ranges::none_of(monkeys, &Monkey::playedBots)) {
            EXPECT_LE(tableNet(), netBefore) << "in leg " << leg;
        }
        if (!HasFailure())
            checkBalances();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(0, 8));
