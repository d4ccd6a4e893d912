// What the room service tells of a departure: the leaver learns who remained, at once or when it greets the
// service again, and the others learn whether it left or its connection dropped.
#include "platform/RoomClient.h"
#include "tests/support/World.h"

namespace {

/// A room client of its own, on its own connection, that notes what it hears of departures.
struct Member {
    Member(World& world, const QString& name, std::vector<QString> results = {})
        : network(world.clock, world.server),
          rooms(world.clock, network,
                QUrl("ws://127.0.0.1:" + QString::number(world.backend().options.roomsPort) + '/')) {
        rooms.setNickName(name);
        QObject::connect(&rooms, &RoomClient::departed,
                         [this](const RoomDeparture& departure) { departures.push_back(departure); });
        QObject::connect(&rooms, &RoomClient::memberLeft,
                         [this](const RoomMember& member) { leavers.push_back(member); });
        rooms.connectToService("1");
        world.runUntil([this] { return rooms.state() == RoomClient::State::Ready; }, 5);
        rooms.joinOrCreateRoom("table", {.maxPlayers = 4, .resultCalls = std::move(results)});
        world.runUntil([this] { return rooms.inRoom(); }, 5);
    }

    MemoryNetwork network;
    RoomClient rooms;
    std::vector<RoomDeparture> departures;
    std::vector<RoomMember> leavers;
};

} // namespace

TEST(RoomDepartures, ALeaverLearnsWhoRemainedAtOnceOrWhenItGreetsTheServiceAgain) {
    World world;
    Member first(world, "first"), second(world, "second"), third(world, "third");
    ASSERT_EQ(third.rooms.members().size(), 3);
    const QString service = first.rooms.serviceId();

    // Two leave in one frame: the service takes them one at a time.
    first.rooms.leaveRoom();
    second.rooms.leaveRoom();
    world.run(0.5);
    ASSERT_EQ(first.departures.size(), 1);
    ASSERT_EQ(second.departures.size(), 1);
    EXPECT_EQ(first.departures[0].remaining, std::vector<int>({2, 3}));
    EXPECT_EQ(second.departures[0].remaining, std::vector<int>({3}));
    EXPECT_EQ(second.departures[0].serviceId, service);
    EXPECT_EQ(second.departures[0].room, "table");
    EXPECT_EQ(second.departures[0].actor, 2);
    ASSERT_EQ(third.leavers.size(), 2);
    EXPECT_FALSE(third.leavers[0].dropped);

    // The last one's connection drops; it asks when it greets the service again.
    Member fourth(world, "fourth");
    third.network.cutChannels();
    world.run(0.5);
    ASSERT_EQ(fourth.leavers.size(), 1);
    EXPECT_TRUE(fourth.leavers[0].dropped);
    EXPECT_TRUE(world.runUntil([&] { return third.rooms.state() == RoomClient::State::Ready; }, 5));
    ASSERT_EQ(third.departures.size(), 1);
    EXPECT_EQ(third.departures[0].remaining, std::vector<int>({4}));
    EXPECT_EQ(third.departures[0].actor, 3);

    // A service that has started again answers from the record of the one that stopped.
    fourth.network.cutChannels();
    world.stopServer();
    world.run(0.5);
    world.startServer();
    EXPECT_TRUE(world.runUntil([&] { return fourth.rooms.state() == RoomClient::State::Ready; }, 10));
    EXPECT_NE(fourth.rooms.serviceId(), service);
    ASSERT_EQ(fourth.departures.size(), 1);
    EXPECT_EQ(fourth.departures[0].serviceId, service);
    EXPECT_EQ(fourth.departures[0].remaining, std::vector<int>()) << "it went last, before the stop";
    EXPECT_FALSE(fourth.departures[0].ended) << "its room went with it";
}

