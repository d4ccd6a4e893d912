/*
 * Moves coins through the app's `CoinClient` against a server in the same `World`, and checks that
 * a move takes effect once or not at all, whatever befalls its answer, the connection, the server
 * or the app. A test builds a `Purse`, disturbs the player's network, server or stored
 * preferences, lets the world's time run and then compares the backend's balance, the balance the
 * app shows and the table rows in the ledger. Moves that must outlive the app pass through the
 * "CoinMoves" preference, the journal, which is read at the next `launch()`. The balance alone
 * could hide a debit and a credit that cancel out, so the row count is checked beside it.
 */
#include "tests/support/World.h"

namespace {

/// One player whose coins are moved straight through the app's `CoinClient`.
struct Purse {
    Purse() : player(world.addPlayer({.window = false})), code(player.code()) {}

    // Looked up through the player on each call, so a test that launches the app again holds no
    // client from before the launch.
    CoinClient& coins() { return player.app().services().coins; }
    // Counts the moves booked for tables. A stake and its return make two rows, while a purchase,
    // booked as "deposit", makes none.
    int tableRows() {
        return static_cast<int>(
            world.backend().db.rows("SELECT id FROM ledger WHERE reason LIKE 'table %'").size());
    }
    // Runs the world until the client has nothing more under way for this code. It gives false
    // when the limit passes first, so callers assert on it before they trust a final balance.
    bool settle(double limitSeconds = 120) {
        return world.runUntil([this] { return !coins().busy(code); }, limitSeconds);
    }

    // Must stay declared before `player` and `code`: members are initialised in the order of their
    // declaration, and both are drawn from the world.
    World world;
    Player& player;
    const QString code;
};

/// Makes the answer to the next coin move, and only that one, whatever `answer` makes of it.
void spoilNextMove(Player& player, std::function<void(HttpResponse&)> answer) {
    // The flag is shared because the handler outlives this call and may be copied; every copy must
    // know that the one answer has been spent.
    auto spoilt = std::make_shared<bool>(false);
    player.network.tamperAnswer = [spoilt, answer](const HttpRequest& request, HttpResponse& response) {
        // The path is tested first, so that other requests do not use up the flag. `std::exchange`
        // gives the old value: false for the first coin move, true for those after it, whose
        // answers pass unchanged. Only the answer is touched, so the server books the move as
        // usual.
        if (request.url.path().endsWith("updateuserscoinapi.php") && !std::exchange(*spoilt, true))
            answer(response);
    };
}

} // namespace

