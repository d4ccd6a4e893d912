// Real traffic, damaged and sent again, a bounded number of times. What the app reads of damaged answers and
// room messages is tried by the simulation beside this file.

#include "Damage.h"
#include "Monkey.h"
#include "platform/SocketIoCodec.h"

namespace {

/// What a minute of random play at each game sends.
struct Traffic {
    explicit Traffic(World& world) {
        world.frameSeconds = 0.05;
        Player& player = world.addPlayer({.loggedIn = true});
        Monkey monkey(world, player);
        // The empty names pick no game's tile, so those turns go mostly to the lobby and what
        // opens from it.
        for (const char* game : {"", "", "", "andarbahar", "dragontiger", "sevenupdown", "roulette"}) {
            monkey.returnToLobby();
            monkey.visit(game);
            // 200 acts with 0.2 s after each make at least 40 s of virtual time a visit.
            for (int act = 0; act < 200; ++act) {
                monkey.act();
                world.run(0.2);
            }
        }
        requests = player.network.requestsTo("");
        messages = player.network.sentMessages("");
    }

    std::vector<HttpRequest> requests;
    QByteArrayList messages;
};

} // namespace

TEST(Fuzz, WhatTheCodecAcceptsItCanWriteAndReadAgain) {
    rules::SeededRandom random(1);
    const QByteArrayList frames = {R"(0{"sid":"1","pingInterval":25000})",
                                   "2",
                                   "40",
                                   R"(44{"message":"no"})",
                                   R"(42["abresult",{"cards":[1,2,3]}])",
                                   R"(4217["abuserbet","{\"bets\":[1]}"])"};
    for (int round = 0; round < 20'000; ++round) {
        // The second pass works on the result of the first, so one frame can carry both a changed
        // value and a broken byte.
        const QByteArray frame = damaged(damaged(random.pick(frames), random), random);
        const auto packet = socketio::decode(frame);
        if (!packet)
            continue;
        const auto again = socketio::decode(socketio::encode(*packet));
        // The packets are compared rather than the bytes, as one packet can be written in more
        // than one way. Testing again first keeps a failed second decode from being dereferenced.
        ASSERT_TRUE(again && again->kind == packet->kind && again->event == packet->event &&
                    again->data == packet->data)
            << frame.toStdString();
    }
    // With the event's own bracket, 100,001 open and 100,001 close: the frame is balanced, and
    // only its depth gives the decoder cause to refuse it.
    EXPECT_FALSE(socketio::decode("42[\"deep\"," + QByteArray(100'000, '[') + QByteArray(100'001, ']')));
}

TEST(Fuzz, TheServerSurvivesDamagedRequestsEventsAndRoomMessages) {
    World world;
    const Traffic traffic(world);
    for (int round = 0; round < 4000; ++round) {
        HttpRequest request = world.random.pick(traffic.requests);
        // Only the body and the query are damaged; the rest of the request stays as recorded, so
        // it still finds its handler.
        request.body = damaged(request.body, world.random);
        request.url.setQuery(QString::fromUtf8(damaged(request.url.query().toUtf8(), world.random)));
        // A refusal in the 400s is a fine answer to damaged input; 500 and above fails the test.
        ASSERT_LT(world.server->handle(request.url.port(), request).status, 500)
            << request.url.toString().toStdString() << request.body.left(300).toStdString();
    }

    MemoryNetwork network(world.clock, world.server);
    for (int connection = 0; connection < 100; ++connection) {
        const ChannelPtr socket = network.connectTo(QUrl("ws://127.0.0.1:3000/socket.io/?EIO=4&token=CARDS"));
        const ChannelPtr rooms = network.connectTo(QUrl("ws://127.0.0.1:3001/"));
        world.run(0.2);
        // Socket.IO wants this connect packet before any event, or the events after it would not
        // belong to a session.
        socket->send("40");
        for (int round = 0; round < 100; ++round) {
            // The first byte of the undamaged message picks the socket, so damage never sends it
            // to the other service. Rounds 0, 4, 8 and so on, 25 in 100, go out whole and can move
            // the session on to states that damaged messages alone would seldom reach.
            const QByteArray message = world.random.pick(traffic.messages);
            (message.startsWith('{') ? rooms : socket)
                ->send(round % 4 == 0 ? message : damaged(message, world.random));
        }
        // Gives the server time to work through the messages before both sockets go out of scope.
        world.run(0.5);
    }

    world.expectLedgerBalanced();
    EXPECT_EQ(CapturedLog::count(" failed: "), 0);
    EXPECT_EQ(world.addPlayer().text("balance"), "10000");
}
