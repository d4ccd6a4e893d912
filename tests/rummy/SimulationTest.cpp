#include "RummyPlayer.h"

namespace {

/// Four apps on slow connections that move, dither, pack, pause, leave and come back at random.
struct RummySimulation : testing::TestWithParam<int> {
    RummySimulation() {
        world.frameSeconds = 0.1;
        for (int count = 0; count < 4; ++count) {
            players.push_back({world, world.addPlayer({.window = false})});
            players.back().phone.network.delaySeconds = [this] { return world.random.real(0, 0.3); };
        }
    }

    bool oneIn(int count) { return world.random.range(0, count) == 0; }

    void act(const RummyPlayer& player) {
        RummyTable& table = player.table();
        if (!player.isSeated()) {
            if (oneIn(40))
                player.join();
        } else if (oneIn(100)) {
            emit player.phone.device.pausedChanged(true);
        } else if (oneIn(400)) {
            table.Pack();
        } else if (oneIn(200)) {
            table.FinishBtn();
        } else if (oneIn(3)) {
            table.hand().SelectDeselectCardByClicking(world.random.range(0, RummyHand::capacity));
            table.hand().GroupCards();
        } else if (oneIn(2)) {
            table.GetCardFromTableBtn(oneIn(2));
        } else {
            table.SendCardToTableBtn();
        }
    }

    void expectAllCards(const RummyPlayer& player) {
        RummyTable& table = player.table();
        if (table.phase() != Phase::Playing)
            return;
        const rules::RummyRound& round = *table.round();
        rules::RummyGroups places = {round.hiddencardpile(), round.visiblecardpile()};
        for (const int actor : round.players())
            places.push_back(actor == player.actor() ? rules::allCards(table.hand().groups())
                                                     : round.hand(actor));
        EXPECT_TRUE(rules::sameCards(rules::allCards(places), rules::rummyDeck()));
    }

    /// Those in one room who are at play hold the same piles, hands and turn.
    bool agree() const {
        std::map<QString, rules::RummyRound> byRoom;
        return std::ranges::all_of(players, [&byRoom](const RummyPlayer& player) {
            const RummyTable& table = player.table();
            return table.phase() != Phase::Playing ||
                   byRoom.emplace(player.phone.scene().rooms.roomName(), *table.round()).first->second ==
                       table.round();
        });
    }

    void leave(const RummyPlayer& player) {
        player.table().LeaveGame();
        world.run(1.5);
    }

    World world{static_cast<std::uint64_t>(GetParam())};
    std::vector<RummyPlayer> players;
};

} // namespace

TEST_P(RummySimulation, KeepsEveryCardAndCoinAndAllClientsAgree) {
    while (world.clock.nowSeconds() < 900 && !HasFailure()) {
        for (int step = 0; step < 20; ++step) {
            for (const RummyPlayer& player : players)
                act(player);
            world.step();
        }
        if (oneIn(20))
            leave(world.random.pick(players));
        if (oneIn(30))
            world.run(RummyTable::maxclocktime + 2);
        EXPECT_TRUE(world.runUntil([this] { return agree(); }, 2));
        for (const RummyPlayer& player : players)
            expectAllCards(player);
    }

    int coins = 0, entries = 0;
    for (const RummyPlayer& player : players)
        leave(player);
    for (const RummyPlayer& player : players) {
        coins += player.coins();
        entries += static_cast<int>(player.phone.network.requestsTo("updateuserscoinapi.php").size());
    }
    EXPECT_EQ(coins, 4 * startingCoins);
    EXPECT_GT(entries, 20) << "too few rounds were played to tell";
    EXPECT_EQ(CapturedLog::count("Dropped a Rummy message"), 0);
    world.expectLedgerBalanced();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RummySimulation, testing::Range(1, 7));
