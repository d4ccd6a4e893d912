/*
 * Plays long random sessions of four apps in one online room and checks after every payout that no
 * coin was lost or made. The condition passed to runUntil is also the engine: on each frame it
 * lets every app act and then watches player 0's table for a change of state. Moves, joins,
 * departures and network delays draw from one seeded generator, so a failing seed can be replayed.
 */
#include "Room.h"

namespace {

/// Four apps that move, leave, come back and pause at random, over connections with random delays. Player 0
/// always stays.
class BusyRoom : public Room {
public:
    explicit BusyRoom(std::uint64_t seed) : Room(seed), random_(seed) {
        world.frameSeconds = 0.1;
        for (int index = 0; index < 4; ++index) {
            players.push_back(&world.addPlayer({.window = false}));
            // The app is launched again after its coins are set, so that it starts from the new
            // balance.
            world.setCoins(players.back()->code(), fortune);
            players.back()->launch();
            players.back()->network.delaySeconds = [this] { return random_.real(0, 0.3); };
        }
        // Player 0 goes in alone, because mayJoin lets the others follow only once he is in the
        // room.
        join(*players[0]);
        world.run(2);
    }

    /// False when no round was paid out in ten minutes.
    bool playToPayOut() {
        const auto playOn = [this] {
            for (int index = 0; index < 4; ++index)
                act(index);
            const GameState state = table(0).state();
            // Reacts to a change of state, not to the state itself. Otherwise one GameStart would
            // be counted on every frame it lasts, and the next call would end at once on the
            // GameRestart that ended the last one.
            if (std::exchange(lastState_, state) == state)
                return false;
            if (state == GameState::GameStart)
                ++roundsBegun;
            return state == GameState::GameRestart;
        };
        const bool paid = world.runUntil(playOn, 600);
        // Lets payments that are still on their way arrive, since missingCoins is read right after
        // this.
        world.run(2);
        return paid;
    }

    // Positive when coins vanished, negative when some were created. It holds only between rounds,
    // because stakes in an open pot have already left the balances.
    int missingCoins() { return 4 * fortune - coins(0) - coins(1) - coins(2) - coins(3); }

    int roundsBegun = 0;
    int leaves = 0;

private:
    static constexpr int fortune = 1'000'000;

    bool seated(int index) { return players[index]->isShown("TeenPattiPanel"); }
    bool chance(int oneIn) { return random_.range(0, oneIn) == 0; }

    void act(int index) {
        Player& player = *players[index];
        if (!seated(index)) {
            // The draw comes before the check, so mayJoin is asked only when the chance has come
            // up.
            if (chance(40) && mayJoin(index))
                join(player);
            return;
        }
        TPManager& mine = table(index);
        // Returns at once, so that no move is made on a table that was just left.
        if (index > 0 && chance(1200))
            return leave(index);
        if (chance(2000))
            emit player.device.pausedChanged(true);
        // Moves are made without asking whose turn it is, so the table must also cope with those
        // that come out of turn. See stands twice, which gives it two chances in seven.
        const std::function<void()> moves[] = {[&] { mine.Blind(random_.range(1, 3)); },
                                               [&] { mine.Chaal(random_.range(1, 3)); },
                                               [&] { mine.See(); },
                                               [&] { mine.See(); },
                                               [&] { mine.Pack(); },
                                               [&] { mine.SendShowRequest(); },
                                               [&] { mine.AcceptShowReqBtn(); }};
        if (chance(3))
            random_.pick(moves)();
    }

    /// One at a time and only to player 0, so that there is never a second room.
    bool mayJoin(int index) {
        using State = RoomClient::State;
        const auto stateOf = [](Player* player) { return player->scene().rooms.state(); };
        // Someone still joining blocks the rest, as two simultaneous searches could each end in a
        // room of their own.
        return !players[index]->scene().ui.isAtTable() && stateOf(players[index]) == State::Ready &&
               std::ranges::count(players, State::Joining, stateOf) == 0 &&
               (index == 0 || stateOf(players[0]) == State::InRoom);
    }

    void leave(int index) {
        ++leaves;
        table(index).LeaveGame();
    }

    rules::SeededRandom random_;
    GameState lastState_ = GameState::WaitForPlayer;
};

class BusyTeenPattiRoom : public testing::TestWithParam<int> {};

} // namespace

TEST_P(BusyTeenPattiRoom, NeverHangsAndAccountsForEveryCoinAfterEveryRound) {
    constexpr int rounds = 75;
    BusyRoom room(GetParam());
    for (int round = 0; round < rounds; ++round) {
        // Stops at the first failure, since a hung or unbalanced room would spoil every later
        // round as well.
        ASSERT_TRUE(room.playToPayOut()) << "round " << round;
        ASSERT_EQ(room.missingCoins(), 0) << "round " << round;
    }
    // Makes sure that the run really had players coming and going.
    EXPECT_GT(room.leaves, 10);
    RecordProperty("roundsBegun", room.roundsBegun);
    RecordProperty("leaves", room.leaves);
    // The sum over four players cannot show a balance that disagrees with its own entries, so the
    // ledger is compared account by account at the end.
    room.world.expectLedgerBalanced();
}

// The end of the range is exclusive: the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, BusyTeenPattiRoom, testing::Range(1, 5));
