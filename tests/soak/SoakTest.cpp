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
        for (const QString& outcome : outcomes)
            CapturedLog::tally(outcome);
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
        if (faults.slowMember || faults.fitfulMember) {
            ++slowLegs;
            const bool fitful = faults.fitfulMember;
            monkeys[world.random.range(0, 4)]->player().network.delaySeconds = [this, fitful] {
                return !fitful || world.random.range(0, 2) == 0 ? world.random.real(2, 3) : 0;
            };
        }
        for (const double end = world.clock.nowSeconds() + seconds; world.clock.nowSeconds() < end;) {
            monkeys[world.random.range(0, 4)]->act();
            world.run(0.1);
            if (faults.serverStops && world.random.range(0, world.server ? 3000 : 50) == 0)
                world.server ? world.stopServer() : world.startServer();
            if (faults.leavesTogether && world.random.range(0, 150) == 0)
                leaveTogether();
            if (faults.restartsWhileAway && world.server && world.random.range(0, 600) == 0)
                restartWhileAway();
            if (faults.killsAtTables && world.random.range(0, 200) == 0)
                killAtTable();
        }
    }

    /// Two or more of the players at tables leave within a few frames of each other, and now and then one
    /// of them loses its connection instead, which the service may notice only when its pings go unanswered.
    void leaveTogether() {
        std::vector<Monkey*> seated;
        for (const auto& monkey : monkeys)
            if (monkey->atTable())
                seated.push_back(monkey.get());
        if (seated.size() < 2)
            return;
        for (std::size_t index = seated.size() - 1; index > 0; --index)
            std::swap(seated[index], seated[world.random.range(0, static_cast<int>(index) + 1)]);
        const int count = world.random.range(2, static_cast<int>(seated.size()) + 1);
        ++leavesTogether;
        for (int index = 0; index < count; ++index) {
            if (world.random.range(0, 4) == 0) {
                MemoryNetwork& network = seated[index]->player().network;
                if (world.random.range(0, 2) == 0) {
                    ++unseenDrops;
                    network.loseChannels();
                } else {
                    network.cutChannels();
                }
            } else
                seated[index]->leaveTable();
            for (int frames = world.random.range(0, 4); frames > 0; --frames)
                world.step();
        }
    }

    /// The app of a player at a table is killed, often as others there leave within a few frames; it is
    /// launched again up to ten seconds later, when it may ask the room service about its place.
    void killAtTable() {
        std::vector<Monkey*> seated;
        for (const auto& monkey : monkeys)
            if (monkey->atTable())
                seated.push_back(monkey.get());
        if (seated.empty())
            return;
        for (std::size_t index = seated.size() - 1; index > 0; --index)
            std::swap(seated[index], seated[world.random.range(0, static_cast<int>(index) + 1)]);
        ++killsAtTables;
        Player& killed = seated.front()->player();
        const int leavers = world.random.range(0, static_cast<int>(seated.size()));
        // The killed one goes first, last, or anywhere between the leavers.
        const int killedAt = world.random.range(0, leavers + 1);
        for (int index = 0; index <= leavers; ++index) {
            if (index == killedAt)
                killed.kill();
            if (index < leavers)
                seated[index + 1]->leaveTable();
            for (int frames = world.random.range(0, 4); frames > 0; --frames)
                world.step();
        }
        world.run(world.random.real(0.5, 10));
        killed.launch();
    }

    /// One player's connection goes down, the room service restarts while it is away, and it comes back.
    /// Now and then another player at a table leaves it first, and the one that goes away is sent to the
    /// background just before, which hands the master's role to another member.
    void restartWhileAway() {
        Monkey& away = *monkeys[world.random.range(0, 4)];
        MemoryNetwork& network = away.player().network;
        ++restartsWhileAway;
        if (away.atTable() && world.random.range(0, 2) == 0) {
            for (const auto& monkey : monkeys) {
                if (monkey.get() != &away && monkey->atTable()) {
                    ++leaversBeforeRestart;
                    monkey->leaveTable();
                    world.run(world.random.real(0.1, 1));
                    break;
                }
            }
        }
        const bool paused = world.random.range(0, 2) == 0;
        if (paused) {
            emit away.player().device.pausedChanged(true);
            for (int frames = world.random.range(1, 4); frames > 0; --frames)
                world.step();
        }
        // Should its own leave, or word of another's, still be on its way, it dies with the connection, and
        // the service that knew what arrived stops: the service started again tells from its record who left
        // the round for good and who dropped out of it.
        if (hasWordOnItsWay(away))
            ++leavesUnheardAtARestart;
        network.offline = true;
        network.cutChannels();
        if (paused)
            emit away.player().device.pausedChanged(false);
        world.run(world.random.real(1, 3));
        world.stopServer();
        world.run(world.random.real(0.5, 2));
        world.startServer();
        world.run(world.random.real(0, 3));
        network.offline = false;
    }

    /// Whether the player's leave has yet to be answered, or it still counts as a member of its room another
    /// player who has left it.
    bool hasWordOnItsWay(Monkey& away) {
        const RoomClient& rooms = away.player().scene().rooms;
        if (rooms.state() == RoomClient::State::Leaving)
            return true;
        return std::ranges::any_of(rooms.members(), [&](const RoomMember& member) {
            return std::ranges::any_of(monkeys, [&](const auto& monkey) {
                const RoomClient& theirs = monkey->player().scene().rooms;
                return monkey.get() != &away && theirs.nickName() == member.nickName &&
                       (!theirs.inRoom() || theirs.roomName() != rooms.roomName());
            });
        });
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
        // Owed moves are tried again after pauses of up to a minute, and an app may owe another account.
        const bool settled = world.runUntil(
            [this] {
                return std::ranges::none_of(monkeys, [this](const auto& monkey) {
                    return std::ranges::any_of(monkeys, [&monkey](const auto& owner) {
                        return monkey->player().app().services().coins.busy(owner->player().code());
                    });
                });
            },
            300);
        EXPECT_TRUE(settled) << "Coin moves are still under way five minutes after the server is back.";
        world.expectLedgerBalanced();
    }

    /// The net of the turn-based tables' coin moves so far.
    qint64 tableNet() {
        const auto row =
            world.backend().db.row("SELECT total(coins) AS net FROM ledger WHERE reason LIKE 'table %'");
        return row.value()["net"].toLongLong();
    }

    qint64 lastLedgerId() {
        return world.backend()
            .db.row("SELECT coalesce(max(id), 0) AS id FROM ledger")
            .value()["id"]
            .toLongLong();
    }

    /// The tables' coin moves after a ledger row, one a line, to tell which move went wrong.
    std::string tableMovesAfter(qint64 id) {
        std::string moves;
        for (const auto& row : world.backend().db.rows(
                 "SELECT id, at, code, coins FROM ledger WHERE id > ? AND reason LIKE 'table %' ORDER BY id",
                 {id}))
            moves += QString("%1 %2 %3 %4\n")
                         .arg(row["id"].toString(), row["at"].toString(), row["code"].toString(),
                              row["coins"].toString())
                         .toStdString();
        return moves;
    }

    /// Of the tables' moves after a ledger row.
    void expectNoCreditTwice(qint64 afterId) {
        server::Database& db = world.backend().db;
        // A table pays out once a round, a refund once a stake, and no round ends within seconds of the last.
        const auto twice =
            db.row(R"(SELECT a.code, a.coins, a.at FROM ledger a JOIN ledger b USING (code, reason, coins)
            WHERE ? < a.id AND a.id < b.id AND reason = 'table credit' AND unixepoch(b.at) - unixepoch(a.at) < 5)",
                   {afterId});
        EXPECT_FALSE(twice) << "A table credit of "
                            << (twice ? (*twice)["coins"].toString().toStdString() : "") << " to "
                            << (twice ? (*twice)["code"].toString().toStdString() : "") << " at "
                            << (twice ? (*twice)["at"].toString().toStdString() : "") << " landed twice.";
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

    /// After a restart each player soon sees the ledger's balance. Then it is topped up for the next game.
    void checkBalances() {
        for (const auto& monkey : monkeys) {
            Player& player = monkey->player();
            player.launch();
            if (!world.backend().accounts.byCode(player.code())) {
                // A damaged answer gave the session a code that nobody has.
                player.scene().session.ClearUserData();
                player.launch();
            }
            // A live table's bets that the app before sent may be settled only after this one read the
            // balance, which it reads again once they must have been.
            world.runUntil([&] { return player.text("balance").toInt() == world.coinsOf(player.code()); }, 5);
            EXPECT_EQ(player.text("balance").toInt(), world.coinsOf(player.code()));
            if (world.coinsOf(player.code()) < 2000) {
                world.setCoins(player.code(), 10'000);
                player.launch();
            }
        }
    }

    /// What the apps log when a coin lands by one of the rules for leaves, late stakes and unheard wins.
    inline static const QStringList outcomes = {
        "was the last of the round to leave",
        "Nobody can tell any more whether",
        "came in after its round was paid",
        "left before showing that it heard of its win",
        "The last player of the round leaves",
        "The room is gone, so a stake",
        "never reached the room",
        "when it last ran, and asks the room service",
        "who left the round for good",
        "after it left the room that it settled",
        "in the pot it won are owed to",
        "restarted before the member came back",
        "its member replaced by greeting the service again",
        "went as the last of its round",
        "is away, and collects",
        "The room passed on the result of this player's round after it went",
        "The winner came back before the word of its win reached the room service",
        "The room ended with its service before its round did",
        "was paid after it went, so the stake stays in it",
        "reached the room only after the member who paid their pot without them went",
        "and its sender had gone before",
    };
    int slowLegs = 0;
    int leavesTogether = 0;
    int restartsWhileAway = 0;
    int killsAtTables = 0;
    int unseenDrops = 0;
    int leavesUnheardAtARestart = 0;
    int leaversBeforeRestart = 0;

    const int seed = setting("CARDROOM_SEED", 1) + GetParam();
    World world{static_cast<std::uint64_t>(seed)};
    std::vector<std::unique_ptr<Monkey>> monkeys;
};

} // namespace

