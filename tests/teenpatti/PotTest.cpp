// A round neither makes nor loses a coin: whatever happens to the network and to the master, the coins that
// the players staked end with the winner, or go back to them when the room itself is gone.
#include "Room.h"

namespace {

constexpr const char* coinPath = "updateuserscoinapi.php";
const QByteArray badGateway = "<html>502</html>";

} // namespace

TEST(OnlineTeenPatti, ABlindWhoseDebitAnswerIsLostIsSettledFromTheBalance) {
    for (const bool landed : {false, true}) {
        SCOPED_TRACE(landed ? "the debit landed" : "the debit never reached the ledger");
        Room room;
        room.start(2);
        MemoryNetwork& network = room.players[0]->network;
        const std::size_t sent = network.requestsTo(coinPath).size();
        bool spoilt = false;
        if (landed) {
            network.tamperAnswer = [&](const HttpRequest& request, HttpResponse& answer) {
                if (request.url.path().contains(coinPath) && !std::exchange(spoilt, true))
                    answer = {.status = 502, .body = badGateway};
            };
        } else {
            network.stub(coinPath, badGateway, 502);
        }
        room.table(0).Blind(1);
        ASSERT_TRUE(room.world.runUntil([&] { return network.requestsTo(coinPath).size() > sent; }));
        room.world.run(0.5);
        network.clearStubs();
        if (!landed)
            room.awaitTurn(0).Blind(1); // Nothing was taken, so the turn is still to be played.
        room.awaitTurn(1).Pack();
        room.awaitPayOut();
        EXPECT_EQ(room.coins(0), 10100);
        EXPECT_EQ(room.total(), 2 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, TheMasterPaysAWinnerWhoseConnectionDropsBeforeThePayOutAndOnlyOnce) {
    Room room;
    room.start(3);
    Player& winner = *room.players[2];
    bool dropped = false;
    winner.network.tamperMessage = [&](const QUrl&, QByteArray& message) {
        if (message.contains("AddWiningMoneytoServer")) {
            message.clear();
            dropped = true;
        }
    };
    room.table(0).Pack();
    room.awaitTurn(1).Pack();
    ASSERT_TRUE(room.world.runUntil([&] { return dropped; }));
    winner.network.tamperMessage = nullptr;
    winner.network.cutChannels();
    EXPECT_TRUE(room.world.runUntil([&] { return room.coins(2) == 10200; }, 5));
    EXPECT_EQ(room.total(), 3 * Room::startingCoins);

    // The winner's own app reaches the same room service again, so it claims nothing back.
    room.awaitTurn(0).Pack();
    room.awaitPayOut(1);
    EXPECT_FALSE(winner.isShown("TeenPattiPanel"));
    EXPECT_EQ(winner.scene().rooms.state(), RoomClient::State::Ready);
    EXPECT_EQ(room.coins(2), 10200);
    EXPECT_EQ(room.total(), 3 * Room::startingCoins);
}

TEST(OnlineTeenPatti, WhenTheMasterGoesTheOthersFinishTheRoundForTheWholePot) {
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "the master hands over as its app pauses" : "the master leaves");
        Room room;
        room.start(4);
        for (int index = 0; index < 4; ++index)
            room.awaitTurn(index).Blind(1);
        room.awaitTurn(0);
        room.table(1).LeaveGame(); // Its stake of 200 stays in the pot.
        room.world.run(1);
        if (paused) {
            emit room.players[0]->device.pausedChanged(true);
            room.world.run(1);
            EXPECT_FALSE(room.players[0]->scene().rooms.isMaster());
            room.table(0).Pack();
        } else {
            room.table(0).LeaveGame();
        }
        room.awaitTurn(2).Blind(1);
        room.awaitTurn(3).Pack();
        room.awaitPayOut(2);
        EXPECT_EQ(room.coins(2), 10000 - 300 + 900);
        EXPECT_EQ(room.coins(0), 9800) << "a master's stake stays in the pot like anyone's";
        EXPECT_EQ(room.total(), 4 * Room::startingCoins);

        // Nobody but the master speaks for the round, and the master's change is no reason to call it off.
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(2).state() == Room::GameState::GamePlaying; }));
        const int pot = room.table(2).pot();
        room.players[3]->scene().rooms.send("ChangeMaterCall", RpcTarget::All);
        room.world.run(1);
        EXPECT_EQ(room.table(2).state(), Room::GameState::GamePlaying);
        EXPECT_EQ(room.table(2).pot(), pot);
    }
}

