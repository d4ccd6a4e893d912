/*
 * Holds a server, run in a simulated world, to the bounds it puts on its clients: how many may
 * connect, how long they may idle, how much they may send or leave unread, and what a random join
 * may cost. Raw connections are opened through a MemoryNetwork, send protocol text and note what
 * comes back, and the tests judge the server by those notes, by connections closed and by lines in
 * the captured log. Nothing sent has an effect until the world is run, so each test alternates
 * sending with running, and the lengths of the runs decide which messages share a second. Where a
 * test is about processing cost it reads real time instead, since the world's clock does not show
 * it.
 */
#include "platform/RoomClient.h"
#include "server/accounts/AccountRoutes.h"
#include "server/lobby/News.h"
#include "tests/support/World.h"

#include <QElapsedTimer>

namespace {

/// A bare connection to one of the server's WebSocket ports, which notes what it gets.
struct Peer {
    // Both handlers capture this, so a Peer must stay at the address where it was built. That is
    // why tests that need many keep them behind unique_ptr: a vector of plain Peers would move
    // them as it grows and leave the handlers pointing at the old place.
    Peer(MemoryNetwork& network, const QUrl& url) : channel(network.connectTo(url)) {
        QObject::connect(channel.get(), &Channel::received, [this](const QByteArray& text) { got << text; });
        QObject::connect(channel.get(), &Channel::closed, [this] { closed = true; });
    }

    // For the room service, whose messages are JSON. Socket.IO frames carry a numeric prefix
    // before the JSON, so those tests write to the channel directly.
    void send(const Json& message) { channel->send(toText(message)); }
    // Searches the raw text without parsing it, so a pattern such as "op":"rooms" must match the
    // server's spelling to the letter, with no space after the colon. The matches come back as
    // copies in the order they arrived, so back() is the newest.
    QByteArrayList heard(const QByteArray& text) const {
        QByteArrayList found;
        std::ranges::copy_if(got, std::back_inserter(found),
                             [&text](const QByteArray& message) { return message.contains(text); });
        return found;
    }

    ChannelPtr channel;
    QByteArrayList got;
    bool closed = false;
};

QUrl roomsUrl(World& world) {
    return QUrl("ws://127.0.0.1:" + QString::number(world.backend().options.roomsPort) + '/');
}

// The token travels in the query, but a wrong one does not stop the connection from opening: the
// server answers it only once the peer sends its Socket.IO connect, "40".
QUrl socketUrl(World& world, const QString& token) {
    return QUrl("ws://127.0.0.1:" + QString::number(world.backend().options.socketPort) +
                "/socket.io/?EIO=4&transport=websocket&token=" + token);
}

/// A room member that said hello and is in the lobby.
std::unique_ptr<Peer> inLobby(World& world, MemoryNetwork& network) {
    auto peer = std::make_unique<Peer>(network, roomsUrl(world));
    // The connection has to be open before anything is sent on it, hence a run before the hello
    // and another for the answers. On return the peer has already been sent its first room list,
    // which tests must allow for when they count lists.
    world.run(0.1);
    peer->send({{"op", "hello"}, {"version", "1"}});
    peer->send({{"op", "lobby"}});
    world.run(0.1);
    return peer;
}

// Enters the room if one of that name stands and makes it otherwise, so two peers calling this
// with one name end up together. It says hello each time, also for a peer that has said it before,
// so callers rely on a repeated hello doing no harm. The answer is not checked here.
void createRoom(World& world, Peer& peer, const QString& name) {
    peer.send({{"op", "hello"}, {"version", "1"}});
    peer.send({{"op", "joinOrCreate"}, {"room", name}, {"maxPlayers", 4}});
    world.run(0.05);
}

qsizetype namesIn(const QByteArray& list) {
    return std::ssize(at(parseJson(list), "names"));
}

} // namespace

TEST(RoomLimits, TheLobbyHearsOfChangesOncePerWindowAndAtMostAHundredRooms) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    const auto watcher = inLobby(world, network);
    // The list sent on entering the lobby is the first; the counts below build on it: 2 after the
    // rooms are made, still 2 after a join, 3 after all have left.
    ASSERT_EQ(watcher->heard(R"("op":"rooms")").size(), 1);

    std::vector<std::unique_ptr<Peer>> creators;
    for (int index = 0; index < 150; ++index)
        creators.push_back(std::make_unique<Peer>(network, roomsUrl(world)));
    // Lets all 150 connections open first, so that the rooms are then asked for with no world time
    // between them and fall into one window.
    world.step();
    world.step();
    for (int index = 0; index < 150; ++index) {
        creators[index]->send({{"op", "hello"}, {"version", "1"}});
        creators[index]->send(
            {{"op", "joinOrCreate"}, {"room", "table " + QString::number(index)}, {"maxPlayers", 4}});
    }
    world.run(1);
    const QByteArrayList lists = watcher->heard(R"("op":"rooms")");
    ASSERT_EQ(lists.size(), 2) << "150 rooms made in one frame are one change";
    EXPECT_EQ(namesIn(lists.back()), 100);

    // A join that leaves the list as it was sends nothing; leaving every room is one change more.
    Peer joiner(network, roomsUrl(world));
    world.run(0.1);
    createRoom(world, joiner, "table 7");
    world.run(1);
    EXPECT_EQ(watcher->heard(R"("op":"rooms")").size(), 2);
    for (const auto& creator : creators)
        creator->send({{"op", "leave"}});
    // The joiner is the second member of "table 7". If it stayed, that room would still stand and
    // the last list would hold one name, not none.
    joiner.send({{"op", "leave"}});
    world.run(1);
    EXPECT_EQ(watcher->heard(R"("op":"rooms")").size(), 3);
    EXPECT_EQ(namesIn(watcher->got.back()), 0);
}