TEST(RoomDepartures, ALeaverLearnsTheLastOfItsCallsThatReachedTheRoom) {
    World world;
    Member first(world, "first"), second(world, "second");
    first.rooms.send("Stake", RpcTarget::Others);
    first.rooms.send("Stake", RpcTarget::Others);
    world.run(0.5);
    // The third is still on its way when the connection drops, and dies with it.
    first.network.delaySeconds = [] { return 1.0; };
    first.rooms.send("Stake", RpcTarget::Others);
    EXPECT_EQ(first.rooms.callsSent(), 3);
    world.run(0.5);
    first.network.cutChannels();
    first.network.delaySeconds = [] { return 0.0; };
    EXPECT_TRUE(world.runUntil([&] { return first.rooms.state() == RoomClient::State::Ready; }, 5));
    ASSERT_EQ(first.departures.size(), 1);
    EXPECT_EQ(first.departures[0].lastCall, 2);
    EXPECT_EQ(first.departures[0].remaining, std::vector<int>({2}));

    // Calls go out before a leave that follows them; a service that has started again cannot say.
    second.rooms.send("Stake", RpcTarget::Others);
    second.rooms.leaveRoom();
    world.run(0.5);
    ASSERT_EQ(second.departures.size(), 1);
    EXPECT_EQ(second.departures[0].lastCall, 1);
    second.rooms.joinOrCreateRoom("table", {.maxPlayers = 4});
    ASSERT_TRUE(world.runUntil([&] { return second.rooms.inRoom(); }, 5));
    EXPECT_EQ(second.rooms.callsSent(), 0) << "counted afresh in each room";
    second.rooms.send("Stake", RpcTarget::Others);
    second.network.cutChannels();
    world.stopServer();
    world.run(0.5);
    world.startServer();
    EXPECT_TRUE(world.runUntil([&] { return second.rooms.state() == RoomClient::State::Ready; }, 10));
    ASSERT_EQ(second.departures.size(), 2);
    EXPECT_EQ(second.departures[1].lastCall, 0)
        << "its call died with the connection, as the record of the service that stopped says";
}

TEST(RoomDepartures, AClientLaunchedAgainMinutesLaterLearnsWhoRemainedByItsKeyAlone) {
    World world;
    world.frameSeconds = 0.25;
    Member first(world, "first"), second(world, "second");
    const RoomDeparture place = second.rooms.place();
    ASSERT_EQ(place.actor, 2);
    ASSERT_FALSE(place.key.isEmpty());
    first.rooms.leaveRoom();
    world.run(0.5);
    second.network.offline = true; // As an app that is killed: it never greets the service again.
    second.network.cutChannels();
    world.run(0.5);

    // Minutes later, others make a room of the same name, whose second member leaves first.
    world.run(5 * 60);
    Member third(world, "third"), fourth(world, "fourth");
    ASSERT_EQ(fourth.rooms.localActor(), 2);
    EXPECT_NE(fourth.rooms.place().key, place.key);
    fourth.rooms.leaveRoom();
    world.run(0.5);

    // A client asks about that place when it greets the service, as a relaunched app does.
    const auto ask = [&](const RoomDeparture& about) {
        MemoryNetwork network(world.clock, world.server);
        RoomClient rooms(world.clock, network,
                         QUrl("ws://127.0.0.1:" + QString::number(world.backend().options.roomsPort) + '/'));
        std::optional<RoomDeparture> answer;
        QObject::connect(&rooms, &RoomClient::departed,
                         [&](const RoomDeparture& departure) { answer = departure; });
        std::vector<int> returned;
        QObject::connect(&third.rooms, &RoomClient::memberReturned,
                         [&](int actor) { returned.push_back(actor); });
        rooms.awaitDeparture(about);
        rooms.connectToService("1");
        EXPECT_TRUE(world.runUntil([&] { return rooms.state() == RoomClient::State::Ready; }, 5));
        world.run(0.5);
        EXPECT_TRUE(answer);
        return std::pair(answer ? answer->remaining : std::nullopt, returned);
    };
    const auto [remaining, returned] = ask(place);
    EXPECT_EQ(remaining, std::vector<int>()) << "it was the last, whatever came after";
    EXPECT_TRUE(returned.empty()) << "the room of the same name is another";
    RoomDeparture forged = place;
    forged.key = "0123456789abcdef0123456789abcdef";
    forged.actor = 2;
    const auto [forgedRemaining, forgedReturned] = ask(forged);
    EXPECT_FALSE(forgedRemaining) << "another key learns nothing";
    EXPECT_TRUE(forgedReturned.empty()) << "nor tells the room that the member came back";

    // A day later, past the time for which departures are kept, the service cannot say.
    world.epoch = world.epoch.addDays(1);
    EXPECT_FALSE(ask(place).first);
}

