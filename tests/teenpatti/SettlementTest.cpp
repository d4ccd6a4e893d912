// Who settles a pot when members leave, drop, come back late or never say that they were paid. In every case
// the sum of the players' accounts, with whatever pot is still open, is what it was at the start.
#include "Room.h"
#include "tests/support/InLine.h"
#include "tests/support/LastTwo.h"
#include "tests/support/MasterLost.h"

namespace {

/// Runs until no app has a coin move left to land.
bool settles(Room& room, double limitSeconds = 120) {
    room.world.run(6);
    return room.world.runUntil(
        [&] {
            // Any app may owe a move to any of them, as the master and the last to leave do.
            return std::ranges::none_of(room.players, [&room](Player* app) {
                return std::ranges::any_of(room.players, [app](Player* player) {
                    return app->app().services().coins.busy(player->code());
                });
            });
        },
        limitSeconds);
}

/// Of a table in the middle of a round: the accounts together with the pot on the felt.
int totalWithPot(Room& room, int index) {
    return room.total() + room.table(index).pot();
}

/// That many players play a round out, all but the last packing, until the last one's coins have settled:
/// `before` is its balance then.
void playARoundOut(Room& room, int& before, int count = 2) {
    room.start(count);
    for (int index = 0; index + 1 < count; ++index)
        room.awaitTurn(index).Pack();
    room.awaitPayOut();
    Player& last = *room.players[count - 1];
    ASSERT_TRUE(room.world.runUntil([&] { return !last.app().services().coins.busy(last.code()); }));
    before = room.coins(count - 1);
    ASSERT_EQ(room.total(), count * Room::startingCoins);
}

} // namespace

struct LastTwoOfARound : testing::TestWithParam<LastTwo> {};

TEST_P(LastTwoOfARound, LeaveTheirPotToTheOneThatTheRoomServiceSawGoLast) {
    Room room;
    room.start(2);
    room.table(0).Blind(1);
    room.awaitTurn(1);
    if (GetParam().newcomer)
        room.add(); // It knows nothing of the round.
    const int everyone = static_cast<int>(room.players.size()) * Room::startingCoins;
    ASSERT_EQ(totalWithPot(room, 0), everyone);

    Player& first = *room.players[0];
    Player& second = *room.players[1];
    switch (GetParam().going) {
    case Going::OneFrame:
        room.table(0).LeaveGame();
        room.table(1).LeaveGame();
        break;
    case Going::ApartOnASlowLink:
        for (Player* player : room.players)
            player->network.delaySeconds = [] { return 0.3; };
        room.table(0).LeaveGame();
        room.world.run(0.2);
        room.table(1).LeaveGame();
        break;
    case Going::LeaveAsTheOtherDrops:
        // The drop reaches the room service first.
        room.table(0).LeaveGame();
        second.network.cutChannels();
        break;
    case Going::DropAsTheOtherLeaves:
        // The leave reaches the room service first, and word of it dies with the other's connection.
        room.table(0).LeaveGame();
        room.world.step();
        second.network.cutChannels();
        break;
    case Going::DropUnseenAsTheOtherLeaves:
        // As above, but the room service still holds the old connection when the other greets it again.
        room.table(0).LeaveGame();
        room.world.step();
        second.network.loseChannels();
        break;
    case Going::KilledBeforeTheAnswerToItsLeave:
        for (Player* player : room.players)
            player->network.delaySeconds = [] { return 0.3; };
        room.table(0).LeaveGame();
        room.world.run(0.2);
        room.table(1).LeaveGame();
        room.world.run(0.1); // Its leave is on its way, and the answer has yet to come back.
        second.kill();
        break;
    case Going::KilledAsTheOtherLeaves:
        room.table(0).LeaveGame();
        second.kill(); // With the pot open on its table, and the other still seated there.
        break;
    }
    if (killsTheLast(GetParam().going)) {
        room.world.run(3);
        second.launch();
    }
    ASSERT_TRUE(settles(room));
    for (Player* player : room.players)
        player->network.delaySeconds = [] { return 0.0; };
    EXPECT_FALSE(first.isShown("TeenPattiPanel"));
    EXPECT_FALSE(second.isShown("TeenPattiPanel"));
    EXPECT_EQ(room.total(), everyone);
    EXPECT_TRUE(room.coins(0) == 10000 - 200 + 300 || room.coins(1) == 10000 - 100 + 300)
        << "the pot of 300 went to one of them, whole";
}

INSTANTIATE_TEST_SUITE_P(Ways, LastTwoOfARound, testing::ValuesIn(allWaysOfTheLastTwo()),
                         [](const auto& info) { return nameOf(info.param); });

TEST(OnlineTeenPatti, AStakeComesBackOnceWhenTheRoomServiceRestartsWhileItsOwnerIsAway) {
    enum class Away { Dropped, Killed, BackInTheLobby, KilledAndBackBeforeTheRestart };
    for (const Away away :
         {Away::Dropped, Away::Killed, Away::BackInTheLobby, Away::KilledAndBackBeforeTheRestart}) {
        SCOPED_TRACE(away == Away::Dropped  ? "its connection drops"
                     : away == Away::Killed ? "its app is killed"
                     : away == Away::BackInTheLobby
                         ? "its connection drops and it reaches the lobby again"
                         : "its app is killed and launched again before the restart");
        const bool killed = away == Away::Killed || away == Away::KilledAndBackBeforeTheRestart;
        Room room;
        room.start(3);
        room.table(0).Blind(1);
        room.awaitTurn(1);
        Player& owner = *room.players[2];
        const QString code = owner.code();
        owner.network.offline = away != Away::BackInTheLobby;
        if (killed)
            owner.kill();
        else
            owner.network.cutChannels();
        room.world.run(away == Away::BackInTheLobby ? 4 : 2); // The round goes on without it.
        if (away == Away::KilledAndBackBeforeTheRestart) {
            owner.network.offline = false;
            owner.launch(); // It greets the same service, which still holds the room.
        }
        ASSERT_EQ(room.table(0).state(), Room::GameState::GamePlaying);
        room.world.restartServer();
        owner.network.offline = false;
        if (away == Away::Killed)
            owner.launch();
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.world.coinsOf(code), Room::startingCoins) << "its boot back, once";
        EXPECT_EQ(room.total(), 3 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, TheLastOfARoundWhoseAppIsKilledAsItsPotIsPaidIsNotPaidAgain) {
    Room room;
    room.start(2);
    room.table(0).Blind(1);
    room.awaitTurn(1);
    Player& last = *room.players[0];
    room.table(1).LeaveGame();
    // Killed in the very frame that its table pays it the pot, as the last one standing.
    ASSERT_TRUE(room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
    last.kill();
    room.world.run(3);
    last.launch();
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.coins(0), 10000 - 200 + 300) << "the pot, once";
    EXPECT_EQ(room.total(), 2 * Room::startingCoins);
}

TEST(OnlineTeenPatti, TheStakeOfALeaverComesBackOnceWhenTheServiceRestartsWhileThePlayerOfTheRoundIsAway) {
    enum class Away { LastPlayerWhileANewcomerIsMaster, MasterWhileAnotherPlayerTakesOver };
    for (const Away away :
         {Away::LastPlayerWhileANewcomerIsMaster, Away::MasterWhileAnotherPlayerTakesOver}) {
        SCOPED_TRACE(away == Away::LastPlayerWhileANewcomerIsMaster
                         ? "the last of the round drops while a newcomer is master"
                         : "the master drops and another player of the round takes its role on");
        Room room;
        room.start(away == Away::LastPlayerWhileANewcomerIsMaster ? 2 : 3);
        room.table(0).Blind(1);
        room.awaitTurn(1);
        Player* dropping = nullptr;
        if (away == Away::LastPlayerWhileANewcomerIsMaster) {
            room.add();                // It knows nothing of the round.
            room.table(0).LeaveGame(); // Its 200 stay in the pot.
            room.world.run(0.2);
            // The last of the round goes to the background, which hands the role on, and its connection drops
            // before the newcomer can hand it back.
            dropping = room.players[1];
            emit dropping->device.pausedChanged(true);
            room.world.step();
            room.world.step();
            ASSERT_FALSE(dropping->scene().rooms.isMaster());
        } else {
            room.table(1).LeaveGame(); // Its 100 stay in the pot.
            room.world.run(0.5);
            dropping = room.players[0];
        }
        dropping->network.offline = true;
        dropping->network.cutChannels();
        room.world.run(1);
        room.world.restartServer();
        dropping->network.offline = false;
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.total(), static_cast<int>(room.players.size()) * Room::startingCoins)
            << "every stake back, once";
        for (int index = 0; index < std::ssize(room.players); ++index)
            EXPECT_EQ(room.coins(index), Room::startingCoins) << "player " << index;
    }
}