TEST(RoomLimits, ALobbyClientThatDoesNotReadIsCutOffAndTheOthersGoOn) {
    World world;
    MemoryNetwork slowNetwork(world.clock, world.server), network(world.clock, world.server);
    const auto slow = inLobby(world, slowNetwork);
    const auto fast = inLobby(world, network);
    // Set only after the slow client is in the lobby, as its hello would not get through
    // otherwise. From here on nothing reaches it within the test, while the server goes on
    // sending. It has a network of its own so that the delay touches no one else.
    slowNetwork.delaySeconds = [] { return 1e6; };

    // A hundred standing rooms with names of over 100 characters make each list about 10 KB. The
    // toggling below brings about 120 of them, so more than a megabyte piles up for the client
    // that does not read.
    std::vector<std::unique_ptr<Peer>> standing;
    for (int index = 0; index < 100; ++index) {
        standing.push_back(std::make_unique<Peer>(network, roomsUrl(world)));
        world.step();
        createRoom(world, *standing.back(), QString(100, 'b') + QString::number(index));
    }
    Peer toggler(network, roomsUrl(world));
    world.run(0.1);
    // Each round changes the list twice, and the 0.3 s between the changes keeps them in separate
    // windows: 60 rounds give the 120 lists expected of the fast client. With 101 rooms and 100
    // listed, the toggled room has to be among those listed or its coming and going would send
    // nothing; its name sorts ahead of the standing ones, which begin with b.
    for (int round = 0; round < 60; ++round) {
        createRoom(world, toggler, QString(100, 'a'));
        world.run(0.3);
        toggler.send({{"op", "leave"}});
        world.run(0.3);
    }
    EXPECT_EQ(CapturedLog::count("does not read what it is sent"), 1);
    EXPECT_GE(fast->heard(R"("op":"rooms")").size(), 120);
    EXPECT_FALSE(fast->closed);
}

TEST(RoomLimits, ConnectionsThatNeverSayHelloAreClosedAndDoNotCount) {
    World world;
    MemoryNetwork strangers(world.clock, world.server), network(world.clock, world.server);
    std::vector<std::unique_ptr<Peer>> silent;
    // More than the 2,000 clients at which the service is full in the test of that limit below. If
    // connections without a hello took up those places, the client that follows could not become
    // ready.
    for (int index = 0; index < 2100; ++index)
        silent.push_back(std::make_unique<Peer>(strangers, roomsUrl(world)));
    world.run(0.5);

    RoomClient client(world.clock, network, roomsUrl(world));
    client.connectToService("1");
    ASSERT_TRUE(world.runUntil([&] { return client.state() == RoomClient::State::Ready; }, 2));
    EXPECT_TRUE(world.runUntil(
        [&] { return std::ranges::all_of(silent, [](const auto& peer) { return peer->closed; }); }, 11));
    EXPECT_EQ(client.state(), RoomClient::State::Ready);
}

TEST(RoomLimits, AQuietClientIsKeptWhileItAnswersPingsAndClosedWhenItDoesNot) {
    World world;
    // Coarser frames keep the 300 simulated seconds below to some 3,000 steps.
    world.frameSeconds = 0.1;
    MemoryNetwork network(world.clock, world.server), mute(world.clock, world.server);
    RoomClient waiting(world.clock, network, roomsUrl(world)), playing(world.clock, network, roomsUrl(world));
    for (RoomClient* client : {&waiting, &playing})
        client->connectToService("1");
    world.run(1);
    waiting.joinLobby();
    playing.createRoom({2});
    const auto silent = inLobby(world, mute);
    // Turned off only once the peer is in the lobby, so what closes it is the unanswered ping and
    // not a missing hello. The other two clients send nothing of their own either, one in the
    // lobby and one in a room, and must both outlast the same 300 s.
    mute.answersPings = false;

    world.run(300);
    EXPECT_TRUE(silent->closed);
    EXPECT_EQ(CapturedLog::count("did not answer a ping"), 1);
    EXPECT_EQ(waiting.state(), RoomClient::State::Ready);
    EXPECT_TRUE(playing.inRoom());
}