TEST_P(Soak, FourPlayersTapAtRandomOnABadNetwork) {
    SCOPED_TRACE("Replay with CARDROOM_SEED=" + std::to_string(seed) + " and --gtest_filter=*/0");
    const QStringList games = {"teenpatti",   "rummy",    "andarbahar", "dragontiger",
                               "sevenupdown", "roulette", "",           "practice"};
    const Faults weathers[] = {
        {.delayed = 0.05},
        {.delayed = 0.1, .dropped = 0.01, .damaged = 0.02, .serverStops = true},
        {.delayed = 0.02, .dropped = 0.005, .damaged = 0.2, .serverStops = true},
        {.delayed = 0.1, .messageDropped = 0.01, .messageDamaged = 0.02},
        {.delayed = 0.02,
         .dropped = 0.005,
         .damaged = 0.2,
         .messageDropped = 0.005,
         .messageDamaged = 0.2,
         .serverStops = true},
        {.delayed = 0.05, .leavesTogether = true},
        {.delayed = 0.05, .leavesTogether = true, .slowMember = true},
        {.delayed = 0.02, .dropped = 0.005, .leavesTogether = true, .restartsWhileAway = true},
        {.delayed = 0.05, .killsAtTables = true},
        {.delayed = 0.02, .leavesTogether = true, .restartsWhileAway = true, .fitfulMember = true},
    };
    int legs = 0;
    int judgedLegs = 0;
    int judgedMoves = 0;
    for (int leg = seed; world.clock.nowSeconds() < setting("CARDROOM_MINUTES", 12) * 60 && !HasFailure();
         ++leg) {
        const Faults faults = world.random.pick(weathers);
        const qint64 netBefore = tableNet();
        const qint64 idBefore = lastLedgerId();
        playFor(90, games[leg % games.size()], faults);
        ++legs;
        recover();
        expectNothingPaidTwice();
        // Between members, every coin paid in at a table is paid out again, however answers were lost or
        // garbled and connections or the server went down. A WebSocket message, though, is never lost or
        // garbled on a connection that stays up, and the tables may trust the room to pass theirs on whole,
        // so legs that break that only show that nothing crashes and every screen has a way out.
        if (faults.messagesWhole() && std::ranges::none_of(monkeys, &Monkey::playedBots)) {
            ++judgedLegs;
            judgedMoves += static_cast<int>(lastLedgerId() - idBefore);
            EXPECT_EQ(tableNet(), netBefore)
                << "in leg " << leg << " of " << games[leg % games.size()].toStdString()
                << " (answers dropped " << faults.dropped << ", damaged " << faults.damaged
                << (faults.leavesTogether ? ", leaves together" : "")
                << (faults.slowMember ? ", a slow link" : "")
                << (faults.fitfulMember ? ", a fitful link" : "")
                << (faults.restartsWhileAway ? ", restarts while away" : "")
                << (faults.killsAtTables ? ", kills at tables" : "") << "), whose table moves were:\n"
                << tableMovesAfter(idBefore);
        }
        if (!HasFailure())
            checkBalances();
    }
    RecordProperty("judgedLegs", judgedLegs);
    RecordProperty("judgedLedgerRows", judgedMoves);
    QString met =
        QString(
            "seed %1: %2 judged legs of %10, %3 slow or fitful links, %4 leaves together, %5 restarts while "
            "away (%6 after a leaver), %7 kills at tables, %8 drops that only the player saw, %9 restarts as "
            "a "
            "leave was on its way to or from the one away")
            .arg(seed)
            .arg(judgedLegs)
            .arg(slowLegs)
            .arg(leavesTogether)
            .arg(restartsWhileAway)
            .arg(leaversBeforeRestart)
            .arg(killsAtTables)
            .arg(unseenDrops)
            .arg(leavesUnheardAtARestart)
            .arg(legs);
    for (const QString& outcome : outcomes)
        met += QString("; \"%1\" %2").arg(outcome).arg(CapturedLog::tallied(outcome));
    std::printf("%s\n", qUtf8Printable(met));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(0, 8));