TEST(OnlineTeenPatti, TheStakeOfALeaverComesBackOnceWhenThePlayerInLineIsKilledAndTheServiceRestarts) {
    for (const InLine way : everyWayInLine) {
        SCOPED_TRACE(describe(way));
        Room room;
        room.start(4);
        room.total(); // Notes each code while every app runs.
        room.table(0).Blind(1);
        room.awaitTurn(1);
        killInLine(
            way, room.world, *room.players[0], *room.players[2],
            [&](int index) { room.table(index).LeaveGame(); },
            [&] { return room.table(3).state() == Room::GameState::GamePlaying; });
        ASSERT_TRUE(settles(room));
        for (int index = 0; index < std::ssize(room.players); ++index)
            EXPECT_EQ(room.coins(index), Room::startingCoins)
                << "player " << index << ": its stakes back, once";
        EXPECT_EQ(room.total(), 4 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, TheLastOfARoundWhoseRoomEndsWithTheServiceSettlesNothingAndEveryStakeGoesBack) {
    Room room;
    room.start(2);
    room.table(0).Blind(1);
    room.awaitTurn(1);
    MemoryNetwork& away = room.players[1]->network;
    away.offline = true;
    away.cutChannels();
    room.world.run(0.5); // Player 0 is the last of the round now, and its pot not paid yet.
    room.world.restartServer();
    away.offline = false;
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.coins(0), Room::startingCoins);
    EXPECT_EQ(room.coins(1), Room::startingCoins);
}

TEST(OnlineTeenPatti, AStakeStaysInThePotThatTheLastOfItsRoundTookBeforeTheRoomEndedWithTheService) {
    for (const bool answerDies : {false, true}) {
        SCOPED_TRACE(answerDies ? "the answer to the last one's leave dies with the restart"
                                : "the last one hears that it went last");
        Room room;
        room.start(2);
        room.total(); // Notes each code while every app runs.
        room.table(0).Blind(1);
        room.awaitTurn(1);
        room.add(); // It knows nothing of the round, and keeps the room standing once the round's players go.
        Player& last = *room.players[0];
        MemoryNetwork& away = room.players[1]->network;
        // Its connection drops, and the service sees that before the other's leave, which is on a slow link.
        last.network.delaySeconds = [] { return 0.3; };
        away.offline = true;
        away.cutChannels();
        room.table(0).LeaveGame();
        room.world.run(0.4); // The service has taken the leave: player 0 went last.
        if (answerDies) {
            last.network.offline = true;
            last.network.cutChannels();
        }
        room.world.run(0.6);
        room.world.restartServer();
        last.network.delaySeconds = [] { return 0.0; };
        last.network.offline = false;
        away.offline = false;
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.coins(0), 10000 - 200 + 300) << "the pot, as the last one standing";
        EXPECT_EQ(room.coins(1), 10000 - 100) << "its boot stays in that pot";
        EXPECT_EQ(room.total(), 3 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, AStakeOfALeaverWhoseLeaveDiesComesBackOnceWhenItsRoomEndsWithTheService) {
    enum class Dies { TheLeave, ItsAnswer };
    for (const Dies dies : {Dies::TheLeave, Dies::ItsAnswer}) {
        // Its leave dies on the way, and the service takes it for a drop; or the leave arrives, and only the
        // answer dies, and the others saw it leave for good.
        SCOPED_TRACE(dies == Dies::TheLeave ? "the leave dies with the connection" : "the answer to it dies");
        Room room;
        room.start(3);
        room.total();
        room.table(0).Blind(1);
        room.awaitTurn(1);
        Player& leaver = *room.players[2];
        const QString code = leaver.code();
        leaver.network.delaySeconds = [] { return 0.3; };
        room.table(2).LeaveGame();
        room.world.run(dies == Dies::TheLeave ? 0.1 : 0.45);
        leaver.network.offline = true;
        leaver.network.cutChannels();
        room.world.run(1); // The round goes on between the other two.
        ASSERT_EQ(room.table(0).state(), Room::GameState::GamePlaying);
        room.world.restartServer();
        leaver.network.delaySeconds = [] { return 0.0; };
        leaver.network.offline = false;
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.world.coinsOf(code), Room::startingCoins) << "its boot back, once";
        EXPECT_EQ(room.total(), 3 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, AStakeOfOneWhoLeftForGoodComesBackWhenWordOfTheLeaveDiesWithTheOneInLine) {
    for (const bool staked : {false, true}) {
        // Word of the leave is on the slow link of the one in line as it drops; and maybe word of a last
        // stake too, ahead of it.
        SCOPED_TRACE(staked ? "with a stake's word ahead of it" : "the boot alone");
        Room room;
        room.start(2);
        room.add(); // It keeps the room standing, and knows nothing of the round.
        Player& inLine = *room.players[0];
        Player& leaver = *room.players[1];
        const QString code = leaver.code();
        room.table(0).Blind(1);
        room.awaitTurn(1);
        inLine.network.delaySeconds = [] { return 1.0; };
        if (staked)
            room.table(1).Blind(1);
        room.world.run(0.3);
        room.table(1).LeaveGame();
        room.world.run(0.5);
        inLine.network.offline = true;
        inLine.network.cutChannels();
        room.world.run(1);
        room.world.restartServer(1, 2);
        inLine.network.delaySeconds = [] { return 0.0; };
        inLine.network.offline = false;
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.world.coinsOf(code), Room::startingCoins) << "its stakes back, once";
        EXPECT_EQ(room.total(), 3 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti,
     ABootWhoseWordDiesWithTheOneInLineComesBackOnceWhenItsOwnerLeftAndTheRoomEndsWithTheService) {
    // The master's boot is on its way to the other player of the round, on a slow link, as the master leaves
    // for good; that player's connection drops with it, so it never hears of a stake of the master's, and
    // the room ends with its service while a member that was not dealt in keeps it standing.
    Room room;
    room.add();
    room.add();
    Player& leaver = *room.players[0];
    Player& inLine = *room.players[1];
    const QString leaverCode = leaver.code();
    const QString inLineCode = inLine.code();
    ASSERT_TRUE(room.world.runUntil([&] { return !leaver.network.sentMessages("\"Blind\"").isEmpty(); }));
    inLine.network.delaySeconds = [] { return 1.5; };
    room.world.run(0.2);
    room.table(0).LeaveGame();
    room.add(); // It knows nothing of the round.
    const QString newcomerCode = room.players[2]->code();
    inLine.network.offline = true;
    inLine.network.cutChannels();
    room.world.run(1);
    room.world.restartServer(1, 2);
    inLine.network.delaySeconds = [] { return 0.0; };
    inLine.network.offline = false;
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.world.coinsOf(leaverCode), Room::startingCoins) << "its boot back, once";
    EXPECT_EQ(room.world.coinsOf(inLineCode), Room::startingCoins);
    EXPECT_EQ(room.world.coinsOf(newcomerCode), Room::startingCoins);
}

TEST(OnlineTeenPatti, AChaalThatLandsAfterItsHolderWasDroppedGoesBackToItOnce) {
    Room room;
    room.start(2);
    room.table(0).Blind(1);
    room.awaitTurn(1);
    // The holder's link turns slow, and it stakes late in its turn: its word reaches the room after the
    // master has dropped it and paid the pot.
    room.players[1]->network.delaySeconds = [] { return 3.0; };
    room.world.run(9);
    room.table(1).Chaal(1);
    ASSERT_TRUE(room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
    room.world.run(2.5);
    ASSERT_TRUE(room.world.runUntil(
        [&] { return !room.players[1]->app().services().coins.busy(room.players[1]->code()); }));
    room.players[1]->network.delaySeconds = [] { return 0.0; };
    EXPECT_EQ(room.coins(0), 10000 - 200 + 300) << "the pot as the master paid it";
    // Into the next round, whose boots are on the felt.
    ASSERT_TRUE(room.world.runUntil(
        [&] { return room.table(0).state() == Room::GameState::GamePlaying && room.table(0).pot() == 200; }));
    EXPECT_FALSE(room.players[0]->app().services().coins.busy(room.players[1]->code()));
    EXPECT_EQ(totalWithPot(room, 0), 2 * Room::startingCoins);
}

TEST(OnlineTeenPatti, AChaalWhoseWordIsOvertakenByThePayOutAndDiesWithItsConnectionGoesBackToItOnce) {
    Room room;
    room.start(2);
    room.table(0).Blind(1);
    room.awaitTurn(1);
    // The holder's link turns slow, and it stakes late in its turn: the master drops it and pays the pot
    // while the word of its chaal is still on its way to the room service.
    Player& slow = *room.players[1];
    double delaySeconds = 3;
    slow.network.delaySeconds = [&delaySeconds] { return delaySeconds; };
    room.world.run(9);
    const auto words = slow.network.sentMessages("UpdatePlayerStateText").size();
    room.table(1).Chaal(1);
    ASSERT_TRUE(room.world.runUntil(
        [&] { return slow.network.sentMessages("UpdatePlayerStateText").size() > words; }));
    // From here on its link is quick again, so the word of the pay-out overtakes that of the chaal.
    delaySeconds = 0;
    ASSERT_TRUE(room.world.runUntil([&] { return room.table(1).state() == Room::GameState::GameRestart; }));
    ASSERT_EQ(room.table(0).round().stakeOf(room.actor(1)), 100) << "the master never heard of the chaal";
    slow.network.cutChannels();
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.coins(0), 10000 - 200 + 300) << "the pot as the master paid it";
    EXPECT_EQ(room.coins(1), 10000 - 100) << "its chaal back, once";
    EXPECT_EQ(room.total(), 2 * Room::startingCoins);
}

TEST(OnlineTeenPatti, AStakeRelayedToTheLastToLeaveAfterItsLeaveWasSentIsInThePotThatItSettles) {
    Room room;
    room.start(2);
    room.table(0).Blind(1);
    room.awaitTurn(1).Blind(1);
    room.awaitTurn(0);
    // The second player leaves on a slow link. Before its leave reaches the room service, the first stakes,
    // which the service passes on to the leaver alone, and then leaves too: the service saw the second go
    // last, whose table had stopped listening.
    Player& leaver = *room.players[1];
    leaver.network.delaySeconds = [] { return 1.0; };
    room.table(1).LeaveGame();
    room.world.run(0.1);
    room.table(0).Chaal(1);
    room.world.run(0.3);
    ASSERT_EQ(room.table(0).pot(), 500);
    room.table(0).LeaveGame();
    ASSERT_TRUE(settles(room));
    leaver.network.delaySeconds = [] { return 0.0; };
    EXPECT_EQ(room.coins(1), 10000 - 200 + 500) << "the pot, the chaal that it never counted included";
    EXPECT_EQ(room.total(), 2 * Room::startingCoins);
}

TEST(OnlineTeenPatti, AStakeOnItsWayToTheLastWhenItsConnectionDropsIsInThePotThatItSettles) {
    Room room;
    room.start(2);
    room.table(0).Blind(1);
    room.awaitTurn(1).Blind(1);
    room.awaitTurn(0);
    // The second's link turns slow. The first stakes and leaves, and the second's connection drops with both
    // words still on their way to it: the service saw the first go first, so the second is the last.
    Player& last = *room.players[1];
    last.network.delaySeconds = [] { return 1.0; };
    room.table(0).Chaal(1);
    room.world.run(0.3);
    ASSERT_EQ(room.table(0).pot(), 500);
    room.table(0).LeaveGame();
    room.world.run(0.3);
    ASSERT_EQ(room.table(1).pot(), 400) << "the chaal has not reached it";
    last.network.cutChannels();
    last.network.delaySeconds = [] { return 0.0; };
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.coins(1), 10000 - 200 + 500) << "the pot, the chaal that it never had included";
    EXPECT_EQ(room.total(), 2 * Room::startingCoins);
}

TEST(OnlineTeenPatti, AWinnerWhoseWordNeverReachesTheMasterIsNotPaidAgainWhenItLeavesRoundsLater) {
    Room room;
    room.start(3);
    // The winner credits its pot itself, but the master never hears it say so.
    room.players[0]->network.tamperMessage = [](const QUrl&, QByteArray& message) {
        if (message.contains("WinReceived"))
            message.clear();
    };
    for (int round = 0; round < 3; ++round) {
        room.awaitTurn(0).Pack();
        room.awaitTurn(1).Pack();
        room.awaitPayOut();
    }
    EXPECT_EQ(room.coins(2), 10000 + 3 * 200);
    EXPECT_EQ(room.total(), 3 * Room::startingCoins);
    // It plays on into a fourth round and leaves it, its boot in the pot.
    ASSERT_TRUE(room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameStart; }));
    ASSERT_TRUE(room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GamePlaying; }));
    ASSERT_EQ(room.table(0).round().stakeOf(room.actor(2)), 100);
    room.table(2).LeaveGame();
    room.awaitTurn(0).Pack();
    room.awaitPayOut();
    EXPECT_EQ(room.coins(2), 10000 + 3 * 200 - 100);
    EXPECT_EQ(room.total(), 3 * Room::startingCoins) << "no win paid twice";
}