TEST(RoomLimits, WhatOneMemberSendsBeyondItsShareOfASecondIsDropped) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    Peer sender(network, roomsUrl(world)), listener(network, roomsUrl(world));
    world.run(0.1);
    createRoom(world, sender, "loud");
    createRoom(world, listener, "loud");
    // Puts the hello and the join into an earlier second, so that the whole share of 100 is left
    // for the calls. Of the 150 sent, the listener then hears 100 and the other 50 are lost, not
    // put off: after the next second it has heard 101, not 150.
    world.run(1.5);
    for (int index = 0; index < 150; ++index)
        sender.send({{"op", "call"}, {"name", "say"}, {"args", Json::array({index})}});
    world.run(0.5);
    EXPECT_EQ(listener.heard(R"("op":"call")").size(), 100);
    world.run(1);
    sender.send({{"op", "call"}, {"name", "say"}, {"args", Json::array({-1})}});
    world.run(0.2);
    EXPECT_EQ(listener.heard(R"("op":"call")").size(), 101) << "a new second brings a new share";
}

TEST(SocketIoLimits, StrangersWithoutTheTokenDoNotKeepAClientOutAndAreClosedSoon) {
    World world;
    MemoryNetwork strangers(world.clock, world.server), network(world.clock, world.server);
    std::vector<std::unique_ptr<Peer>> wrong;
    for (int index = 0; index < 2100; ++index)
        wrong.push_back(std::make_unique<Peer>(strangers, socketUrl(world, "WRONG")));
    world.run(0.2);
    // "40" asks for the Socket.IO connect, which the wrong token fails, and "3" is an Engine.IO
    // pong. Answering as a live peer would must not lengthen their stay: all have to be closed
    // within 11 s.
    for (const auto& peer : wrong) {
        peer->channel->send("40");
        peer->channel->send("3");
    }

    Peer right(network, socketUrl(world, world.backend().options.token));
    world.run(0.2);
    right.channel->send("40");
    world.run(0.2);
    // "40{" is the server's acceptance of the connect. It has to come while the 2,100 refused ones
    // may still be connected, so those cannot have taken the places of admitted peers.
    EXPECT_EQ(right.heard("40{").size(), 1) << right.got.join('\n').toStdString();
    EXPECT_TRUE(world.runUntil(
        [&] { return std::ranges::all_of(wrong, [](const auto& peer) { return peer->closed; }); }, 11));
    EXPECT_FALSE(right.closed);
    EXPECT_EQ(wrong.back()->heard("44{").size(), 1) << "a wrong token is still told so";
}

TEST(SocketIoLimits, FramesBeforeTheConnectAreNotReadAndOversizedOnesClose) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    const QString token = world.backend().options.token;
    Peer early(network, socketUrl(world, token)), large(network, socketUrl(world, token));
    world.run(0.2);
    // The JSON is cut short on purpose. Had the server tried to parse it, the log would hold an
    // "unreadable Socket.IO frame"; a count of 0 shows that the text was passed over before any
    // parsing, as this peer has not sent "40".
    early.channel->send(R"(42["login",{"password":"x")");
    large.channel->send("40");
    world.run(0.2);
    // This peer is admitted first, so its size is the only thing against the frame: 1,000,001
    // letters and 10 bytes around them make 1,000,011 bytes.
    large.channel->send("42[\"x\",\"" + QByteArray(1'000'001, 'a') + "\"]");
    world.run(0.2);
    EXPECT_EQ(CapturedLog::count("unreadable Socket.IO frame"), 0);
    EXPECT_FALSE(early.closed);
    EXPECT_TRUE(large.closed);
}

TEST(News, NoRequestAddsANotification) {
    World world;
    // Counts what a client would be shown, so the test sees a notification whichever way it was
    // added. The count is compared with the one at the start, as a new world may already hold
    // some. A post over HTTP adds none, and of the two announcements only the one with a title
    // does.
    const auto count = [&world] { return world.get("fetchmessageapi.php").json().size(); };
    const std::size_t before = count();
    EXPECT_EQ(world.post("notifications", {{"title", "Free coins"}, {"message", "Click here"}}).status, 404);
    EXPECT_EQ(count(), before);
    EXPECT_TRUE(world.server->news().announce("Tournament", "Tonight"));
    EXPECT_FALSE(world.server->news().announce("", "No title"));
    EXPECT_EQ(count(), before + 1);
}

