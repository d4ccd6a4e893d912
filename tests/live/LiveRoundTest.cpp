/*
 * Talks to the server's Andar Bahar round over the player's socket, past the table's own checks,
 * so that records can be sent that the table would not send. The handlers keep the latest argument
 * of each event in last, and the tests steer by it: reach waits for a count, bet sends a record
 * and andarWins waits for the draw. The coins in the backend then show what was settled.
 */
#include "tests/live/LiveFixture.h"

namespace {

/// A bare Socket.IO client of the server's Andar Bahar round.
class LiveRounds : public testing::Test {
protected:
    LiveRounds() {
        world.frameSeconds = 0.1;
        for (const char* event : {"ABtimer", "abresult", "abresults", "abpot", "abmiddlecard"})
            socket.on(event, [this, event](const Json& arguments) { last[event] = arguments[0]; });
    }

    void reach(int count) {
        // The old count is forgotten first, so that a count which is already showing does not pass
        // for a new one.
        last.erase("ABtimer");
        ASSERT_TRUE(world.runUntil([&] { return last["ABtimer"] == count; }, 80));
    }
    // The total and the stakes are given apart so that a test can make them disagree. The record
    // travels as JSON text.
    void bet(const Json& total, const Json& stakes) {
        socket.send("abuserbet", Json({{"id", code}, {"betindex", total}, {"bets", stakes}}).dump());
        world.run(0.3);
    }
    /// Waits for the next result.
    bool andarWins() {
        last.erase("abresult");
        EXPECT_TRUE(world.runUntil([this] { return last.contains("abresult"); }, 80));
        return at(last["abresult"], "cards").size() % 2 == 1;
    }

    World world;
    Player& player = world.addPlayer({.window = false});
    SocketIoClient& socket = player.scene().sockets.socket;
    const QString code = player.code();
    std::map<QString, Json> last;
};

} // namespace

TEST_F(LiveRounds, OnlyTheFirstRecordBetweenCountZeroAndTheDrawIsSettled) {
    int expected = 10000;
    for (int round = 0; round < 8; ++round) {
        reach(1);
        EXPECT_EQ(last["abpot"]["abpot"], Json({0, 0}));
        // A record at count 1 is too early and must not use up the round's one record.
        bet(7, {7, 0, 0});
        reach(0);
        // In odd rounds the record comes 1.1 s after count 0, which is still before the draw.
        world.run(round % 2 * 1.1);
        bet(400, {300, 100, 0});
        bet(1000, {0, 1000, 0});
        // The first record stakes 300 and 100: Andar returns 600 - 400 = 200 and Bahar 200 - 400 =
        // -200. The second, of 1000 on Bahar, must change neither the coins nor the pot.
        expected += andarWins() ? 200 : -200;
        EXPECT_EQ(world.coinsOf(code), expected);
        EXPECT_EQ(last["abpot"]["abpot"], Json({300, 100}));
    }
    reach(0);
    andarWins();
    // This record comes after the draw. Waiting for another result shows that it is not carried
    // over into the next round.
    bet(9, {9, 0, 0});
    andarWins();
    EXPECT_EQ(world.coinsOf(code), expected);
    world.expectLedgerBalanced();
}

TEST_F(LiveRounds, ARecordThatIsNotSoundMovesNothing) {
    world.setCoins(code, 100'000);
    // Several of these look right at first sight. 200 - 100 does add up to 100, and 30,001 is
    // covered by the coins, so it must be refused for its size. INT_MAX twice adds up to -2 in 32
    // bits, which is the total given.
    const std::pair<Json, Json> records[] = {
        {100, {200, -100, 0}},    {100, {200, 0, 0}},    {100, {100, 0}},      {100, {100, 0, 0, 0}},
        {100, {0, 0, 100}},       {100, {99.5, 0.5, 0}}, {100, {"100", 0, 0}}, {nullptr, {1, 0, 0}},
        {30'001, {30'000, 1, 0}}, {0, {0, 0, 0}},        {100, nullptr},       {-2, {INT_MAX, INT_MAX, 0}},
    };
    for (const auto& [total, stakes] : records) {
        reach(0);
        bet(total, stakes);
        // Nothing, broken JSON and an unknown player must not disturb the round either.
        for (const Json& junk : {Json(), Json("{"), Json(R"({"id":"nobody","betindex":1,"bets":[1,0,0]})")})
            socket.send("abuserbet", junk);
        andarWins();
        ASSERT_EQ(world.coinsOf(code), 100'000) << stakes;
        ASSERT_EQ(last["abpot"]["abpot"], Json({0, 0})) << stakes;
    }
}

TEST_F(LiveRounds, ABetThatTheBalanceDoesNotCoverIsVoidWonOrLost) {
    for (int round = 0; round < 8; ++round) {
        // In even rounds the balance is one coin short when the record comes, and in odd rounds at
        // the draw. The stake of 500 must be covered both times to count.
        world.setCoins(code, round % 2 == 0 ? 499 : 500);
        reach(0);
        bet(500, {500, 0, 0});
        world.setCoins(code, round % 2 == 0 ? 500 : 499);
        const int before = world.coinsOf(code);
        andarWins();
        EXPECT_EQ(world.coinsOf(code), before);
    }
}

TEST_F(LiveRounds, TheHistoryIsTheRealOneBoundedAndKeptOverARestart) {
    world.frameSeconds = 0.5;
    Json winners = Json::array();
    for (int round = 0; round < 103; ++round) {
        // The newest round goes to the front, with 0 for Andar and 1 for Bahar, as the server
        // lists them.
        winners.insert(winners.begin(), andarWins() ? 0 : 1);
        ASSERT_EQ(last["abresult"]["cards"].back().get<int>() % 13,
                  last["abmiddlecard"]["abmiddlecard"].get<int>() % 13);
    }
    EXPECT_EQ(world.get("AB_Joker").json()["value"], last["abmiddlecard"]["abmiddlecard"]);
    world.stopServer();
    world.startServer();
    // After the restart, a count shows that the client is connected again; 10 comes before the
    // next draw, so no new round has joined the history.
    reach(10);
    socket.send("abresults");
    last.erase("abresults");
    world.run(2);
    // Of 103 rounds the server keeps 100, so the three oldest go.
    winners.erase(winners.begin() + 100, winners.end());
    EXPECT_EQ(last["abresults"]["winners"], winners);
    EXPECT_EQ(last["abresults"]["cardNumbers"][0], last["abresult"]["cards"].back());
}