TEST(CoinMoves, AStakeIsNeverLeftUnknownWhateverBecomesOfItsAnswer) {
    struct Case {
        const char* what;
        /// Whether the server sees the debit at all.
        bool reaches;
        // Null where the server never sees the debit; it is not called then, since that case goes
        // through a stub.
        std::function<void(HttpResponse&)> answer;
        // What the stake must report, and whether the 300 must really have left the account.
        bool landed;
    };
    const Case cases[] = {
        {"a plain answer", true, [](HttpResponse&) {}, true},
        {"a 502 page after the debit landed", true,
         [](HttpResponse& a) { a = {.status = 502, .body = "<html>"}; }, true},
        {"no answer after the debit landed", true, [](HttpResponse& a) { a = {}; }, true},
        {"a damaged answer", true, [](HttpResponse& a) { a.body.truncate(5); }, true},
        {"a refusal made up on the way", true, [](HttpResponse& a) { a.body = R"({"status":"error"})"; },
         true},
        {"a 502 page in the server's place", false, nullptr, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A fresh world for each case, so the balance starts at 10000 and the ledger without table
        // rows.
        Purse purse;
        // `spoilNextMove` damages one answer and lets later requests through, so the client can
        // find out what became of the debit. The stub stands in for the server on this path for
        // the whole case, so no debit can land.
        if (each.reaches)
            spoilNextMove(purse.player, each.answer);
        else
            purse.player.network.stub("updateuserscoinapi.php", "<html>Bad gateway</html>", 502);
        Stake stake = purse.coins().stake(purse.code, 300);
        EXPECT_EQ(purse.coins().shownBalance(purse.code, 10000), 9700) << "shown at once";
        // The test is no coroutine, so it polls the awaitable while it runs the world, and reads
        // the result only once it is ready.
        ASSERT_TRUE(purse.world.runUntil([&] { return stake.landed().await_ready(); }, 30));
        EXPECT_EQ(stake.landed().await_resume(), each.landed);
        EXPECT_EQ(purse.world.coinsOf(purse.code), each.landed ? 9700 : 10000);
        // The figure handed in is 0 here, not 10000: a client that still leaned on it could show
        // no more than 0, so 9700 proves that it now has a figure of its own.
        EXPECT_EQ(purse.coins().shownBalance(purse.code, 0), each.landed ? 9700 : 10000);
        // A stake that ends without this is given back, which would add a credit to the one move
        // under test.
        stake.keep();
        EXPECT_EQ(purse.tableRows(), each.landed ? 1 : 0) << "one move, never two";
    }
}

TEST(CoinMoves, AMoveWhoseAnswerIsLostIsJudgedRightlyWhenTheReadingBeforeItWasDamaged) {
    // A damaged reading that still reads as a balance must not become the figure that the move is judged
    // by: the debit below lands, and its answer is lost.
    for (const int damagedCoins : {0, 52, 1000, 20000}) {
        SCOPED_TRACE(damagedCoins);
        Purse purse;
        // The handler captures by value, so the counters are held by pointer; otherwise the test
        // and any copies of the handler would each count on their own.
        auto readings = std::make_shared<int>(0);
        auto moves = std::make_shared<int>(0);
        // Only the first reading and the first move are damaged; later ones are true. Judged by a
        // first reading of 1000, a landed debit of 300 should leave 700, but the next true reading
        // is 9700. With 20000 it should leave 19700. Neither fits, so a client that trusted the
        // damaged figure could take the debit for lost and send it again.
        purse.player.network.tamperAnswer = [=](const HttpRequest& request, HttpResponse& response) {
            if (request.url.path().endsWith("getuserscoin.php") && (*readings)++ == 0)
                response.body = QString(R"({"status":"success","coins":%1})").arg(damagedCoins).toUtf8();
            if (request.url.path().endsWith("updateuserscoinapi.php") && (*moves)++ == 0)
                response = {};
        };
        Stake stake = purse.coins().stake(purse.code, 300);
        ASSERT_TRUE(purse.world.runUntil([&] { return stake.landed().await_ready(); }, 60));
        EXPECT_TRUE(stake.landed().await_resume());
        stake.keep();
        // Waits for the client to finish with the code, so that a second debit or a mistaken
        // return would show in the checks below.
        ASSERT_TRUE(purse.settle());
        EXPECT_EQ(purse.world.coinsOf(purse.code), 9700);
        EXPECT_EQ(purse.coins().shownBalance(purse.code, 0), 9700);
        EXPECT_EQ(purse.tableRows(), 1) << "one move, never two";
    }
}

TEST(CoinMoves, AStakeThatIsLetGoIsGivenBackOnceAndARefusedConnectionTakesNothing) {
    Purse purse;
    purse.player.network.delaySeconds = [] { return 0.5; };
    std::optional<Stake> stake = purse.coins().stake(purse.code, 250);
    purse.world.run(2.8); // The debit has reached the server, and its answer is on the way back.
    EXPECT_EQ(purse.world.coinsOf(purse.code), 9750);
    // Let go while the client has not yet heard whether the debit landed. It must still return the
    // 250, and only because the debit did land.
    stake.reset();
    ASSERT_TRUE(purse.settle());
    EXPECT_EQ(purse.world.coinsOf(purse.code), 10000);
    // The debit and its return: 10000 - 250 + 250.
    EXPECT_EQ(purse.tableRows(), 2);

    // Offline, the request never gets away, so the client can settle the stake as not landed
    // without asking the server.
    purse.player.network.offline = true;
    Stake refused = purse.coins().stake(purse.code, 250);
    purse.world.run(3);
    ASSERT_TRUE(refused.landed().await_ready());
    EXPECT_FALSE(refused.landed().await_resume());
    // Still the two rows of the first stake; the refused one added neither a debit nor a return.
    EXPECT_EQ(purse.tableRows(), 2);
}

TEST(CoinMoves, AnOwedMoveOutlastsTheServerAndARestartOfTheAppAndLandsOnce) {
    Purse purse;
    // Stopped before the move is owed, so that no early try can land and the move has to wait.
    purse.world.stopServer();
    purse.coins().owe({purse.code, 500, TransactionActions::credit});
    // An owed credit counts in the shown balance at once, long before the server has heard of it.
    EXPECT_EQ(purse.coins().shownBalance(purse.code, 10000), 10500);
    purse.world.run(20);
    purse.player.launch(); // With the server still away, so the app starts without a session.
    purse.world.run(20);
    purse.world.startServer();
    ASSERT_TRUE(purse.settle());
    EXPECT_EQ(purse.world.coinsOf(purse.code), 10500);

    // The answer of a move that landed is lost as the app dies; the next start learns that it landed.
    spoilNextMove(purse.player, [](HttpResponse& a) { a = {}; });
    // The slow network opens a gap between the landing of the credit and the arrival of its
    // answer; the launch below falls after the landing, which the balance of 10540 confirms.
    purse.player.network.delaySeconds = [] { return 1.0; };
    purse.coins().owe({purse.code, 40, TransactionActions::credit});
    purse.world.run(3.5);
    EXPECT_EQ(purse.world.coinsOf(purse.code), 10540);
    // Only the first app needed the delay; the next one can ask about the move without it.
    purse.player.network.delaySeconds = [] { return 0.0; };
    purse.player.launch();
    ASSERT_TRUE(purse.settle());
    EXPECT_EQ(purse.world.coinsOf(purse.code), 10540);
    // One row for the 500 and one for the 40: neither was repeated by the launch that followed it.
    EXPECT_EQ(purse.tableRows(), 2);
    purse.world.expectLedgerBalanced();
}

TEST(CoinMoves, AStakeSentAsTheAppDiesIsGivenBackOnceThoughThePlayerBuysCoinsOnceItIsLaunchedAgain) {
    // The debit lands before the app is launched again, or a moment after; the purchase, which the backend
    // credits by itself, comes a little later, long before the request could no longer be on its way.
    for (const bool landsBeforeLaunch : {true, false}) {
        SCOPED_TRACE(landsBeforeLaunch ? "it lands before the launch" : "it lands just after the launch");
        Purse purse;
        // Long enough for the debit to be still on its way when the app is launched again in the
        // second round.
        purse.player.network.delaySeconds = [] { return 2.5; };
        const auto debits = [&] { return purse.player.network.requestsTo("updateuserscoinapi").size(); };
        std::optional<Stake> stake = purse.coins().stake(purse.code, 300);
        // The first round waits until the backend has taken the 300, the second only until the
        // request has been sent; the assertion after it makes sure that the two differ.
        ASSERT_TRUE(purse.world.runUntil(
            [&] { return landsBeforeLaunch ? purse.world.coinsOf(purse.code) == 9700 : debits() > 0; }));
        ASSERT_EQ(purse.world.coinsOf(purse.code), landsBeforeLaunch ? 9700 : 10000);
        stake.reset(); // Its holder dies with the app.
        purse.player.network.delaySeconds = [] { return 0.0; };
        purse.player.launch();
        purse.world.run(10);
        constexpr int purchased = 1200;
        // The purchase blurs any judgement by balance. With the debit landed the account holds
        // 10900, without it 11200, and neither is the 9700 or 10000 that the client would look
        // for.
        ASSERT_TRUE(purse.world.backend().ledger.apply(purse.code, {"deposit", purchased}));
        ASSERT_TRUE(purse.settle());
        EXPECT_EQ(purse.world.coinsOf(purse.code), 10000 + purchased) << "the stake back, once";
        // The debit and its return; the deposit is not a table row.
        EXPECT_EQ(purse.tableRows(), 2);
    }
}

TEST(CoinMoves, AStakeInARoomGoesBackOnlyWhenTheRoomServiceHasStartedAgain) {
    Purse purse;
    CoinClient& coins = purse.coins();
    // The id tells one run of the room service from the next: it stays the same over a broken
    // connection and changes when the server starts again.
    const QString service = purse.player.app().services().rooms.serviceId();
    ASSERT_FALSE(service.isEmpty());
    coins.oweIfRoomEnds({purse.code, 100, TransactionActions::credit}, {.serviceId = service});
    purse.player.network.cutChannels();
    purse.world.run(10); // The room client has reconnected to the same service.
    // Meeting the same service ends the promise without a credit, as the room is still there to
    // answer for the stake.
    EXPECT_FALSE(coins.busy(purse.code));
    EXPECT_EQ(purse.world.coinsOf(purse.code), 10000);

    // Owed anew, since the first promise is gone. Had it been kept, the restart would pay both and
    // leave 10200.
    coins.oweIfRoomEnds({purse.code, 100, TransactionActions::credit}, {.serviceId = service});
    purse.world.stopServer();
    purse.world.run(5);
    purse.world.startServer();
    EXPECT_TRUE(purse.world.runUntil([&] { return purse.world.coinsOf(purse.code) == 10100; }));
    // Time for a second credit to turn up, if one were on its way.
    purse.world.run(30);
    EXPECT_EQ(purse.world.coinsOf(purse.code), 10100) << "once";
}

TEST(CoinMoves, StakesOwedUnlessTheRoomEndsAreMadeOnlyWhenTheRoomServiceHasNotStartedAgain) {
    for (const bool relaunched : {false, true}) {
        SCOPED_TRACE(relaunched ? "from the journal of an app launched again" : "while the app runs");
        Purse purse;
        const QString service = purse.player.app().services().rooms.serviceId();
        ASSERT_FALSE(service.isEmpty());
        const RoomDeparture place{.serviceId = service, .room = "room-1", .actor = 1};
        // In the relaunched round the app is killed right after the promise, so that only the
        // journal can carry it to the next start.
        const auto owe = [&] {
            purse.coins().oweUnlessRoomEnds({purse.code, 100, TransactionActions::credit}, place, 2);
            if (relaunched)
                purse.player.kill();
        };
        // Either way the app now meets the room service and compares its id with the one in
        // `place`: the running app by reconnecting, the killed one by starting.
        const auto meetService = [&] {
            if (relaunched)
                purse.player.launch();
            purse.world.run(10);
        };
        owe();
        purse.player.network.cutChannels();
        meetService(); // The same service.
        // The room outlived the break, so the credit falls due: 10000 + 100.
        EXPECT_EQ(purse.world.coinsOf(purse.code), 10100);

        owe();
        purse.world.stopServer();
        purse.world.run(5);
        purse.world.startServer();
        meetService();
        purse.world.run(30);
        // The new service has another id, so the second promise is dropped. A total of 10200 would
        // mean that it was paid as well.
        EXPECT_EQ(purse.world.coinsOf(purse.code), 10100) << "the member gives its stakes back itself";
        EXPECT_EQ(purse.player.preferences.text("CoinMoves"), "");
    }
}

TEST(CoinMoves, TheJournalCarriesOnlyTheMovesItWroteAndDropsTheRestAloud) {
    struct Case {
        const char* what;
        // Changes a sound entry in place, so that the case departs from it only in the fields it
        // names.
        std::function<void(Json&)> spoil;
    };
    const Case cases[] = {
        {"an action of another spelling", [](Json& e) { e["action"] = "Credit"; }},
        {"an unknown action", [](Json& e) { e["action"] = "refund"; }},
        {"no action", [](Json& e) { e.erase("action"); }},
        {"an amount of nothing", [](Json& e) { e["amount"] = 0; }},
        {"a negative amount", [](Json& e) { e["amount"] = -500; }},
        {"an amount in text", [](Json& e) { e["amount"] = "500"; }},
        {"an amount with a fraction", [](Json& e) { e["amount"] = 500.5; }},
        {"no code", [](Json& e) { e.erase("code"); }},
        {"an empty code", [](Json& e) { e["code"] = ""; }},
        {"an unknown kind", [](Json& e) { e["kind"] = 7; }},
        {"no kind", [](Json& e) { e.erase("kind"); }},
        {"a balance that is not a number", [](Json& e) { e["baseline"] = "x"; }},
        {"a path off the coin endpoints", [](Json& e) { e["path"] = "../signupapi"; }},
        {"a room that is not text", [](Json& e) { e["room"] = 5; }},
        {"a key that is not text",
         [](Json& e) {
             // The room and the actor are sound here, which leaves the key as the only field of a
             // wrong type.
             e.update({{"room", "r"}, {"actor", 2}, {"key", 7}});
         }},
        {"a move that waits on a departure without its key",
         [](Json& e) {
             e.update({{"kind", 3}, {"service", "s"}, {"room", "r"}, {"actor", 2}});
         }},
        {"a move that waits on a departure from no room", [](Json& e) { e["kind"] = 3; }},
        {"a departure of no actor",
         [](Json& e) {
             // The actor is the text "2", not the number: a value that merely looks right must not
             // be converted.
             e.update({{"kind", 3}, {"service", "s"}, {"room", "r"}, {"actor", "2"}});
         }},
        {"others that are not actors",
         [](Json& e) {
             e.update({{"kind", 3},
                       {"service", "s"},
                       {"room", "r"},
                       {"actor", 2},
                       {"others", Json::array({"x"})}});
         }},
        {"stake words that are not pairs of numbers",
         [](Json& e) {
             e.update({{"kind", 4},
                       {"service", "s"},
                       {"room", "r"},
                       {"actor", 2},
                       {"words", Json::array({Json::array({500})})}});
         }},
        {"a move owed unless its room ends, for no member",
         [](Json& e) {
             e.update({{"kind", 5}, {"service", "s"}, {"room", "r"}, {"actor", 1}, {"key", "k"}});
         }},
        {"unheard stakes that do not make up its amount",
         [](Json& e) {
             // The words account for 400 of an amount of 500. The entry contradicts itself, and
             // since neither figure can be preferred, it is dropped.
             e.update({{"kind", 4},
                       {"service", "s"},
                       {"room", "r"},
                       {"actor", 2},
                       {"key", "k"},
                       {"words", Json::array({Json::array({400, 3})})}});
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Purse purse;
        // An owed credit of 500 as the app writes it, with one field spoilt, and a sound one of 40 beside it.
        const Json owed = {{"kind", 1},
                           {"code", purse.code},
                           {"amount", 500},
                           {"action", "credit"},
                           {"path", "updateuserscoinapi.php"},
                           {"service", ""},
                           {"settled", false},
                           {"landed", false}};
        Json sound = owed;
        sound["amount"] = 40;
        Json spoilt = owed;
        each.spoil(spoilt);
        // The spoilt entry comes first, so reading must go on past it to reach the sound one.
        purse.player.preferences.set("CoinMoves", QString::fromUtf8(toText(Json::array({spoilt, sound}))));
        // The captured log runs on from case to case, so the count is taken before the launch and
        // compared as a difference.
        const int dropped = CapturedLog::count("in the journal has");
        purse.player.launch();
        ASSERT_TRUE(purse.settle());
        purse.world.run(5);
        // 10000 + 40. Had the spoilt entry been carried out as a credit of 500, the account would
        // hold 10540.
        EXPECT_EQ(purse.world.coinsOf(purse.code), 10040) << "the sound credit alone";
        EXPECT_EQ(purse.tableRows(), 1);
        EXPECT_EQ(CapturedLog::count("in the journal has"), dropped + 1);
        EXPECT_FALSE(purse.player.preferences.has("CoinMoves")) << "nothing is left over for the next start";
    }

    // A journal cut short is dropped whole.
    Purse purse;
    // The text breaks off inside the code, with the string, the object and the array all left
    // open, so not even the first entry can be recovered.
    purse.player.preferences.set("CoinMoves", QString(R"([{"kind":1,"code":")") + purse.code);
    const int dropped = CapturedLog::count("cannot be read");
    purse.player.launch();
    purse.world.run(5);
    EXPECT_EQ(purse.world.coinsOf(purse.code), 10000);
    EXPECT_EQ(CapturedLog::count("cannot be read"), dropped + 1);
    EXPECT_FALSE(purse.player.preferences.has("CoinMoves"));
}

TEST(CoinMoves, AStandingCopyIsWrittenOnlyWhenItChanges) {
    Purse purse;
    const RoomDeparture place{"service", "room-1", 2, {}, {}, "key"};
    // As a round with no leading hand would have it: every entry goes back to its own entrant.
    const std::vector<LastMove> moves = {{{purse.code, 50, TransactionActions::credit}, {1, 3}, {}},
                                         {{"another", 50, TransactionActions::credit}, {1, 3}, {}}};
    const InLineRefund refund{
        {"another", 50, TransactionActions::credit}, {1, 2}, {.call = "EntryPaid", .most = 50}};
    int writes = 0;
    // The signal stands in for a count of the writes, as the client gives it out whenever the
    // standing copy changes what it holds.
    QObject::connect(&purse.coins(), &CoinClient::balanceChanged, [&writes] { ++writes; });
    for (int frame = 0; frame < 3; ++frame)
        purse.coins().standAsLeaver(place, purse.code, moves, {{50, 1}}, {}, std::nullopt, {refund});
    // The first call accounts for all 4 signals, and the two calls with equal arguments add none.
    // Writing in each frame would give 12.
    EXPECT_EQ(writes, 4) << "once, in the first frame";
}