TEST(OnlineTeenPatti, APotWhoseLastPlayersGoBeforeAMasterThatWasNotDealtInAnnouncesItIsPaidOnce) {
    for (const bool drops : {false, true}) {
        SCOPED_TRACE(drops ? "the last one's connection drops" : "the last one leaves");
        Room room;
        room.start(2);
        // The master hears of the newcomer only after it has named the players of the next round, and the
        // newcomer hears that list: it knows the round without being in it.
        room.players[0]->network.delaySeconds = [] { return 0.5; };
        room.table(0).Pack();
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
        room.world.run(2);
        room.add();
        room.players[0]->network.delaySeconds = [] { return 0.0; };
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GamePlaying; }, 20));
        room.world.run(1);
        ASSERT_EQ(room.table(2).pot(), 200);
        ASSERT_EQ(room.table(2).property("hint").toString(), "You join with the next deal");
        const int everyone = 3 * Room::startingCoins;
        const int last = room.coins(1);
        ASSERT_EQ(totalWithPot(room, 2), everyone);

        room.table(0).LeaveGame();
        room.world.step();
        if (drops)
            room.players[1]->network.cutChannels();
        else
            room.table(1).LeaveGame();
        ASSERT_TRUE(settles(room));
        EXPECT_TRUE(room.players[2]->scene().rooms.isMaster()) << "the newcomer carried the round on";
        EXPECT_EQ(room.coins(1), last + 200) << "the pot went to the last of the round, once";
        EXPECT_EQ(room.total(), everyone);
    }
}