TEST(RoomDepartures,
     AMemberBackBeforeTheServiceSawItsLinkDieLearnsWhoRemainedAndTheOthersHearItWentAndCameBack) {
    World world;
    Member first(world, "first"), second(world, "second");
    std::vector<int> returned;
    QObject::connect(&first.rooms, &RoomClient::memberReturned,
                     [&returned](int actor) { returned.push_back(actor); });
    // Anyone may name a place, but only its key closes it.
    MemoryNetwork stranger(world.clock, world.server);
    const ChannelPtr channel = stranger.connectTo(
        QUrl("ws://127.0.0.1:" + QString::number(world.backend().options.roomsPort) + '/'));
    world.run(0.1);
    channel->send(toText({{"op", "hello"},
                          {"version", "1"},
                          {"lost", {{"room", "table"}, {"actor", 1}, {"key", "guessed"}}}}));
    world.run(0.5);
    EXPECT_TRUE(first.rooms.inRoom());
    EXPECT_EQ(second.rooms.members().size(), 2);

    // The second's link dies where only it notices, and it greets the service again at once, while the
    // service still holds its old connection in the room.
    second.network.loseChannels();
    ASSERT_TRUE(world.runUntil([&] { return second.rooms.state() == RoomClient::State::Ready; }, 5));
    ASSERT_EQ(second.departures.size(), 1);
    EXPECT_EQ(second.departures[0].remaining, std::vector<int>({1})) << "its place is closed as it asks";
    ASSERT_EQ(first.leavers.size(), 1);
    EXPECT_TRUE(first.leavers[0].dropped);
    EXPECT_EQ(returned, std::vector<int>({2}));
    EXPECT_EQ(first.rooms.members().size(), 1);
}

TEST(RoomDepartures, AMemberWhoseConnectionDropsLearnsWhichCallsRelayedToItItNeverHad) {
    World world;
    Member first(world, "first"), second(world, "second");
    first.rooms.send("Stake", RpcTarget::Others, Json::array({1}));
    world.run(0.5);
    // The next two are on their way to the second when its connection drops.
    second.network.delaySeconds = [] { return 1.0; };
    first.rooms.send("Stake", RpcTarget::Others, Json::array({2}));
    first.rooms.send("Stake", RpcTarget::Others, Json::array({3}));
    world.run(0.5);
    second.network.cutChannels();
    second.network.delaySeconds = [] { return 0.0; };
    ASSERT_TRUE(world.runUntil([&] { return second.rooms.state() == RoomClient::State::Ready; }, 5));
    ASSERT_EQ(second.departures.size(), 1);
    const std::vector<RoomCall>& late = second.departures[0].late;
    ASSERT_EQ(late.size(), 2);
    EXPECT_EQ(late[0].sender, 1);
    EXPECT_EQ(late[0].name, "Stake");
    EXPECT_EQ(late[0].arguments, Json::array({2}));
    EXPECT_EQ(late[1].arguments, Json::array({3}));

    // A client launched again knows nothing of what it had, and is told of no calls.
    second.rooms.joinOrCreateRoom("table", {.maxPlayers = 4});
    ASSERT_TRUE(world.runUntil([&] { return second.rooms.inRoom(); }, 5));
    const RoomDeparture place = second.rooms.place();
    first.rooms.send("Stake", RpcTarget::Others, Json::array({4}));
    world.run(0.5);
    second.network.offline = true;
    second.network.cutChannels();
    world.run(0.5);
    RoomClient relaunched(world.clock, second.network,
                          QUrl("ws://127.0.0.1:" + QString::number(world.backend().options.roomsPort) + '/'));
    std::vector<RoomDeparture> answers;
    QObject::connect(&relaunched, &RoomClient::departed,
                     [&answers](const RoomDeparture& departure) { answers.push_back(departure); });
    second.network.offline = false;
    relaunched.awaitDeparture(place);
    relaunched.connectToService("1");
    ASSERT_TRUE(world.runUntil([&] { return !answers.empty(); }, 5));
    EXPECT_TRUE(answers[0].remaining);
    EXPECT_TRUE(answers[0].late.empty());
}