TEST(OnlineTeenPatti, TheStakesOfAnUnsettledRoundGoBackOnlyWhenTheRoomServiceRestarts) {
    Room room;
    room.start(2);
    room.table(0).Blind(1);
    room.awaitTurn(1);
    room.world.stopServer();
    room.world.run(1);
    room.world.startServer();
    room.world.run(20);
    EXPECT_EQ(room.coins(0), Room::startingCoins);
    EXPECT_EQ(room.coins(1), Room::startingCoins);
}

TEST(OnlineTeenPatti, TheStakeOfAMemberWhoLeftGoesBackTooWhenTheRoomServiceRestarts) {
    Room room;
    room.start(3);
    room.table(0).Blind(1);
    room.awaitTurn(1).Blind(1);
    room.awaitTurn(2);
    room.table(1).LeaveGame(); // Its 200 stay in the pot, which is never paid.
    room.world.run(1);
    room.world.stopServer();
    room.world.run(1);
    room.world.startServer();
    room.world.run(30);
    EXPECT_EQ(room.total(), 3 * Room::startingCoins) << "every stake back, the boots too";
    EXPECT_EQ(room.coins(1), Room::startingCoins);
}

TEST(OnlineTeenPatti, AMemberWhoCameInDuringTheRoundHandsTheMastersRoleToAPlayerOfIt) {
    Room room;
    room.start(2);
    room.table(0).Blind(1);
    room.awaitTurn(1);
    room.add(); // It knows nothing of the round.
    room.table(1).LeaveGame();
    room.world.run(0.2);
    emit room.players[0]->device.pausedChanged(true); // The role goes to the newcomer first.
    room.awaitPayOut(0);
    EXPECT_EQ(room.coins(0), 10000 - 200 + 300);
    EXPECT_EQ(room.total(), 3 * Room::startingCoins);
}

TEST(OnlineTeenPatti, TheLastPlayerOfARoundToLeaveSettlesIt) {
    Room room;
    room.add();
    room.add();
    ASSERT_TRUE(room.world.runUntil([&] {
        return room.table(0).state() == Room::GameState::GameStart &&
               room.table(0).round().handOf(room.actor(0)) && room.table(0).pot() == 200;
    }));
    room.add();
    room.table(1).LeaveGame();
    room.world.run(0.5);
    room.table(0).LeaveGame(); // Only the newcomer is left, who was never in the round.
    room.world.run(3);
    EXPECT_EQ(room.coins(0), 10100);
    EXPECT_EQ(room.total(), 3 * Room::startingCoins);
}

TEST(OnlineTeenPatti, TheLastPlayerOfARoundSettlesItAlsoWhenItsConnectionDrops) {
    Room room;
    room.start(2);
    room.table(0).Blind(1);
    room.awaitTurn(1);
    room.add();
    room.table(1).LeaveGame();
    ASSERT_TRUE(room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameComplete; }));
    room.players[0]->network.cutChannels();
    room.world.run(5);
    EXPECT_EQ(room.coins(0), 10000 - 200 + 300);
    EXPECT_EQ(room.total(), 3 * Room::startingCoins);
}

TEST(OnlineTeenPatti, MembersWhoSawTheLastRoundsPotOpenTheNextOneWithNothingInIt) {
    Room room;
    room.start(2);
    room.add(); // They learn only the pot of the round that they came into.
    room.add();
    room.table(0).Blind(1);
    ASSERT_TRUE(
        room.world.runUntil([&] { return room.table(2).pot() == 300 && room.table(3).pot() == 300; }));
    room.table(1).LeaveGame();
    room.table(0).LeaveGame();
    bool stale = false;
    EXPECT_TRUE(room.world.runUntil([&] {
        for (const int index : {2, 3})
            if (const TPManager& table = room.table(index); table.state() == Room::GameState::GameStart)
                stale = stale || table.pot() != table.round().pot();
        return room.table(2).state() == Room::GameState::GamePlaying;
    }));
    EXPECT_FALSE(stale);
    EXPECT_EQ(room.table(2).pot(), 200);
}