TEST(OnlineTeenPatti, APayOutThatReachesALeaverBeforeItsLeaveReachesTheRoomIsNotSettledAgainByIt) {
    Room room;
    room.start(3);
    const int everyone = 3 * Room::startingCoins;
    room.awaitTurn(0).Blind(1);
    room.awaitTurn(1).Blind(1);
    room.awaitTurn(2).Pack();
    // It leaves with its leave held up on its link: the pay-out reaches it after its table stopped listening,
    // and the other two have gone before its leave reaches the room, so the service saw it go last.
    room.players[2]->network.delaySeconds = [asked = 0]() mutable { return asked++ == 0 ? 12.0 : 0.0; };
    room.table(2).LeaveGame();
    room.awaitTurn(0).Pack();
    room.awaitPayOut(1);
    const int winner = room.coins(1);
    room.table(0).LeaveGame();
    room.table(1).LeaveGame();
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.coins(1), winner) << "the pot was paid once, to the one who won it";
    EXPECT_EQ(room.total(), everyone);
}

TEST(OnlineTeenPatti, ABootWhoseWordDiesWithItsConnectionGoesBackToItsOwnerOnce) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "its app is killed while it is away" : "it reconnects");
        Room room;
        room.start(3);
        room.awaitTurn(0).Pack();
        room.awaitTurn(1).Pack();
        room.awaitPayOut();
        Player& slow = *room.players[2];
        ASSERT_TRUE(room.world.runUntil([&] { return !slow.app().services().coins.busy(slow.code()); }));
        const int before = room.coins(2);
        ASSERT_EQ(before, 10000 - 100 + 300);
        ASSERT_EQ(room.total(), 3 * Room::startingCoins);

        // Its link turns slow before the next boots: its boot lands, and the word of it is still on its way
        // to the room service when the connection drops.
        slow.network.delaySeconds = [] { return 2.5; };
        const int actor = room.actor(2);
        ASSERT_TRUE(room.world.runUntil([&] {
            const auto state = room.table(2).state();
            return (state == Room::GameState::GameStart || state == Room::GameState::GamePlaying) &&
                   room.table(2).round().stakeOf(actor) == 100;
        }));
        ASSERT_EQ(room.table(0).round().stakeOf(actor), 0);
        slow.network.offline = killed;
        slow.network.cutChannels();
        if (killed) {
            room.world.run(0.5);
            slow.kill();
        }

        // The other two play the round out without it.
        room.awaitTurn(0).Pack();
        room.awaitPayOut();
        if (killed) {
            slow.network.offline = false;
            slow.network.delaySeconds = [] { return 0.0; };
            slow.launch();
        }
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.table(0).round().stakeOf(actor), 0) << "its word never reached the others";
        EXPECT_EQ(room.coins(2), before) << "its boot back, once";
        EXPECT_EQ(totalWithPot(room, 0), 3 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, ABootWhoseDebitIsOnItsWayWhenItsAppIsKilledComesBackOnce) {
    Room room;
    int before = 0;
    ASSERT_NO_FATAL_FAILURE(playARoundOut(room, before));
    Player& slow = *room.players[1];

    // Its link turns slow before the next boots, and its app dies as the debit of its boot goes out. Launched
    // again at once on a quick link, it reads the balance before that debit lands.
    slow.network.delaySeconds = [] { return 2.5; };
    const auto debit = [&] { return slow.network.requestsTo("updateuserscoinapi").size(); };
    const auto debits = debit();
    ASSERT_TRUE(room.world.runUntil([&] { return debit() > debits; }));
    slow.kill();
    slow.network.delaySeconds = [] { return 0.0; };
    slow.launch();
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.coins(1), before) << "its boot back, once";
    EXPECT_EQ(room.total(), 2 * Room::startingCoins);
}