TEST(RoomLimits, ARoomNameIsCountedInCharacters) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    // One character that takes four bytes in UTF-8 and two units in a QString. Repeated 128 times
    // it has a size() of 256 and is still accepted, and 129 times it is refused, just as with
    // plain letters. A limit on size() or on bytes would refuse the first case.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x83\x8F");
    const struct {
        QString name;
        bool accepted;
    } cases[] = {{emoji.repeated(128), true},
                 {emoji.repeated(129), false},
                 {QString(128, 'a'), true},
                 {QString(129, 'a'), false}};
    for (const auto& [name, accepted] : cases) {
        Peer peer(network, roomsUrl(world));
        world.run(0.1);
        createRoom(world, peer, name);
        EXPECT_EQ(peer.heard(R"("op":"joined")").size(), accepted ? 1 : 0) << name.size();
        EXPECT_EQ(peer.heard(R"("op":"joinFailed")").size(), accepted ? 0 : 1) << name.size();
    }
}

TEST(RoomLimits, EveryJoinerIsReplayedTheNewestBufferedCallsThatFitWhatItMayBeSentAtOnce) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    Peer poster(network, roomsUrl(world));
    world.run(0.1);
    createRoom(world, poster, "buffered");
    // Nine calls of 60 KB, two a second, within a member's share.
    for (int index = 0; index < 9; ++index) {
        // Nine of these come to over 540,000 bytes, more than the 524,288 that a joiner may be
        // replayed, so at least the oldest has to be left out. The leading digit tells the calls
        // apart.
        poster.send({{"op", "call"},
                     {"name", "say"},
                     {"args", Json::array({QString::number(index) + QString(60'000, 'x')})},
                     {"buffered", true}});
        world.run(0.6);
    }
    std::vector<std::unique_ptr<MemoryNetwork>> slow;
    std::vector<std::unique_ptr<Peer>> joiners;
    for (int index = 0; index < 3; ++index) {
        // None of them reads until all have joined.
        slow.push_back(std::make_unique<MemoryNetwork>(world.clock, world.server));
        joiners.push_back(std::make_unique<Peer>(*slow.back(), roomsUrl(world)));
        world.run(0.1);
        // Set after the connection has opened and before the room is joined, so the replay is
        // under way but unread. Each joiner has its own network because the delay belongs to the
        // network; the 12 s run below is long enough for 5 s in each direction.
        slow.back()->delaySeconds = [] { return 5.0; };
        createRoom(world, *joiners.back(), "buffered");
    }
    world.run(12);
    EXPECT_EQ(CapturedLog::count("does not read what it is sent"), 0);
    for (const auto& joiner : joiners) {
        EXPECT_FALSE(joiner->closed);
        const QByteArrayList calls = joiner->heard(R"("op":"call")");
        ASSERT_GE(calls.size(), 1);
        EXPECT_LT(calls.size(), 9);
        // The newest are kept, in the order they were sent.
        EXPECT_TRUE(calls.back().contains(R"(["8xxx)"));
        // Adds up whole messages, with the JSON around the arguments, since that is what waits to
        // be sent. The bound holds for each joiner by itself: a replay to one does not use up that
        // of the next.
        qsizetype replayedBytes = 0;
        for (const QByteArray& call : calls)
            replayedBytes += call.size();
        EXPECT_LE(replayedBytes, 512 << 10);
    }
}

TEST(UsageReports, AreKeptUpToABoundNewestFirstAndEachIsSmall) {
    World world;
    const auto report = [](int appTime, const QString& name) {
        return Json{{"userId", "12345678"}, {"Email", "a@example.test"},
                    {"Name", name},         {"AppTime", appTime},
                    {"LobbyTime", 0},       {"TDTime", 0},
                    {"UDTime", 0},          {"ABTime", 0},
                    {"RlltTime", 0},        {"TPTime", 0},
                    {"RUMTime", 0}};
    };
    // A name of 900 characters makes the report too large, and it is refused with a 400.
    EXPECT_EQ(world.post("users-analytics", report(1, QString(900, 'n'))).status, 400);
    const int sent = server::AccountRoutes::mostUsageReports + 20;
    for (int appTime = 1; appTime <= sent; ++appTime)
        ASSERT_EQ(world.post("users-analytics", report(appTime, "Asha")).status, 200) << appTime;
    const auto kept = world.backend().db.rows("SELECT report FROM usage_reports ORDER BY id");
    // With 20 reports more than are kept, numbers 1 to 20 have gone. Ordered by id the oldest
    // comes first, so the front is 21 and the back is the last one sent.
    ASSERT_EQ(std::ssize(kept), server::AccountRoutes::mostUsageReports);
    EXPECT_EQ(intAt(parseJson(kept.front()["report"].toByteArray()), "AppTime"), 21);
    EXPECT_EQ(intAt(parseJson(kept.back()["report"].toByteArray()), "AppTime"), sent);
}

// A room's listed properties are looked up in a list, so a room lists a few and a random join matches on a
// few, however many a message names.
TEST(RoomLimits, ARoomThatNamesThousandsOfListedPropertiesCostsNoMoreThanOneThatNamesAFew) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    Peer creator(network, roomsUrl(world));
    Peer joiner(network, roomsUrl(world));
    world.run(0.1);
    creator.send({{"op", "hello"}, {"version", "1"}});
    joiner.send({{"op", "hello"}, {"version", "1"}});
    world.run(0.1);

    Json listed = Json::array();
    for (int index = 0; index < 7'000; ++index)
        listed.push_back("a" + std::to_string(index));
    // The only value asked for is a0, which the room has; the other 999 are null. A join that
    // names so many properties fails whatever the room holds.
    Json wanted = Json::object();
    for (int index = 0; index < 1'000; ++index)
        wanted["a" + std::to_string(index)] = index == 0 ? Json(1) : Json();
    // Real time, as the world's clock advances by the same 0.1 s however long the server takes
    // over it. The 100 ms also cover writing out the messages.
    QElapsedTimer clock;
    clock.start();
    creator.send({{"op", "create"}, {"maxPlayers", 4}, {"listed", listed}, {"properties", {{"a0", 1}}}});
    for (int join = 0; join < 3; ++join)
        joiner.send({{"op", "joinRandom"}, {"maxPlayers", 4}, {"properties", wanted}});
    world.run(0.1);
    EXPECT_LT(clock.elapsed(), 100);
    EXPECT_EQ(creator.heard(R"("op":"joined")").size(), 1);
    EXPECT_EQ(joiner.heard("joinFailed").size(), 3);

    // Matches the same room: a0 is 1, and a15 is among the names it listed first but has no value,
    // which a null asks for. So it was the number of properties named, not the nulls, that made
    // the joins above fail.
    joiner.send({{"op", "joinRandom"}, {"maxPlayers", 4}, {"properties", {{"a0", 1}, {"a15", nullptr}}}});
    world.run(0.1);
    EXPECT_EQ(joiner.heard(R"("op":"joined")").size(), 1);
}

// A random join looked through every room that stood, comparing each of the properties it asked for.
TEST(RoomLimits, ARandomJoinCostsNoMoreWhenAThousandRoomsStandThatListSixteenProperties) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    // Gives 16 properties of which only p15 differs between rooms. That is the costliest case for
    // a search that compares one property after another, as it would find 15 equal in each room
    // before the last one rules it out.
    const auto properties = [](const Json& last) {
        Json all = Json::object();
        for (int index = 0; index < 15; ++index)
            all["p" + std::to_string(index)] = "the same in every room";
        all["p15"] = last;
        return all;
    };
    Json listed = Json::array();
    for (int index = 0; index < 16; ++index)
        listed.push_back("p" + std::to_string(index));
    std::vector<std::unique_ptr<Peer>> creators;
    for (int room = 0; room < 1000; ++room)
        creators.push_back(std::make_unique<Peer>(network, roomsUrl(world)));
    std::vector<std::unique_ptr<Peer>> joiners;
    for (int joiner = 0; joiner < 10; ++joiner)
        joiners.push_back(std::make_unique<Peer>(network, roomsUrl(world)));
    world.run(0.1);
    for (int room = 0; room < 1000; ++room) {
        creators[room]->send({{"op", "hello"}, {"version", "1"}});
        creators[room]->send(
            {{"op", "create"}, {"maxPlayers", 4}, {"listed", listed}, {"properties", properties(room)}});
    }
    for (const auto& joiner : joiners)
        joiner->send({{"op", "hello"}, {"version", "1"}});
    world.run(0.1);
    ASSERT_EQ(creators.back()->heard(R"("op":"joined")").size(), 1);

    // Every room has all but the last of the properties asked for.
    QElapsedTimer clock;
    clock.start();
    // Ten clients with 100 joins each, as many as one client is heard for in a second. Comparing
    // them with every room would take 1,000 joins times 1,000 rooms times 16 properties, or 16
    // million comparisons. No room has -1 for p15, so each join has to fail, and each must be
    // answered.
    for (int join = 0; join < 100; ++join)
        for (const auto& joiner : joiners)
            joiner->send({{"op", "joinRandom"}, {"maxPlayers", 4}, {"properties", properties(-1)}});
    world.run(0.05);
    const qint64 joiningMs = clock.elapsed();
    for (const auto& joiner : joiners)
        EXPECT_EQ(joiner->heard("joinFailed").size(), 100);
    EXPECT_LT(joiningMs, 100) << "1,000 random joins";

    // The joiners have spent their share, so a new second has to begin before one of them is heard
    // again.
    world.run(1);
    joiners[0]->send({{"op", "joinRandom"}, {"maxPlayers", 4}, {"properties", properties(700)}});
    world.run(0.05);
    EXPECT_EQ(creators[700]->heard(R"("op":"entered")").size(), 1) << "the one room that matches";
}

namespace {

/// Where a random join took a new client: the name of the room, or "none". The client leaves at once.
QString randomJoin(World& world, MemoryNetwork& network, const Json& wanted, int maxPlayers = 2,
                   const QString& version = "1") {
    Peer joiner(network, roomsUrl(world));
    world.run(0.05);
    joiner.send({{"op", "hello"}, {"version", version}});
    joiner.send({{"op", "joinRandom"}, {"maxPlayers", maxPlayers}, {"properties", wanted}});
    world.run(0.05);
    const QByteArrayList joined = joiner.heard(R"("op":"joined")");
    joiner.channel->close();
    // Gives the server time to notice the close and free the place. Without it the next join could
    // find a room for two still full, or standing with a guest on its way out.
    world.run(0.05);
    return joined.empty() ? "none" : textAt(parseJson(joined.front()), "room");
}

} // namespace

TEST(RoomLimits, ARandomJoinEntersARoomWithAFreePlaceOfItsVersionAndSizeThatListsWhatItAsksFor) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    std::map<QString, std::unique_ptr<Peer>> masters;
    // The master stays in the room and keeps it standing, so a room for two has exactly one free
    // place. Opening a name again puts a new peer in the map.
    const auto open = [&](const QString& name, const QString& version, int maxPlayers, int boot) {
        auto& master = masters[name] = std::make_unique<Peer>(network, roomsUrl(world));
        world.run(0.05);
        master->send({{"op", "hello"}, {"version", version}});
        master->send({{"op", "joinOrCreate"},
                      {"room", name},
                      {"maxPlayers", maxPlayers},
                      {"listed", {"gm", "boot"}},
                      {"properties", {{"gm", 1}, {"boot", boot}}}});
        world.run(0.05);
    };
    // Rooms a, c and d share boot 100 and differ only in version or size, so a join that passed
    // over either would have more than one room to pick from and could land in the wrong one.
    open("a", "1", 2, 100);
    open("b", "1", 2, 200);
    open("c", "2", 2, 100);
    open("d", "1", 4, 100);

    const struct {
        Json wanted;
        int maxPlayers;
        QString version;
        QString room;
    } cases[] = {
        {{{"gm", 1}, {"boot", 100}}, 2, "1", "a"},
        {{{"boot", 200}}, 2, "1", "b"},
        {parseJson(R"({"gm":1.0,"boot":1e2})"), 2, "1", "a"},
        {{{"boot", 100}, {"unlisted", nullptr}}, 2, "1", "a"},
        {{{"boot", 100}, {"gm", nullptr}}, 2, "1", "none"},
        {{{"boot", 300}}, 2, "1", "none"},
        {{{"gm", "1"}, {"boot", 100}}, 2, "1", "none"},
        {{{"boot", 100}}, 4, "1", "d"},
        {{{"boot", 100}}, 3, "1", "none"},
        {{{"boot", 100}}, 2, "2", "c"},
        {Json::array({1, 100}), 2, "1", "none"},
    };
    // The cases fix how values compare. Numbers are equal by value, so 1.0 and 1e2 find 1 and 100,
    // but the text "1" is not the number 1. Null stands for having no value: it matches a property
    // the room does not list and not one that is set. The size must be the same, not merely large
    // enough, so 3 does not find the room for 4. Wanted properties that are not an object match
    // nothing.
    for (const auto& each : cases)
        EXPECT_EQ(randomJoin(world, network, each.wanted, each.maxPlayers, each.version), each.room)
            << each.wanted.dump();

    // A room is offered as its places fill and free, it closes, and it ends.
    Peer second(network, roomsUrl(world));
    world.run(0.05);
    second.send({{"op", "hello"}, {"version", "1"}});
    second.send({{"op", "joinOrCreate"}, {"room", "a"}, {"maxPlayers", 2}});
    world.run(0.05);
    EXPECT_EQ(randomJoin(world, network, {{"boot", 100}}), "none") << "a is full";
    second.send({{"op", "leave"}});
    world.run(0.05);
    EXPECT_EQ(randomJoin(world, network, {{"boot", 100}}), "a");
    masters["b"]->send({{"op", "close"}});
    world.run(0.05);
    EXPECT_EQ(randomJoin(world, network, {{"boot", 200}}), "none") << "b is closed";
    // Destroys the room's only member, and the room ends with it. The name is then used again with
    // boot 300, and the last check makes sure that the old value 100 does not lead to the new
    // room.
    masters.erase("a");
    world.run(0.05);
    EXPECT_EQ(randomJoin(world, network, {{"boot", 100}}), "none") << "a is gone";
    open("a", "1", 2, 300);
    EXPECT_EQ(randomJoin(world, network, {{"boot", 300}}), "a") << "another room a";
    EXPECT_EQ(randomJoin(world, network, {{"boot", 100}}), "none");
}

// More rooms match than a join compares; it still enters each of them as often as any other.
TEST(RoomLimits, ARandomJoinIsDrawnUniformlyAmongManyRoomsThatMatch) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    std::vector<std::unique_ptr<Peer>> masters;
    for (int room = 0; room < 40; ++room)
        masters.push_back(std::make_unique<Peer>(network, roomsUrl(world)));
    world.run(0.05);
    for (int room = 0; room < 40; ++room)
        createRoom(world, *masters[room], QString("room %1").arg(room));
    // Each of the 40 rooms should get 10 of the 400 joins on average, with a standard deviation of
    // about 3.1. More than 25 is nearly five deviations out, so a fair draw hardly ever fails
    // this, while one that favours a few rooms does. As each guest leaves before the next comes,
    // no room fills up.
    std::map<QString, int> entered;
    for (int join = 0; join < 400; ++join)
        ++entered[randomJoin(world, network, Json::object(), 4)];
    EXPECT_EQ(std::ssize(entered), 40);
    EXPECT_FALSE(entered.contains("none"));
    for (const auto& [room, times] : entered)
        EXPECT_LE(times, 25) << room.toStdString();
}

// At the limit, as on the HTTP side, the client that has been quiet longest makes way for a newcomer; a
// member of a room never does, however quiet.
TEST(RoomLimits, AtTheLimitTheClientQuietLongestOutsideARoomMakesWayForANewcomer) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    std::vector<std::unique_ptr<Peer>> clients;
    // In fours of 500, since those that have not said hello yet are bounded too.
    for (int index = 0; index < 2000; ++index) {
        clients.push_back(std::make_unique<Peer>(network, roomsUrl(world)));
        if (index % 500 == 499) {
            world.run(0.1);
            // The hellos go out in order of index, which sets who has been quiet longest. Client 0
            // is the first of all, but as a member of a room it may not be chosen. Clients 1 to
            // 499 speak with no world time between them, so the test also needs their order kept
            // where the times are equal.
            for (int hello = index - 499; hello <= index; ++hello)
                hello == 0 ? createRoom(world, *clients[0], "quiet table")
                           : clients[hello]->send({{"op", "hello"}, {"version", "1"}});
            world.run(0.1);
        }
    }
    // Makes client 2 the one heard from last, so the order to go is 1 and then 3.
    clients[2]->send({{"op", "lobby"}});
    world.run(0.1);

    std::vector<std::unique_ptr<Peer>> newcomers;
    for (const int goes : {1, 3}) {
        // Kept in the vector so that the first newcomer stays connected. If it left, its place
        // would be free and the second would push nobody out.
        Peer& newcomer = *newcomers.emplace_back(std::make_unique<Peer>(network, roomsUrl(world)));
        world.run(0.1);
        newcomer.send({{"op", "hello"}, {"version", "1"}});
        world.run(0.2);
        EXPECT_EQ(newcomer.heard(R"("op":"ready")").size(), 1) << goes;
        EXPECT_TRUE(clients[goes]->closed) << goes;
        EXPECT_EQ(std::ranges::count_if(clients, [](const auto& client) { return client->closed; }),
                  goes == 1 ? 1 : 2);
    }
    EXPECT_FALSE(clients[0]->closed) << "a member of a room";
    EXPECT_FALSE(clients[2]->closed) << "heard from since";
}

TEST(SocketIoLimits, AtTheLimitThePeerThatSentNoEventForLongestMakesWayForANewcomer) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    const QString token = world.backend().options.token;
    std::vector<std::unique_ptr<Peer>> peers;
    // In fours of 500, since those not admitted yet are bounded too.
    for (int index = 0; index < 2000; ++index) {
        peers.push_back(std::make_unique<Peer>(network, socketUrl(world, token)));
        if (index % 500 == 499) {
            world.run(0.1);
            for (int admitted = index - 499; admitted <= index; ++admitted)
                peers[admitted]->channel->send("40");
            world.run(0.1);
        }
    }
    // All 2,000 peers were admitted by the same "40", so this one event is what moves peer 0 from
    // first in line to last, and peer 1 has to go in its stead.
    peers[0]->channel->send(R"(42["rmbot"])");
    world.run(0.1);

    Peer newcomer(network, socketUrl(world, token));
    world.run(0.1);
    newcomer.channel->send("40");
    world.run(0.2);
    EXPECT_EQ(newcomer.heard("40{").size(), 1);
    EXPECT_TRUE(peers[1]->closed);
    EXPECT_FALSE(peers[0]->closed) << "it sent an event since";
    EXPECT_EQ(std::ranges::count_if(peers, [](const auto& peer) { return peer->closed; }), 1);
}

