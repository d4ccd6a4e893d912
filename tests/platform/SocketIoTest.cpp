/*
 * Tests the Socket.IO client and server against npm peers run as child processes, so that both
 * sides are held to the protocol and not merely to each other. Those tests run in real time and
 * wait for output or a condition. The last one uses the simulated World instead, where long
 * silences pass quickly.
 */
#include "platform/QtNetwork.h"
#include "platform/SocketIoClient.h"
#include "tests/support/Processes.h"
#include "tests/support/World.h"

namespace {

struct AgainstNpmServer : testing::Test {
    // The peer must be listening before a test connects; a failed ASSERT here keeps the test body
    // from running.
    void SetUp() override { ASSERT_TRUE(peer->prints("listening")) << peer->output.toStdString(); }

    // Comes first because root and peer are initialised from it, in the order of declaration.
    const QString port = QString::number(freePort());
    const QUrl root{"http://127.0.0.1:" + port + '/'};
    std::unique_ptr<Child> peer = startPeer("echo-server.js", {port, "RIGHT"});
    FrameClock clock;
    RealTime frames{clock};
    QtNetwork network;
    SocketIoClient client{clock, network};
};

} // namespace

TEST_F(AgainstNpmServer, TheClientExchangesEventsAnswersPingsAndReconnects) {
    std::vector<Json> answers;
    int connections = 0;
    QObject::connect(&client, &SocketIoClient::connected, [&] { ++connections; });
    client.on("answer", [&](const Json& arguments) { answers.push_back(arguments); });
    client.open(root, "RIGHT");
    // Sent before the connection is up and therefore dropped. The two answers checked below belong
    // to the later asks.
    client.send("ask", "lost, because nothing is queued");
    ASSERT_TRUE(waitUntil([&] { return connections == 1; }));

    client.send("ask", R"({"name":"₹ \"x\""})");
    ASSERT_TRUE(peer->prints("pong", 2));
    client.send("hang up");
    // The client reconnects by itself after the server hangs up. Waiting for that matters, as an
    // event sent in between would be lost.
    ASSERT_TRUE(waitUntil([&] { return connections == 2; }));
    client.send("ask");
    ASSERT_TRUE(waitUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0], Json::array({R"({"name":"₹ \"x\""})"}));
    EXPECT_EQ(answers[1], Json::array());
    client.close();
}

TEST_F(AgainstNpmServer, AWrongTokenIsRefused) {
    client.open(root, "WRONG");
    EXPECT_TRUE(waitUntil([] { return CapturedLog::count("wrong token") > 0; }));
    EXPECT_FALSE(client.isConnected());
    client.close();
}

TEST(AgainstNpmClient, TheServerExchangesEventsSurvivesARestartAndChecksTheToken) {
    ServerProgram server({"--token", "RIGHT"});
    const auto peer = startPeer("watcher.js", {server.socketRoot(), "RIGHT"});
    EXPECT_TRUE(peer->prints(
        R"(onlineplayerslist [{"tdplayers":[0,0,0,0],"udplayers":[0,0],"rltplayers":0,"abplayers":0}])"))
        << peer->output.toStdString();
    server.restart();
    // A second "connected" from the same peer shows that the restarted server took it back.
    EXPECT_TRUE(peer->prints("connected", 2));

    const auto stranger = startPeer("watcher.js", {server.socketRoot(), "WRONG"});
    EXPECT_TRUE(stranger->prints("refused: Invalid token"));
    EXPECT_FALSE(stranger->output.contains("onlineplayerslist"));
}

TEST(SocketIo, ASilentServerIsGivenUpAndALiveOneIsKept) {
    World world;
    world.frameSeconds = 0.1;
    Player& player = world.addPlayer({.window = false});
    world.run(200);
    // Long quiet stretches are normal; the traffic that keeps the connection alive must be enough
    // to prevent a disconnect.
    EXPECT_EQ(CapturedLog::count("socketio disconnect"), 0);

    // The channel stays open but its messages arrive empty, so the client can notice the loss only
    // by the silence.
    player.network.tamperMessage = [](const QUrl&, QByteArray& message) { message.clear(); };
    EXPECT_TRUE(world.runUntil([&] { return !player.scene().sockets.socket.isConnected(); }, 46));
    player.network.tamperMessage = {};
    EXPECT_TRUE(world.runUntil([&] { return player.scene().sockets.socket.isConnected(); }, 5));
}