TEST(OnlineTeenPatti, ABootThatLandsAsItsAppIsKilledComesBackOnceThoughThePlayerBuysCoinsOnceLaunchedAgain) {
    Room room;
    int before = 0;
    ASSERT_NO_FATAL_FAILURE(playARoundOut(room, before));
    Player& slow = *room.players[1];
    const QString code = slow.code();

    // Its link turns slow before the next boots, and its app dies once the debit of its boot has landed, with
    // the answer still on its way back and the word of the boot not sent.
    slow.network.delaySeconds = [] { return 2.5; };
    ASSERT_TRUE(room.world.runUntil([&] { return room.world.coinsOf(code) == before - 100; }));
    slow.kill();
    slow.network.delaySeconds = [] { return 0.0; };
    slow.launch();
    // Launched again, the player buys coins at once, which the backend credits when the payment completes,
    // while the app still waits out the request that the one before it sent.
    constexpr int purchased = 1200;
    ASSERT_TRUE(room.world.backend().ledger.apply(code, {"deposit", purchased}));
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.coins(1), before + purchased) << "its boot back, once";
    EXPECT_EQ(room.total(), 2 * Room::startingCoins + purchased);
    room.world.expectLedgerBalanced();
}

TEST(OnlineTeenPatti,
     ALeaversBootComesBackOnceWhenTheRoomEndsWithTheServiceAsAPlayerOfItsRoundStillPaysItsOwn) {
    struct Case {
        const char* what;
        int players;
        int slow;
        int leaver;
    };
    for (const Case& way : {
             Case{"the other's boot is on its way, and the master leaves", 2, 1, 0},
             Case{"the master's boot is on its way, and the other leaves", 2, 0, 1},
             // The third, whose boot is in, is in line: the master, behind it, gives nothing back.
             Case{"the master's boot is on its way, one leaves, and a third stays", 3, 0, 1},
         }) {
        SCOPED_TRACE(way.what);
        Room room;
        int ignored = 0;
        ASSERT_NO_FATAL_FAILURE(playARoundOut(room, ignored, way.players));
        std::vector<int> before;
        for (int index = 0; index < way.players; ++index)
            before.push_back(room.coins(index));
        Player& slow = *room.players[way.slow];

        // Its link turns slow as its table learns the next round's players: the debit of its own boot is
        // still on its way when the others' boots have reached its table, and one of them leaves for good,
        // its boot in the pot.
        ASSERT_TRUE(room.world.runUntil(
            [&] { return room.table(way.slow).state() == Room::GameState::CoinCollecting; }));
        slow.network.delaySeconds = [] { return 2.5; };
        const int actor = room.actor(way.slow);
        ASSERT_TRUE(room.world.runUntil([&] {
            const auto state = room.table(way.slow).state();
            const auto& round = room.table(way.slow).round();
            return (state == Room::GameState::GameStart || state == Room::GameState::GamePlaying) &&
                   std::ranges::all_of(std::views::iota(0, way.players), [&](int index) {
                       return index == way.slow || round.stakeOf(room.actor(index)) == 100;
                   });
        }));
        ASSERT_EQ(room.table(way.slow).round().stakeOf(actor), 0);
        room.table(way.leaver).LeaveGame();
        room.world.run(0.5);

        // The room ends with the service before the pot is paid.
        room.world.restartServer();
        slow.network.delaySeconds = [] { return 0.0; };
        ASSERT_TRUE(settles(room));
        for (int index = 0; index < way.players; ++index)
            EXPECT_EQ(room.coins(index), before[index]) << "player " << index << ": its boot back, once";
        EXPECT_EQ(room.total(), way.players * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, ABootThatReachesTheRoomOnlyAfterTheMasterPaidThePotWithoutItAndWentGoesBackOnce) {
    enum class Going { Leaves, LeavesOnASlowLink, Drops };
    for (const Going going : {Going::Leaves, Going::LeavesOnASlowLink, Going::Drops}) {
        const bool dropped = going == Going::Drops;
        SCOPED_TRACE(dropped ? "the master's connection drops"
                     : going == Going::LeavesOnASlowLink
                         ? "the master leaves, the boot reaching the room as its "
                           "leave is on its way"
                         : "the master leaves");
        Room room;
        int before = 0;
        ASSERT_NO_FATAL_FAILURE(playARoundOut(room, before));
        Player& slow = *room.players[1];
        const int masterBefore = room.coins(0);

        // Its link turns slow as the next boots are called for, and slower once the debit of its boot has
        // landed: the word of the boot is on its way to the room service when the master, which never heard
        // of it, packs, pays the pot of its own boot to it and goes.
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(1).state() == Room::GameState::CoinCollecting; }));
        double delaySeconds = 2.5;
        slow.network.delaySeconds = [&delaySeconds] { return delaySeconds; };
        ASSERT_TRUE(room.world.runUntil([&] { return room.coins(1) == before - 100; }));
        delaySeconds = 6;
        const auto words = slow.network.sentMessages("UpdatePlayerStateText").size();
        room.awaitTurn(0);
        ASSERT_EQ(room.table(0).round().stakeOf(room.actor(1)), 0);
        room.table(0).Pack();
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
        if (dropped) {
            // Once the pay-out has reached the room.
            room.world.run(0.5);
            room.players[0]->network.cutChannels();
        } else {
            if (going == Going::LeavesOnASlowLink) {
                // Once the pay-out has reached the room; the leave then reaches it only after the boot does.
                room.world.run(0.5);
                room.players[0]->network.delaySeconds = [] { return 5.0; };
            }
            room.table(0).LeaveGame();
        }
        ASSERT_EQ(slow.network.sentMessages("UpdatePlayerStateText").size(), words + 1)
            << "the word of its boot is on its way";

        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(1).state() == Room::GameState::GameRestart; }, 30));
        room.world.run(10);
        delaySeconds = 0;
        room.table(1).LeaveGame();
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.coins(0), masterBefore - 100) << "its boot, paid to the other";
        EXPECT_EQ(room.coins(1), before + 100) << "the master's boot won, and its own back";
        EXPECT_EQ(room.total(), 2 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, TheLastToLeaveLeavesItsOwnUnheardBootOutOfThePotThatItSettles) {
    Room room;
    int before = 0;
    ASSERT_NO_FATAL_FAILURE(playARoundOut(room, before));
    Player& slow = *room.players[1];

    // The other leaves while the slow one's boot is still on its way, and then the slow one's connection
    // drops: it went last, and its pot holds both boots, though nobody else ever heard of its own.
    slow.network.delaySeconds = [] { return 2.5; };
    const int actor = room.actor(1);
    ASSERT_TRUE(room.world.runUntil([&] {
        const auto state = room.table(1).state();
        return (state == Room::GameState::GameStart || state == Room::GameState::GamePlaying) &&
               room.table(1).round().stakeOf(actor) == 100;
    }));
    ASSERT_EQ(room.table(1).pot(), 200);
    room.table(0).LeaveGame();
    room.world.run(0.2);
    slow.network.cutChannels();
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.coins(1), before + 100) << "the other's boot won, and its own back";
    EXPECT_EQ(room.total(), 2 * Room::startingCoins);
}