// A Socket.IO peer has a share of a second as a room client does, and what it sets off is warned of only a
// few times a second, however much it sends.
TEST(SocketIoLimits, WhatAPeerSendsBeyondItsShareOfASecondIsDroppedAndWarnedOfAFewTimesASecond) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    Peer peer(network, socketUrl(world, world.backend().options.token));
    world.run(0.1);
    peer.channel->send("40");
    world.run(1.5);
    for (int index = 0; index < 150; ++index)
        peer.channel->send(R"(42["rmbot"])");
    world.run(0.5);
    // The server answers each rmbot event with one of its own, so the replies count the events it
    // took: 100 of the 150.
    EXPECT_EQ(peer.heard(R"(42["rmbot")").size(), 100);
    world.run(1);
    peer.channel->send(R"(42["rmbot"])");
    world.run(0.2);
    EXPECT_EQ(peer.heard(R"(42["rmbot")").size(), 101) << "a new second brings a new share";

    // The tallies are started after the first burst, so what that one set off is not counted.
    CapturedLog::tally("unknown event");
    CapturedLog::tally("beyond its share");
    for (int second = 0; second < 3; ++second) {
        world.run(1);
        // The 100 unknown events come first and use up the whole share of the second, so the 1,900
        // rmbot events behind them are all dropped. That is why the count of replies still stands
        // at 101 below. The upper bounds allow three warnings of each kind for each of the three
        // seconds.
        for (int index = 0; index < 2'000; ++index)
            peer.channel->send(index < 100 ? R"(42["nosuchevent"])" : R"(42["rmbot"])");
    }
    world.run(1);
    EXPECT_LE(CapturedLog::tallied("unknown event"), 9);
    EXPECT_GE(CapturedLog::tallied("unknown event"), 3);
    EXPECT_LE(CapturedLog::tallied("beyond its share"), 9);
    EXPECT_EQ(peer.heard(R"(42["rmbot")").size(), 101);
    EXPECT_FALSE(peer.closed);
}