TEST(RoomDepartures, AServiceStartedAgainTellsWhatBecameOfTheRoomFromTheRecordOfTheOneThatStopped) {
    World world;
    Member master(world, "master"), away(world, "away", {"Won"}), other(world, "other");
    const QString service = master.rooms.serviceId();
    const RoomDeparture place = away.rooms.place();
    const RoomDeparture masterPlace = master.rooms.place();
    away.network.offline = true;
    away.network.cutChannels();
    world.run(0.5);
    // After it went, the master ends a round; another member's word of a result, and other calls, are not
    // what it asked to be told of.
    master.rooms.send("Stake", RpcTarget::Others, Json::array({1}));
    other.rooms.send("Won", RpcTarget::Others, Json::array({3}));
    master.rooms.send("Won", RpcTarget::Others, Json::array({2, 300}));
    world.run(0.5);
    const RoomDeparture otherPlace = other.rooms.place();
    other.rooms.leaveRoom();
    world.run(0.5);
    world.stopServer();
    world.run(0.5);
    world.startServer();
    away.network.offline = false;
    ASSERT_TRUE(world.runUntil([&] { return away.rooms.state() == RoomClient::State::Ready; }, 10));
    ASSERT_TRUE(away.rooms.keepsRecord());
    ASSERT_EQ(away.departures.size(), 1);
    const RoomDeparture& answer = away.departures[0];
    EXPECT_EQ(answer.serviceId, service);
    EXPECT_EQ(answer.key, place.key);
    EXPECT_EQ(answer.remaining, std::vector<int>({1, 3}));
    ASSERT_TRUE(answer.after);
    ASSERT_EQ(answer.after->size(), 1);
    EXPECT_EQ(answer.after->front().sender, 1);
    EXPECT_EQ(answer.after->front().arguments, Json::array({2, 300}));
    EXPECT_EQ(answer.results.size(), 1);
    EXPECT_TRUE(answer.ended) << "the room still stood when its service stopped";
    EXPECT_FALSE(answer.leftByChoice) << "its connection dropped";

    // One that left by choice is told so, should the answer to its leave have died.
    other.rooms.awaitDeparture(otherPlace);
    other.network.cutChannels();
    ASSERT_TRUE(world.runUntil([&] { return other.departures.size() == 2; }, 10));
    EXPECT_TRUE(other.departures[1].leftByChoice);
    EXPECT_EQ(other.departures[1].remaining, std::vector<int>({1}));

    // Those still in the room at the stop went with it, and nobody can say who went last.
    ASSERT_TRUE(world.runUntil([&] { return master.rooms.state() == RoomClient::State::Ready; }, 10));
    ASSERT_EQ(master.departures.size(), 1);
    EXPECT_TRUE(master.departures[0].ended);
    EXPECT_FALSE(master.departures[0].remaining);
    EXPECT_TRUE(master.departures[0].after && master.departures[0].after->empty());

    // A second restart still tells the same.
    away.rooms.awaitDeparture(place);
    away.network.cutChannels();
    world.stopServer();
    world.startServer();
    ASSERT_TRUE(world.runUntil([&] { return away.departures.size() == 2; }, 10));
    EXPECT_TRUE(away.departures[1].ended);
    EXPECT_EQ(away.departures[1].results.size(), 1);

    // A place that went with its service is kept a day from the first restart, however many follow.
    world.epoch = world.epoch.addSecs(24 * 3600 + 60);
    master.rooms.awaitDeparture(masterPlace);
    master.network.cutChannels();
    world.stopServer();
    world.startServer();
    ASSERT_TRUE(world.runUntil([&] { return master.departures.size() == 2; }, 10));
    EXPECT_FALSE(master.departures[1].after) << "past a day, the service cannot say";
}

TEST(RoomDepartures, AMemberWhoseConnectionDiesWithTheWordOfAReturnLearnsOfItFromTheRecord) {
    for (const bool restarts : {false, true}) {
        SCOPED_TRACE(restarts ? "from a service started again" : "from the same service");
        World world;
        Member master(world, "master", {"Won"}), away(world, "away"), other(world, "other");
        master.rooms.send("Stake", RpcTarget::Others, Json::array({1}));
        world.run(0.5);
        away.network.offline = true;
        away.network.cutChannels();
        world.run(0.5);
        // The master's link slows, and its next call is on its way as the word of the return leaves for it.
        master.network.delaySeconds = [] { return 2.0; };
        master.rooms.send("Won", RpcTarget::Others, Json::array({2, 300}));
        away.network.offline = false;
        ASSERT_TRUE(world.runUntil([&] { return away.rooms.state() == RoomClient::State::Ready; }, 5));
        world.run(0.5);
        // One that leaves by choice had all that it was told, and is told of no return.
        other.rooms.leaveRoom();
        world.run(0.5);
        master.network.cutChannels();
        master.network.delaySeconds = [] { return 0.0; };
        if (restarts) {
            world.stopServer();
            world.run(0.5);
            world.startServer();
        }
        ASSERT_TRUE(world.runUntil([&] { return master.departures.size() == 1; }, 10));
        using Returns = std::vector<std::pair<int, int>>;
        EXPECT_EQ(master.departures[0].returns, Returns({{2, 1}}))
            << "the one that came back, as the service had passed on the master's first call alone";
        ASSERT_EQ(other.departures.size(), 1);
        EXPECT_EQ(other.departures[0].returns, Returns()) << "it was in the room when the return was told";
    }
}