TEST(OnlineTeenPatti, AWinnerThatIsAwayWhenItIsPaidGetsItsPotOnceWhetherOrNotTheRoomServiceRestarts) {
    enum class Then {
        ServiceRestarts,
        WinnerReturns,
        MasterLeavesThenWinnerReturns,
        MasterIsKilledAndServiceRestarts
    };
    for (const Then then : {Then::ServiceRestarts, Then::WinnerReturns, Then::MasterLeavesThenWinnerReturns,
                            Then::MasterIsKilledAndServiceRestarts}) {
        SCOPED_TRACE(then == Then::ServiceRestarts ? "the room service restarts, then the winner comes back"
                     : then == Then::WinnerReturns ? "the winner comes back to the same service"
                     : then == Then::MasterLeavesThenWinnerReturns
                         ? "the master leaves, then the winner comes back to the same service"
                         : "the master's app is killed, the service restarts, and both come back");
        Room room;
        room.start(3);
        for (int index = 0; index < 3; ++index)
            room.coins(index); // Notes the codes while every scene has them.
        Player& winner = *room.players[2];
        const QString code = winner.code();
        // The winner never hears of its win, and its connection drops before it could have said so.
        winner.network.tamperMessage = [](const QUrl&, QByteArray& message) {
            if (message.contains("AddWiningMoneytoServer"))
                message.clear();
        };
        room.awaitTurn(0).Pack();
        room.awaitTurn(1).Pack();
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
        winner.network.offline = true;
        winner.network.cutChannels();
        winner.network.tamperMessage = {};
        room.world.run(2);
        EXPECT_EQ(room.world.coinsOf(code), 9900) << "nobody pays for it while it is away";
        if (then == Then::MasterLeavesThenWinnerReturns) {
            room.table(0).LeaveGame();
            room.world.run(2);
        }
        if (then == Then::MasterIsKilledAndServiceRestarts) {
            room.players[0]->kill();
            room.world.run(1);
        }
        if (then == Then::ServiceRestarts || then == Then::MasterIsKilledAndServiceRestarts) {
            room.world.restartServer();
        }
        if (then == Then::MasterIsKilledAndServiceRestarts)
            room.players[0]->launch();
        winner.network.offline = false;
        ASSERT_TRUE(settles(room));
        room.world.run(10);
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.world.coinsOf(code), 9900 + 300) << "its pot, once";
        // The others may have gone on to another round.
        EXPECT_EQ(totalWithPot(room, 1), 3 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, AStakeOfAPlayerAwayWhileItsPotIsPaidToAnotherStaysPaidWhenTheServiceRestarts) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "its app is killed" : "its connection drops");
        Room room;
        room.start(3);
        room.total(); // Notes each code while every app runs.
        Player& away = *room.players[2];
        away.network.offline = true;
        if (killed)
            away.kill();
        else
            away.network.cutChannels();
        room.world.run(2);
        // The other two play the round out, and its boot is in the pot that the second wins.
        room.awaitTurn(0).Pack();
        room.awaitPayOut();
        ASSERT_EQ(room.coins(1), 10000 - 100 + 300);
        room.world.restartServer();
        away.network.offline = false;
        if (killed)
            away.launch();
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.coins(2), 10000 - 100) << "its boot stays in the pot that was paid";
        EXPECT_EQ(totalWithPot(room, 0), 3 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, AWinnerWhoseAcknowledgmentDiesWithItsConnectionIsPaidOnce) {
    Room room;
    room.start(2);
    room.total();
    room.table(0).Pack();
    // Its table credits the pot, and the word that it did never leaves.
    ASSERT_TRUE(room.world.runUntil([&] { return room.table(1).state() == Room::GameState::GameRestart; }));
    room.players[1]->network.cutChannels();
    ASSERT_TRUE(settles(room));
    room.world.run(10);
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.coins(1), 10000 - 100 + 200) << "the pot, once";
    EXPECT_EQ(totalWithPot(room, 0), 2 * Room::startingCoins);
}

TEST(OnlineTeenPatti, AWinnerAwayWhenASlowMasterPaysItAndLeavesAtOnceIsPaidOnce) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "the winner's app is killed" : "the winner's connection drops");
        Room room;
        room.start(2);
        room.total();
        Player& winner = *room.players[1];
        room.players[0]->network.delaySeconds = [] { return 1.5; };
        room.table(0).Pack();
        // In the frame that the master's table pays out, the winner goes away, and the master leaves.
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
        if (killed)
            winner.kill();
        else
            winner.network.cutChannels();
        room.table(0).LeaveGame();
        room.world.run(5);
        if (killed)
            winner.launch();
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.coins(1), 10000 - 100 + 200) << "the pot, once";
        EXPECT_EQ(room.total(), 2 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, AWinnerThatLeavesAsASlowMasterPaysItAndLeavesIsPaidOnce) {
    for (const bool beforeWord : {true, false}) {
        SCOPED_TRACE(beforeWord ? "the winner leaves before the word of its win reaches the room"
                                : "the winner leaves once it heard of its win");
        Room room;
        room.start(2);
        room.total();
        room.players[0]->network.delaySeconds = [] { return 3.0; };
        // The master packs, and the pot is the other's. Word of the other's leave reaches the master only
        // after its own leave went out, and the service takes the other's leave before the master's.
        room.table(0).Pack();
        if (beforeWord) {
            // It goes before it hears of the pack, and can no longer learn of its win: the master pays it.
            room.world.run(1);
            room.table(1).LeaveGame();
        }
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
        if (!beforeWord)
            room.world.run(1);
        room.table(0).LeaveGame();
        if (!beforeWord) {
            // It credits its own win as it hears of it, and goes before the master's leave reaches the room.
            ASSERT_TRUE(
                room.world.runUntil([&] { return room.table(1).state() == Room::GameState::GameRestart; }));
            room.table(1).LeaveGame();
        }
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.coins(1), 10000 - 100 + 200) << "the pot, once";
        EXPECT_EQ(room.total(), 2 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, AWinnerThatLeavesAfterTheMasterAsTheWordOfItsWinIsOnItsWayCollectsThePotOnce) {
    Room room;
    room.start(3);
    room.total();
    Player& winner = *room.players[2];
    room.awaitTurn(0).Pack();
    // The last pack, and then the pay-out, reach the winner only after it left: it leaves without waiting
    // for a pay-out that it does not know is coming.
    winner.network.delaySeconds = [] { return 5.0; };
    room.awaitTurn(1).Pack();
    // The master leaves in the frame that it pays the pot out, and the winner in the same frame: the service
    // passed the pay-out on to the winner before either leave, and the master's leave reaches the room first.
    // So the master is gone when the winner's leave arrives, and the one that stays never owed it anything.
    ASSERT_TRUE(room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
    ASSERT_TRUE(winner.isShown("TeenPattiPanel"));
    room.table(0).LeaveGame();
    room.table(2).LeaveGame();
    ASSERT_FALSE(winner.isShown("TeenPattiPanel")) << "it left at once";
    room.world.run(11); // The winner's leave, and the answer to it, are each five seconds on their way.
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.coins(2), 10000 - 100 + 300) << "the pot to its winner, once";
    EXPECT_EQ(room.total(), 3 * Room::startingCoins);
}

TEST(OnlineTeenPatti, AStakeOnItsWayToTheLastToLeaveWhoseLeaveDiesWithItsConnectionIsInThePotThatItSettles) {
    Room room;
    room.start(2);
    room.total();
    room.table(0).Blind(1);
    room.awaitTurn(1);
    for (Player* player : room.players)
        player->network.delaySeconds = [] { return 0.3; };
    // The second stakes and leaves; the first leaves too, and its connection dies with its leave and the
    // word of that stake still on their way.
    const auto stakeWords = [&] {
        return room.players[1]->network.sentMessages("UpdatePlayerStateText").size();
    };
    const auto before = stakeWords();
    room.table(1).Chaal(1);
    ASSERT_TRUE(room.world.runUntil([&] { return stakeWords() > before; }));
    room.table(1).LeaveGame();
    room.world.run(0.4);
    room.table(0).LeaveGame();
    room.world.run(0.1);
    room.players[0]->network.cutChannels();
    for (Player* player : room.players)
        player->network.delaySeconds = [] { return 0.0; };
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.total(), 2 * Room::startingCoins) << "the stake is in the pot that the last one settled";
}