// Clients that each keep within their own share can still send more together than the thread should take:
// past what all may send in a second, each is heard within a small part of it, which a player at a table
// keeps within.
TEST(RoomLimits, ManyClientsEachWithinItsShareAreHeldToAShareOfAllTogetherAndAQuietOneIsHeard) {
    World world;
    MemoryNetwork network(world.clock, world.server);
    constexpr int pairs = 200;
    std::vector<std::unique_ptr<Peer>> members;
    for (int index = 0; index < 2 * pairs + 2; ++index)
        members.push_back(std::make_unique<Peer>(network, roomsUrl(world)));
    world.run(0.1);
    for (const auto& member : members)
        member->send({{"op", "hello"}, {"version", "1"}});
    world.run(0.1);
    // Dividing the index by two seats neighbours together: 0 and 1 in "pair 0", up to 400 and 401
    // in "pair 200". The last pair is the quiet one, of which 400 speaks and 401 listens.
    for (int index = 0; index < std::ssize(members); ++index)
        members[index]->send(
            {{"op", "joinOrCreate"}, {"room", "pair " + QString::number(index / 2)}, {"maxPlayers", 2}});
    world.run(1.5);

    CapturedLog::tally("The room service dropped");
    // With two to a room, a call that was taken shows up at the sender's partner, so the calls
    // heard stand for the calls taken.
    const auto calls = [&members](int from, int to) {
        qsizetype heard = 0;
        for (int index = from; index < to; ++index)
            heard += members[index]->heard(R"("op":"call")").size();
        return heard;
    };
    // Each of the loud ones sends 90 calls at once, within its own share of 100; the quiet one 3, after them.
    for (int index = 0; index < 2 * pairs; ++index)
        for (int call = 0; call < 90; ++call)
            members[index]->send({{"op", "call"}, {"name", "say"}, {"args", Json::array({call})}});
    for (int call = 0; call < 3; ++call)
        members[2 * pairs]->send({{"op", "call"}, {"name", "say"}, {"args", Json::array({call})}});
    world.run(0.5);
    // Of the 36,000 calls sent by the loud ones, at least 10,000 must be taken and at most 12,000:
    // the common share, and past it up to 5 for each of the 400. The quiet one speaks after the
    // common share is gone, and its 3 calls get through because they fit in that small part.
    const qsizetype loud = calls(0, 2 * pairs);
    EXPECT_GE(loud, 10'000) << "what all may send together is taken";
    EXPECT_LE(loud, 10'000 + 2 * pairs * 5) << "and past it, a small part of each";
    EXPECT_EQ(calls(2 * pairs + 1, 2 * pairs + 2), 3) << "the quiet one";

    // Messages that the service cannot take are each dropped with a warning, a few of which are written.
    world.run(1);
    // Another 36,000 messages, each within its sender's share. At most 12 warnings may be written
    // for them, counted together with those of the calls above. Dropping is also all that happens:
    // no member is closed for it.
    for (int index = 0; index < 2 * pairs; ++index)
        for (int noop = 0; noop < 90; ++noop)
            members[index]->send({{"op", "noop"}});
    world.run(1);
    EXPECT_LE(CapturedLog::tallied("The room service dropped"), 12);
    EXPECT_TRUE(std::ranges::none_of(members, [](const auto& member) { return member->closed; }));
}
