/*
 * Tests the room client against the in-memory server, then the seating built on top of it. Each
 * Member connects, joins the same room for three and records what its handlers receive, so a test
 * can compare what sender, listeners and latecomers heard. Sends take effect elsewhere only after
 * the world has run, which is why most steps are followed by a short run.
 */
#include "platform/RoomMessages.h"
#include "tables/SeatManager.h"
#include "tests/support/World.h"

using testing::ElementsAre;

namespace {

/// A bare room client that notes the messages it gets.
struct Member {
    Member(World& world, const QString& nickName)
        : network(world.clock, world.server), client(world.clock, network, QUrl("ws://127.0.0.1:3001/")) {
        messages.on<int>("say", [this](int sender, int number) { heard.emplace_back(sender, number); });
        // This handler takes orders from the master alone; it notes a 0 because an order carries
        // no number.
        messages.onFromMaster<>("order", [this](int sender) { heard.emplace_back(sender, 0); });
        client.setReceiver(&messages);
        client.setNickName(nickName);
        client.connectToService("1");
        // The connection has to be up before the join is sent, and the join answered before a test
        // begins.
        world.run(0.2);
        client.joinOrCreateRoom("ROOM_A ", {3});
        world.run(0.2);
    }

    // Declared before client, which is built on it: members are destroyed in reverse order, so the
    // network outlives its user.
    MemoryNetwork network;
    RoomClient client;
    RoomMessages messages;
    std::vector<std::pair<int, int>> heard;
};

using Heard = std::pair<int, int>;

} // namespace

TEST(Rooms, MessagesRunAtTheSenderFirstKeepTheirOrderAndAreBufferedOnRequest) {
    World world;
    Member first(world, "a"), second(world, "b");
    // Each message gets its own random delay, so the order would be lost if it rested on arrival
    // times.
    first.network.delaySeconds = [&world] { return world.random.real(0, 0.5); };
    first.client.send("say", RpcTarget::All, {1});
    // Checked before the world runs: the sender's own copy is handled within send.
    EXPECT_THAT(first.heard, ElementsAre(Heard{1, 1}));
    first.client.send("say", RpcTarget::AllBuffered, {2});
    first.client.send("say", RpcTarget::Others, {3});
    world.run(1);
    EXPECT_EQ(first.heard.size(), 2U);
    EXPECT_THAT(second.heard, ElementsAre(Heard{1, 1}, Heard{1, 2}, Heard{1, 3}));

    // The latecomer gets just the buffered 2, not 1 or 3. It also fills the third place, so the
    // next member stays outside.
    const Member late(world, "c"), tooMany(world, "d");
    EXPECT_THAT(late.heard, ElementsAre(Heard{1, 2}));
    EXPECT_FALSE(tooMany.client.inRoom());
}

TEST(Rooms, OnlyTheMasterClosesItsRoom) {
    World world;
    Member first(world, "a"), second(world, "b");
    second.client.closeRoom();
    world.run(0.2);
    const Member third(world, "c");
    EXPECT_TRUE(third.client.inRoom()) << "a member who is not the master cannot close the room";
    first.client.closeRoom();
    world.run(0.2);
    const Member fourth(world, "d");
    EXPECT_FALSE(fourth.client.inRoom());
}

TEST(Rooms, BadMessagesAndOrdersFromAnyoneButTheMasterAreDropped) {
    World world;
    Member first(world, "a"), second(world, "b");
    second.client.send("order", RpcTarget::Others);
    second.client.send("shout", RpcTarget::Others);
    for (const Json& arguments :
         {Json::array(), Json::array({"1"}), Json::array({1, 2}), Json::array({1e12}), Json(1)})
        second.client.send("say", RpcTarget::Others, arguments);
    world.run(0.2);
    EXPECT_TRUE(first.heard.empty());
    // Seven drops: an order from a member who is not the master, the unknown "shout", and five bad
    // argument lists, namely none, a text, one too many, a number too large for an int, and no
    // list at all.
    EXPECT_EQ(CapturedLog::count("Dropped room message"), 7);

    // The old master gives up the role at once, but others accept orders from member 2 only after
    // the news has reached them.
    first.client.setMaster(2);
    EXPECT_FALSE(first.client.isMaster());
    world.run(0.2);
    second.client.send("order", RpcTarget::Others);
    world.run(0.2);
    EXPECT_THAT(first.heard, ElementsAre(Heard{2, 0}));
}

TEST(Rooms, ADroppedConnectionIsALeaveAndTheMasterRolePassesOn) {
    World world;
    Member first(world, "a"), second(world, "b"), third(world, "c");
    first.network.cutChannels();
    world.run(0.2);
    EXPECT_FALSE(first.client.inRoom());
    EXPECT_TRUE(second.client.isMaster());
    EXPECT_EQ(third.client.members().size(), 2U);

    // The role is handed to a member who is just leaving, and must come back.
    third.client.leaveRoom();
    second.client.setMaster(3);
    world.run(3);
    EXPECT_TRUE(second.client.isMaster());
    // Nobody asked the first client to reconnect; it did so by itself.
    EXPECT_EQ(first.client.state(), RoomClient::State::Ready);
}

TEST(Seats, MembersTakeTheLowestFreeSeatAndFailuresChangeNothing) {
    World world;
    Player& player = world.addPlayer({.window = false, .loggedIn = true});
    Player& other = world.addPlayer({.window = false, .loggedIn = true});
    SeatManager seats(player.scene(), 4, SeatManager::FreeSeats::Bots);
    seats.SetPlayersPosition();
    seats.SetNewPlayer({7, "unknown"});
    seats.SetNewPlayer({8, "unknown"});
    // Members 7 and 8 took seats 1 and 2 beside the player in seat 0. Removing 7 frees seat 1,
    // which member 9 then gets, leaving seat 3 to a bot.
    EXPECT_EQ(seats.removePlayer(7), 1);
    EXPECT_EQ(seats.removePlayer(99), std::nullopt);
    seats.SetNewPlayer({9, other.code()});
    world.run(0.5);
    EXPECT_EQ(seats.player(0).name, "Player 1");
    EXPECT_EQ(seats.player(1).name, "Player 2");
    EXPECT_FALSE(seats.player(2).bot);
    EXPECT_THAT(seats.bots(), ElementsAre(3));

    seats.CraditOrDebitMoney(100, false).keep();
    // More than the player owns, so this debit changes nothing: 10000 - 100 = 9900 stays.
    seats.CraditOrDebitMoney(99'999, false).keep();
    world.run(0.5);
    EXPECT_EQ(seats.balance(), 9900);
    // An error that carries coins, a success without them and a page that is no JSON must each
    // leave the last known balance alone.
    for (const char* answer : {R"({"status":"error","coins":0})", R"({"status":"success"})", "<html>"}) {
        player.network.stub("getuserscoin.php", answer);
        seats.ReciveUpdatedMoneyInfo();
        world.run(0.5);
        EXPECT_EQ(seats.balance(), 9900) << answer;
    }
}