TEST(OnlineTeenPatti, AWinnerWhoseAppIsKilledBeforeItHearsOfItsWinCollectsItWhenLaunchedAgain) {
    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts ? "the room service restarts before it is launched again" : "the same service");
        Room room;
        room.start(2);
        room.total();
        Player& winner = *room.players[1];
        winner.network.delaySeconds = [] { return 0.5; };
        room.table(0).Pack();
        // The word of its win is on its way to it when its app dies.
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
        room.world.run(0.2);
        winner.kill();
        winner.network.delaySeconds = [] { return 0.0; };
        room.world.run(3);
        if (restarts) {
            room.world.stopServer();
            room.world.run(1);
            room.world.startServer();
        }
        winner.launch();
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.coins(1), 10000 - 100 + 200) << "the pot, once";
        EXPECT_EQ(totalWithPot(room, 0), 2 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, APotPaidOutAsItsMasterLeavesIsPaidOnceWhenTheAppOfTheOtherDiesBeforeItHearsOfIt) {
    for (const int winner : {0, 1}) {
        SCOPED_TRACE(winner == 0 ? "the master wins" : "the other wins");
        Room room;
        room.start(2);
        room.total();
        Player& other = *room.players[1];
        other.network.delaySeconds = [] { return 0.5; };
        if (winner == 0) {
            room.table(0).Blind(1);
            room.awaitTurn(1).Pack();
        } else {
            room.table(0).Pack();
        }
        // The master leaves in the frame that it pays the pot out. The word of the pay-out is on its way to
        // the other when its app dies, and the room service sees the master go first: the other went last of
        // a round that was settled already.
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
        room.table(0).LeaveGame();
        room.world.run(0.2);
        other.kill();
        other.network.delaySeconds = [] { return 0.0; };
        room.world.run(3);
        other.launch();
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.coins(winner), Room::startingCoins + 100) << "the pot, once";
        EXPECT_EQ(room.total(), 2 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, AWinnerWhoseBootHasNotGoneOutWhenItsConnectionDiesWithTheWordOfItsWinCollectsIt) {
    Room room;
    int before = 0;
    ASSERT_NO_FATAL_FAILURE(playARoundOut(room, before));
    Player& slow = *room.players[1];

    // Its link turns slow before the next boots: the master packs before the word of its boot has gone out,
    // and its connection dies with the word of its win still on the way to it.
    slow.network.delaySeconds = [] { return 2.5; };
    const int actor = room.actor(1);
    room.awaitTurn(0).Pack();
    ASSERT_TRUE(room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
    ASSERT_EQ(room.table(0).round().stakeOf(actor), 0) << "its boot never reached the master";
    slow.network.cutChannels();
    slow.network.delaySeconds = [] { return 0.0; };
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.coins(1), before + 100) << "the master's boot, once";
    EXPECT_EQ(room.total(), 2 * Room::startingCoins);
}

TEST(OnlineTeenPatti, AMasterWhoseWordOfItsOwnWinDiesWithItsConnectionIsPaidItOnce) {
    Room room;
    room.start(2);
    room.total();
    room.table(0).Blind(1);
    room.awaitTurn(1).Pack();
    // In the frame that its table pays it its own win, its connection dies with the word of it; it is back
    // at once, and the other carries the round on as master.
    ASSERT_TRUE(room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
    room.players[0]->network.cutChannels();
    ASSERT_TRUE(settles(room));
    room.world.run(10);
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.coins(0), 10000 - 200 + 300) << "its win, once";
    EXPECT_EQ(totalWithPot(room, 1), 2 * Room::startingCoins);
}

TEST(OnlineTeenPatti, AMasterLeftAloneWhoseWordOfItsOwnWinDiesWithItsConnectionIsPaidItOnce) {
    Room room;
    room.start(2);
    room.total();
    room.table(0).Blind(1);
    room.awaitTurn(1);
    room.table(1).LeaveGame();
    // The master, alone, takes the pot; in the frame that its table pays it, its connection dies with the
    // word, and nobody of the round is left to announce it again.
    ASSERT_TRUE(room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
    room.players[0]->network.cutChannels();
    ASSERT_TRUE(settles(room));
    EXPECT_EQ(room.total(), 2 * Room::startingCoins);
}

TEST(OnlineTeenPatti, ThePotGoesToThePlayerOfTheRoundThatWentLastBeforeTheBootsReachedItsTable) {
    for (const bool drops : {false, true}) {
        SCOPED_TRACE(drops ? "its connection dies unseen by the service" : "it leaves");
        Room room;
        room.add();
        room.players.push_back(&room.world.addPlayer({.window = false}));
        Player& slow = *room.players[1];
        Room::join(slow);
        // Dealt in, and then its link turns slow, from the call for the boots on: it is still on its way.
        bool slowed = false;
        slow.network.tamperMessage = [&slowed](const QUrl&, QByteArray& message) {
            slowed = slowed || message.contains("CoinsWithAnim");
        };
        slow.network.delaySeconds = [&slowed] { return slowed ? 2.5 : 0.0; };
        ASSERT_TRUE(room.world.runUntil([&] { return room.coins(0) == Room::startingCoins - 100; }));
        room.world.run(0.3); // The word of the master's boot has gone out.
        ASSERT_EQ(room.table(1).state(), Room::GameState::CoinCollecting);
        if (drops)
            slow.network.loseChannels();
        else
            room.table(1).LeaveGame();
        room.world.step();
        room.table(0).LeaveGame(); // The service sees it go first: the other is still in the room.
        room.world.run(10);        // The slow one greets the service again, and hears who remained.
        ASSERT_TRUE(settles(room));
        slow.network.delaySeconds = [] { return 0.0; };
        EXPECT_EQ(room.coins(0), Room::startingCoins - 100);
        EXPECT_EQ(room.coins(1), Room::startingCoins + 100) << "the master's boot, as the last one standing";
        EXPECT_EQ(room.total(), 2 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, APlayerDealtInAfterItsTableStoppedListeningThatGoesLastTakesTheBootsOfThatRound) {
    for (const bool drops : {false, true}) {
        SCOPED_TRACE(drops ? "its connection dies unseen by the service" : "it leaves");
        Room room;
        room.start(2);
        room.add(); // It joins with the next deal.
        Player& slow = *room.players[2];
        slow.network.delaySeconds = [] { return 5.0; };
        room.table(0).Pack();
        // It goes as soon as its table has the pay-out, before the list of the next round's players, which
        // names it, reaches it; the other two pay their boots and leave before its going reaches the room.
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(2).state() == Room::GameState::GameRestart; }));
        const int before = room.coins(2);
        const int actor = room.actor(2);
        ASSERT_EQ(room.total(), 3 * Room::startingCoins);
        if (drops) {
            // Its greeting reaches the service after the others have gone, and the answer, with the calls
            // relayed to it, comes back quickly.
            const double lostSeconds = room.world.clock.nowSeconds();
            slow.network.loseChannels();
            slow.network.delaySeconds = [&room, lostSeconds] {
                return room.world.clock.nowSeconds() < lostSeconds + 1 ? 5.0 : 0.0;
            };
        } else {
            room.table(2).LeaveGame();
        }
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(0).pot() == 200 && room.table(1).pot() == 200; }));
        room.world.run(0.3); // The word of both boots has gone out.
        ASSERT_TRUE(room.table(0).round().includes(actor)) << "the slow one was dealt in";
        room.table(0).LeaveGame();
        room.table(1).LeaveGame();
        room.world.run(15); // The answer about its going takes its time on the slow link.
        ASSERT_TRUE(settles(room));
        slow.network.delaySeconds = [] { return 0.0; };
        EXPECT_EQ(room.coins(2), before + 200) << "both boots, as the last one standing";
        EXPECT_EQ(room.total(), 3 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti,
     AStakeOfAPotWhoseMasterAnnouncedItsPayOutAsTheServiceStoppedComesBackOnlyIfTheRoomNeverHeardIt) {
    for (const auto& [heard, winner] : {std::pair{false, 2}, {true, 2}, {false, 0}, {true, 0}}) {
        // The master's word of the pay-out is on its slow link as the service stops, or it reached the
        // service, and the answer that says so never reaches the master. The winner is another, or the
        // master.
        SCOPED_TRACE(heard ? "the service passed it on" : "it dies with the service");
        SCOPED_TRACE(winner == 0 ? "the master wins" : "another wins");
        Room room;
        room.start(3);
        room.total(); // Notes each code while every app runs.
        Player& master = *room.players[0];
        room.table(1).LeaveGame(); // For good, its boot in the pot.
        room.world.run(0.5);
        room.awaitTurn(2 - winner).Pack();
        room.world.run(0.2);
        master.network.delaySeconds = [] { return 1.0; };
        if (heard)
            master.network.tamperMessage = [](const QUrl&, QByteArray& message) {
                if (message.contains("\"passed\""))
                    message.clear();
            };
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
        if (heard)
            room.world.run(1.5);
        room.world.restartServer();
        master.network.delaySeconds = [] { return 0.0; };
        ASSERT_TRUE(settles(room));
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(room.coins(index), !heard            ? Room::startingCoins
                                         : index == winner ? Room::startingCoins - 100 + 300
                                                           : Room::startingCoins - 100)
                << "player " << index
                << (heard ? ": the pot paid once, the leaver's boot in it" : ": its boot back, once");
        EXPECT_EQ(room.total(), 3 * Room::startingCoins);
    }
}

TEST(OnlineTeenPatti, AWinnerThatComesBackAsItsMasterIsLostIsPaidOnce) {
    // The master is on a slow link: its calls and what the room service tells it take four seconds. The
    // winner comes back about two seconds after its drop: before the word of its win arrives, or after.
    for (const MasterLost& lost : {
             MasterLost{"before the word; the master's connection dies", false, 0.2, 1, 3.2},
             MasterLost{"before the word; the master's app is killed once it heard of the drop", true, 0.2, 1,
                        3.2},
             MasterLost{"before the word; the master's connection dies before it hears of the drop", false, 1,
                        0, 3.5},
             MasterLost{"before the word; the master's app is killed before it hears of the drop", true, 1, 0,
                        3.5},
             MasterLost{"after the word; the master's connection dies", false, 0.2, 5, 3.5},
             MasterLost{"after the word; the master's app is killed", true, 0.2, 5, 3.5},
         }) {
        SCOPED_TRACE(lost.what);
        Room room;
        room.start(2);
        room.total();
        Player& master = *room.players[0];
        bool returnedArrived = false;
        QObject::connect(&master.scene().rooms, &RoomClient::memberReturned,
                         [&returnedArrived](int) { returnedArrived = true; });
        master.network.delaySeconds = [] { return 4.0; };
        room.table(0).Pack();
        ASSERT_TRUE(
            room.world.runUntil([&] { return room.table(0).state() == Room::GameState::GameRestart; }));
        ASSERT_TRUE(loseTheMasterAsTheWinnerComesBack(room.world, master, *room.players[1], lost));
        EXPECT_FALSE(returnedArrived) << "the word of the return died with the master";
        if (lost.killed)
            master.launch();
        ASSERT_TRUE(settles(room));
        room.world.run(10);
        ASSERT_TRUE(settles(room));
        EXPECT_EQ(room.coins(1), Room::startingCoins - 100 + 200) << "the pot, once";
        EXPECT_EQ(room.coins(0), Room::startingCoins - 100);
        EXPECT_EQ(room.total(), 2 * Room::startingCoins);
    }
}
