#include "platform/QtNetwork.h"
#include "server/core/HttpListener.h"
#include "session/Records.h"
#include "tests/support/Processes.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <gtest/gtest.h>

// What one client can hold of the server over raw connections, against the real program.

namespace {

struct Answer {
    int status = 0;
    QByteArray head;
    QByteArray body;
};

std::unique_ptr<QTcpSocket> connectTo(int port) {
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, quint16(port));
    EXPECT_TRUE(socket->waitForConnected(5'000)) << port;
    return socket;
}

bool isClosed(const QTcpSocket& socket) {
    return socket.state() == QAbstractSocket::UnconnectedState;
}

/// One answer off a raw connection; nullopt when none came in time.
std::optional<Answer> readAnswer(QTcpSocket& socket, int limitMs = 5'000) {
    qsizetype end = -1;
    waitUntil([&] { return (end = socket.peek(1 << 16).indexOf("\r\n\r\n")) >= 0; }, limitMs);
    if (end < 0)
        return std::nullopt;
    Answer answer;
    answer.head = socket.read(end + 4);
    answer.status = answer.head.mid(9, 3).toInt();
    qint64 length = 0;
    for (const QByteArray& line : answer.head.split('\n'))
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(15).trimmed().toLongLong();
    if (!waitUntil([&] { return socket.bytesAvailable() >= length; }, limitMs))
        return std::nullopt;
    answer.body = socket.read(length);
    return answer;
}

/// The most memory that the process has held, in kB.
qint64 peakKb(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    EXPECT_TRUE(status.open(QIODevice::ReadOnly));
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return 0;
}

/// How long an ordinary request takes, in ms; -1 when it got no answer.
qint64 ordinaryRequest(const ServerProgram& server, int limitMs = 5'000) {
    QtNetwork network;
    std::optional<HttpResponse> answer;
    QElapsedTimer clock;
    clock.start();
    network.request({"POST", QUrl(server.apiRoot() + "getuserscoin.php"), R"({"code":"nobody"})"},
                    [&answer](HttpResponse response) { answer = response; });
    if (!waitUntil([&answer] { return answer.has_value(); }, limitMs) || answer->status != 200)
        return -1;
    return clock.elapsed();
}

const QByteArray ask = "GET /nothing HTTP/1.1\r\nHost: localhost\r\n\r\n";

QByteArray upgradeHead(const QByteArray& path) {
    return "GET " + path +
           " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

/// A frame as a client sends it, masked with zeros, or not masked at all.
QByteArray clientFrame(quint8 first, const QByteArray& payload, bool masked = true) {
    QByteArray frame(1, char(first));
    const char mask = masked ? char(0x80) : char(0);
    const auto length = quint64(payload.size());
    const int lengthBytes = length < 126 ? 0 : length < 1 << 16 ? 2 : 8;
    frame += char(mask | (lengthBytes == 0 ? length : lengthBytes == 2 ? 126 : 127));
    for (int shift = 8 * (lengthBytes - 1); shift >= 0; shift -= 8)
        frame += char(length >> shift & 0xff);
    return frame + (masked ? QByteArray(4, '\0') : QByteArray()) + payload;
}

constexpr quint8 text = 0x81;
constexpr quint8 ping = 0x89;

/// What came back on a WebSocket after the answer to its handshake: the texts, the opcodes of every frame and
/// the code of a close.
struct ServerFrames {
    QByteArrayList texts;
    QList<int> opcodes;
    int closeCode = 0;
};

ServerFrames readFrames(const QByteArray& bytes) {
    ServerFrames frames;
    qsizetype at = bytes.indexOf("\r\n\r\n");
    for (at = at < 0 ? bytes.size() : at + 4; at + 2 <= bytes.size();) {
        const int opcode = bytes[at] & 0x0f;
        qint64 length = bytes[at + 1] & 0x7f;
        qsizetype start = at + 2;
        if (length == 126) {
            length = quint8(bytes[at + 2]) << 8 | quint8(bytes[at + 3]);
            start += 2;
        } else if (length == 127) {
            break;
        }
        if (start + length > bytes.size())
            break;
        const QByteArray payload = bytes.mid(start, length);
        frames.opcodes << opcode;
        if (opcode == 1)
            frames.texts << payload;
        if (opcode == 8 && payload.size() >= 2)
            frames.closeCode = quint8(payload[0]) << 8 | quint8(payload[1]);
        at = start + length;
    }
    return frames;
}

/// The two WebSocket services, each with the first message a client sends and a part of the answer to it.
struct WebSocketService {
    int port;
    QByteArray path;
    QByteArray greeting;
    QByteArray answer;
};

std::vector<WebSocketService> webSocketServices(const ServerProgram& server) {
    return {{server.roomsPort, "/", R"({"op":"hello","version":"1"})", R"("op":"ready")"},
            {server.socketPort, QByteArray("/socket.io/?EIO=4&transport=websocket&token=") + defaults::token,
             "40", "40{"}};
}

/// Whether a WebSocket client of the service is answered, as an ordinary one is.
bool isAnswered(const WebSocketService& service, int limitMs = 3'000) {
    QWebSocket webSocket;
    bool answered = false;
    QObject::connect(&webSocket, &QWebSocket::connected,
                     [&] { webSocket.sendTextMessage(QString::fromUtf8(service.greeting)); });
    QObject::connect(&webSocket, &QWebSocket::textMessageReceived, [&](const QString& message) {
        answered = answered || message.contains(service.answer);
    });
    webSocket.open(QUrl("ws://127.0.0.1:" + QString::number(service.port) + service.path));
    return waitUntil([&] { return answered; }, limitMs);
}

} // namespace

TEST(ServerConnections, ABodyOverTheLimitIsRefusedAsSoonAsItIsKnownAndNeverHeld) {
    ServerProgram server;
    const QByteArray megabyte(1 << 20, 'x');
    const struct {
        QByteArray framing;
        QByteArray piece;
        qint64 mostSentBytes;
        qint64 mostGrowthKb;
    } cases[] = {
        // The length says it all: nothing of the body needs to come.
        {"Content-Length: 400000000", megabyte, 0, 4 << 10},
        // Chunks are counted as they come.
        {"Transfer-Encoding: chunked", "100000\r\n" + megabyte + "\r\n", 20 << 20, 48 << 10},
    };
    for (const auto& [framing, piece, mostSentBytes, mostGrowthKb] : cases) {
        const qint64 peakBefore = peakKb(server.pid());
        const auto socket = connectTo(server.apiPort);
        socket->write(
            "POST /signupapi.php HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n" +
            framing + "\r\n\r\n");
        qint64 sent = 0;
        while (!waitUntil([&] { return socket->bytesAvailable() > 0; }, 200) && sent < 64 << 20 &&
               !isClosed(*socket)) {
            socket->write(piece);
            sent += piece.size();
        }
        const auto answer = readAnswer(*socket);
        ASSERT_TRUE(answer) << framing.toStdString() << " got no answer after " << sent << " bytes";
        EXPECT_EQ(answer->status, 413) << framing.toStdString();
        EXPECT_TRUE(answer->body.contains("too large"));
        EXPECT_LE(sent, mostSentBytes) << framing.toStdString();
        EXPECT_TRUE(waitUntil([&] { return isClosed(*socket); }, 4'000)) << framing.toStdString();
        EXPECT_LT(peakKb(server.pid()) - peakBefore, mostGrowthKb) << framing.toStdString();
        const qint64 ordinary = ordinaryRequest(server);
        EXPECT_GE(ordinary, 0);
        EXPECT_LT(ordinary, 1'000);
    }
}

TEST(ServerConnections, AConnectionServesRequestsInTurnUntilTheClientSaysClose) {
    ServerProgram server;
    const QByteArray closings[] = {"GET /nothing HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n",
                                   "GET /nothing HTTP/1.0\r\n\r\n"};
    for (const int port : {server.apiPort, server.socketPort, server.roomsPort}) {
        for (const QByteArray& closing : closings) {
            const auto socket = connectTo(port);
            // One request, then two at once.
            for (const QByteArray& requests : {ask, ask + ask}) {
                socket->write(requests);
                for (int answer = 0; answer < requests.count("GET"); ++answer) {
                    const auto got = readAnswer(*socket);
                    ASSERT_TRUE(got) << port;
                    EXPECT_EQ(got->status, 404) << port;
                }
            }
            EXPECT_FALSE(waitUntil([&] { return isClosed(*socket); }, 300)) << port;

            socket->write(closing);
            const auto last = readAnswer(*socket);
            ASSERT_TRUE(last) << port;
            EXPECT_EQ(last->status, 404);
            EXPECT_TRUE(last->head.contains("Connection: close"));
            EXPECT_TRUE(waitUntil([&] { return isClosed(*socket); }, 3'000)) << port << closing.toStdString();
        }
    }
    const auto socket = connectTo(server.apiPort);
    socket->write(ask);
    EXPECT_EQ(readAnswer(*socket)->body, R"({"status":"error","message":"Not found","error":"Not found"})");
}

TEST(ServerConnections, SilentHalfSentSlowAndIdleConnectionsAreClosedInBoundedTime) {
    ServerProgram server;
    struct Watched {
        std::unique_ptr<QTcpSocket> socket;
        qint64 mostMs;
        const char* kind;
        qint64 closedAtMs = -1;
    };
    std::vector<Watched> watched;
    QElapsedTimer clock;
    clock.start();
    QTimer trickle;
    for (const int port : {server.apiPort, server.socketPort, server.roomsPort}) {
        watched.push_back({connectTo(port), 16'500, "silent"});
        watched.push_back({connectTo(port), 11'500, "half-sent"});
        watched.back().socket->write("GET /nothing HTTP/1.1\r\nHost: loc");
        watched.push_back({connectTo(port), 11'500, "slow"});
        QTcpSocket* slow = watched.back().socket.get();
        slow->write("GET /nothing HTTP/1.1\r\nX-Slow: ");
        QObject::connect(&trickle, &QTimer::timeout, slow, [slow] { slow->write("a"); });
        watched.push_back({connectTo(port), 16'500, "idle after an answer"});
        watched.back().socket->write(ask);
        ASSERT_TRUE(readAnswer(*watched.back().socket));
    }
    trickle.start(400);
    for (Watched& each : watched)
        QObject::connect(each.socket.get(), &QTcpSocket::disconnected,
                         [&each, &clock] { each.closedAtMs = clock.elapsed(); });

    EXPECT_TRUE(waitUntil(
        [&] {
            return std::ranges::all_of(watched, [](const Watched& each) { return each.closedAtMs >= 0; });
        },
        20'000));
    for (const Watched& each : watched) {
        EXPECT_GE(each.closedAtMs, 5'000) << each.kind;
        EXPECT_LE(each.closedAtMs, each.mostMs) << each.kind;
    }
    EXPECT_GE(ordinaryRequest(server), 0);
}

TEST(ServerConnections, AWebSocketFrameOrMessageOverTheAdvertisedSizeClosesTheSocket) {
    ServerProgram server;
    const std::pair<int, QByteArray> services[] = {
        {server.roomsPort, "/"}, {server.socketPort, "/socket.io/?EIO=4&transport=websocket"}};
    for (const auto& [port, path] : services) {
        // A frame whose header announces 16 MB is refused without waiting for the rest.
        const auto socket = connectTo(port);
        socket->write("GET " + path +
                      " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        const auto handshake = readAnswer(*socket);
        ASSERT_TRUE(handshake) << port;
        ASSERT_EQ(handshake->status, 101) << port;
        QByteArray frame("\x81\xff", 2);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += char((quint64(16) << 20) >> shift & 0xff);
        frame += QByteArray(4, '\x5a') + QByteArray(64 << 10, 'x');
        socket->write(frame);
        EXPECT_TRUE(waitUntil([&] { return isClosed(*socket); }, 3'000)) << port;

        // A message of 2 MB in frames of the usual size.
        QWebSocket webSocket;
        webSocket.open(QUrl("ws://127.0.0.1:" + QString::number(port) + path));
        ASSERT_TRUE(waitUntil([&] { return webSocket.state() == QAbstractSocket::ConnectedState; })) << port;
        webSocket.sendTextMessage(QString(2'000'000, 'x'));
        EXPECT_TRUE(waitUntil([&] { return webSocket.state() == QAbstractSocket::UnconnectedState; }, 5'000))
            << port;
        EXPECT_EQ(webSocket.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData) << port;
    }
    EXPECT_GE(ordinaryRequest(server), 0);
}

// A process has few descriptors; once they have all been taken, the server must still take new connections
// as soon as some are free, and make room by closing the quietest.
TEST(ServerConnections, IdleConnectionsBeyondTheDescriptorsLeaveRoomForAnAnswer) {
    ServerProgram server;
    Child limit("prlimit", {"--pid", QString::number(server.pid()), "--nofile=64:64"});
    ASSERT_EQ(limit.exitCode(), 0) << limit.output.toStdString();

    std::vector<std::unique_ptr<QTcpSocket>> idle;
    for (int index = 0; index < 100; ++index) {
        idle.push_back(std::make_unique<QTcpSocket>());
        idle.back()->connectToHost(QHostAddress::LocalHost, quint16(server.apiPort));
    }
    waitUntil([] { return false; }, 500);
    const qint64 during = ordinaryRequest(server, 3'000);
    EXPECT_GE(during, 0);
    EXPECT_LT(during, 1'000);
    idle.clear();
    EXPECT_GE(ordinaryRequest(server, 3'000), 0);
}

// A password costs tens of milliseconds of hashing, which the server does beside the loop that answers.
TEST(ServerConnections, WrongPasswordsInParallelDoNotHoldUpOrdinaryRequests) {
    ServerProgram server;
    constexpr int parallel = 32;
    QStringList emails;
    for (int index = 0; index < parallel; ++index) {
        emails << QString("guess%1@example.test").arg(index);
        // A network of its own each time, so that no one connection has more than its share of passwords.
        QtNetwork network;
        std::optional<HttpResponse> answer;
        network.request(
            {"POST", QUrl(server.apiRoot() + "signupapi.php"),
             toText(RegisterData{"Guess", QString::number(9300000000 + index), emails.back(), "right"}
                        .toJson())},
            [&answer](const HttpResponse& response) { answer = response; });
        ASSERT_TRUE(waitUntil([&answer] { return answer.has_value(); }));
        ASSERT_EQ(textAt(answer->json(), "status"), "success") << index;
    }

    // Each guesser opens a connection for every wrong password, and goes on as soon as it is answered.
    QByteArrayList answers;
    bool guessing = true;
    // Declared after what their handlers touch, so that a socket that closes as it goes finds it still there.
    std::vector<std::unique_ptr<QTcpSocket>> guessers;
    for (int index = 0; index < parallel; ++index) {
        const QByteArray body = toText(LoginData{emails[index], "wrong"}.toJson());
        const QByteArray login = "GET /loginapi.php HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                                 "Content-Length: " +
                                 QByteArray::number(body.size()) + "\r\n\r\n" + body;
        QTcpSocket* guesser = guessers.emplace_back(std::make_unique<QTcpSocket>()).get();
        QObject::connect(guesser, &QTcpSocket::connected, [guesser, login] { guesser->write(login); });
        QObject::connect(guesser, &QTcpSocket::disconnected, [guesser, &answers, &guessing, &server] {
            answers << guesser->readAll();
            if (guessing)
                QMetaObject::invokeMethod(
                    guesser,
                    [guesser, &server] {
                        guesser->connectToHost(QHostAddress::LocalHost, quint16(server.apiPort));
                    },
                    Qt::QueuedConnection);
        });
        guesser->connectToHost(QHostAddress::LocalHost, quint16(server.apiPort));
    }
    std::vector<qint64> ordinary;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3'000)
        ordinary.push_back(ordinaryRequest(server));
    guessing = false;
    waitUntil([] { return false; }, 300);

    std::ranges::sort(ordinary);
    ASSERT_GE(ordinary.size(), 10U);
    EXPECT_GE(ordinary.front(), 0) << "every ordinary request is answered";
    EXPECT_LT(ordinary[ordinary.size() / 2], 50) << "the median";
    EXPECT_LT(ordinary.back(), 500) << "the worst";
    const auto count = [&answers](const QByteArray& text) {
        return std::ranges::count_if(answers,
                                     [&text](const QByteArray& answer) { return answer.contains(text); });
    };
    EXPECT_GE(count("Invalid Login Credentials"), parallel);
    EXPECT_EQ(count("Invalid Login Credentials") + count("Too many attempts") + count("The server is busy"),
              std::ssize(answers));
}

// Each WebSocket may hold one message of the largest size until it has all come; together they hold a
// bounded amount, however many there are.
TEST(ServerConnections, WhatWebSocketsHoldOfUnfinishedMessagesIsBoundedInAll) {
    ServerProgram server;
    const QByteArray handshake =
        "GET / HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    /// One masked frame header, with a 64-bit length and a mask of zeros.
    const auto header = [](char first, quint64 length) {
        QByteArray bytes{1, first};
        bytes += char(0x80 | 127);
        for (int shift = 56; shift >= 0; shift -= 8)
            bytes += char(length >> shift & 0xff);
        return bytes + QByteArray(4, '\0');
    };
    constexpr qint64 sizeBytes = 900 << 10;
    const struct {
        const char* kind;
        QByteArray bytes;
        /// What the server holds of one.
        qint64 heldBytes;
    } cases[] = {
        {"a frame that stops short", header('\x81', sizeBytes + 1000) + QByteArray(sizeBytes, 'x'),
         sizeBytes},
        {"a message without its last frame",
         header('\x01', sizeBytes / 2) + QByteArray(sizeBytes / 2, 'x') + header('\x00', sizeBytes / 2) +
             QByteArray(sizeBytes / 2, 'x'),
         2 * sizeBytes},
    };
    for (const auto& [kind, bytes, heldBytes] : cases) {
        const qint64 peakBefore = peakKb(server.pid());
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        for (int index = 0; index < 120; ++index) {
            sockets.push_back(connectTo(server.roomsPort));
            sockets.back()->write(handshake);
        }
        for (const auto& socket : sockets) {
            const auto answer = readAnswer(*socket);
            ASSERT_TRUE(answer && answer->status == 101) << kind;
            socket->write(bytes);
        }
        waitUntil([] { return false; }, 2'000);
        const auto open =
            std::ranges::count_if(sockets, [](const auto& socket) { return !isClosed(*socket); });
        EXPECT_LT(open, std::ssize(sockets)) << kind;
        EXPECT_LE(open * heldBytes, 64 << 20) << kind;
        EXPECT_GE(open * heldBytes, 32 << 20) << kind << ": the bound closes no more than it must";
        EXPECT_LT(peakKb(server.pid()) - peakBefore, 200 << 10) << kind;
        const qint64 ordinary = ordinaryRequest(server);
        EXPECT_GE(ordinary, 0);
        EXPECT_LT(ordinary, 1'000);
    }
}

// Forms that RFC 9112 refuses. Each gets one 400 and a close, since what follows a request that is not read
// as the client meant cannot be told from the next request.
TEST(ServerConnections, ARequestThatHttpRefusesGetsOneBadRequestAndAClose) {
    ServerProgram server;
    const QByteArray post = "POST /getuserscoin.php HTTP/1.1\r\nHost: localhost\r\n";
    const QByteArray chunked = post + "Transfer-Encoding: chunked\r\n\r\n";
    const QByteArray body = R"({"code":"x"})";
    // A whole request of its own, which must never be run.
    const QByteArray inner = "GET /fetchmessageapi.php HTTP/1.1\r\nHost: localhost\r\n\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"chunk size with a 0x", chunked + "0xc\r\n" + body + "\r\n0\r\n\r\n"},
        {"chunk size with a plus", chunked + "+c\r\n" + body + "\r\n0\r\n\r\n"},
        {"chunk size after a space", chunked + " c\r\n" + body + "\r\n0\r\n\r\n"},
        {"chunk size of minus 0", chunked + "-0\r\n\r\n"},
        {"chunk size ended by a bare LF", chunked + "c\n" + body + "\r\n0\r\n\r\n"},
        {"chunk extension without a name", chunked + "c;\r\n" + body + "\r\n0\r\n\r\n"},
        {"trailer line without a colon", chunked + "0\r\nnot a field\r\n\r\n"},
        {"trailer ended by a bare LF", chunked + "0\r\nX-Sum: 1\n\r\n"},
        {"bare CR inside a value", post + "X-Note: a\rb\r\nContent-Length: 0\r\n\r\n"},
        {"NUL inside a value", post + QByteArray("X-Note: a\0b\r\n", 13) + "Content-Length: 0\r\n\r\n"},
        {"no Host", "GET /fetchmessageapi.php HTTP/1.1\r\n\r\n"},
        {"two Hosts", "GET /fetchmessageapi.php HTTP/1.1\r\nHost: localhost\r\nHost: other\r\n\r\n"},
        {"empty Host beside another",
         "GET /fetchmessageapi.php HTTP/1.1\r\nHost:\r\nHost: localhost\r\n\r\n"},
        {"empty Content-Length before a whole request", post + "Content-Length:\r\n\r\n" + inner},
        {"Content-Length of only spaces", post + "Content-Length:  \r\n\r\n" + inner},
        {"head ended by bare LFs", "GET /fetchmessageapi.php HTTP/1.1\nHost: localhost\n\n"},
        {"one line ended by a bare LF", "GET /fetchmessageapi.php HTTP/1.1\r\nHost: localhost\n\r\n"},
        {"space before the colon", "GET /fetchmessageapi.php HTTP/1.1\r\nHost : localhost\r\n\r\n"},
        {"folded value", "GET /fetchmessageapi.php HTTP/1.1\r\nHost: localhost\r\nX-Note: a\r\n b\r\n\r\n"},
        {"two spaces in the request line", "GET  /fetchmessageapi.php HTTP/1.1\r\nHost: localhost\r\n\r\n"},
        {"request line ended by a bare CR", "GET /fetchmessageapi.php HTTP/1.1\rHost: localhost\r\n\r\n"},
    };
    for (const auto& [what, bytes] : cases) {
        const auto socket = connectTo(server.apiPort);
        socket->write(bytes);
        const auto answer = readAnswer(*socket);
        ASSERT_TRUE(answer) << what;
        EXPECT_EQ(answer->status, 400) << what;
        EXPECT_TRUE(answer->head.contains("Connection: close")) << what;
        EXPECT_TRUE(waitUntil([&] { return isClosed(*socket); }, 4'000)) << what;
        EXPECT_FALSE(socket->readAll().contains("HTTP/1.1")) << what << ": a second answer";
    }

    // An encoded slash is part of its segment and never splits the path, so these are no route's.
    for (const QByteArray path : {"/updateuserscoinapi.php%2F", "/x%2F..%2Fgetuserscoin.php"}) {
        const auto socket = connectTo(server.apiPort);
        socket->write("POST " + path + " HTTP/1.1\r\nHost: localhost\r\nContent-Length: 12\r\n\r\n" + body);
        const auto answer = readAnswer(*socket);
        ASSERT_TRUE(answer) << path.toStdString();
        EXPECT_EQ(answer->status, 404) << path.toStdString();
    }
    const auto upgrade = connectTo(server.socketPort);
    upgrade->write("GET /socket.io%2F?EIO=4&transport=websocket HTTP/1.1\r\nHost: localhost\r\nUpgrade: "
                   "websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                   "Sec-WebSocket-Version: 13\r\n\r\n");
    EXPECT_EQ(readAnswer(*upgrade).value_or(Answer()).status, 404);

    // A method that the path does not take is refused with the ones it does.
    const auto head = connectTo(server.apiPort);
    head->write("HEAD /getuserscoin.php HTTP/1.1\r\nHost: localhost\r\n\r\n");
    ASSERT_TRUE(waitUntil([&] { return head->peek(1 << 16).contains("\r\n\r\n"); }));
    waitUntil([] { return false; }, 200);
    const QByteArray refused = head->readAll();
    EXPECT_TRUE(refused.startsWith("HTTP/1.1 405 ")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("\r\nAllow: POST\r\n")) << refused.toStdString();
    EXPECT_TRUE(refused.endsWith("\r\n\r\n")) << "a body after the head of an answer to HEAD";
    EXPECT_GE(ordinaryRequest(server), 0);
}

// An upgrade is the listener's until the WebSocket is open, so one whose head the WebSocket server would wait
// on for ever is refused, and one that stalls meets the request's time.
TEST(ServerConnections, AnUpgradeIsRefusedOrClosedWithinTheRequestTimeUntilItsWebSocketIsOpen) {
    ServerProgram server;
    const QByteArray fields = "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: "
                              "dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
    QWebSocket webSocket;
    webSocket.open(QUrl("ws://127.0.0.1:" + QString::number(server.roomsPort) + "/"));
    ASSERT_TRUE(waitUntil([&] { return webSocket.state() == QAbstractSocket::ConnectedState; }));
    webSocket.sendTextMessage(R"({"op":"hello","version":"1"})");
    QElapsedTimer clock;
    clock.start();
    struct Watched {
        std::unique_ptr<QTcpSocket> socket;
        int status;
        const char* what;
    };
    std::vector<Watched> watched;
    for (const auto& [port, path] : {std::pair(server.roomsPort, QByteArray("/")),
                                     std::pair(server.socketPort, QByteArray("/socket.io/?EIO=4"))}) {
        const QByteArray line = "GET " + path + " HTTP/1.1\r\nHost: localhost\r\n";
        watched.push_back({connectTo(port), 400, "bare LFs"});
        watched.back().socket->write(QByteArray(line + fields).replace("\r\n", "\n") + "\n");
        watched.push_back({connectTo(port), 400, "a bare LF to end the head"});
        watched.back().socket->write(line + fields + "\n");
        watched.push_back({connectTo(port), 0, "half a head"});
        watched.back().socket->write(line + "Upgrade: websocket\r\n");
    }
    EXPECT_TRUE(waitUntil(
        [&] {
            return std::ranges::all_of(watched, [](const Watched& each) { return isClosed(*each.socket); });
        },
        13'000));
    EXPECT_LT(clock.elapsed(), 11'500);
    for (Watched& each : watched) {
        const QByteArray answer = each.socket->readAll();
        EXPECT_EQ(answer.isEmpty() ? 0 : answer.mid(9, 3).toInt(), each.status) << each.what;
    }

    // A WebSocket that opened before them is kept past that time.
    waitUntil([] { return false; }, 1'000);
    EXPECT_EQ(webSocket.state(), QAbstractSocket::ConnectedState);
}

// Room for a newcomer is made by a quiet connection, never by one whose request is under way; and what the
// requests under way hold is bounded by their number.
TEST(ServerConnections, NewConnectionsNeverPushOutARequestUnderWay) {
    const server::HttpLimits limits;
    ServerProgram server;
    const QByteArray body = R"({"code":"nobody"})";
    const QByteArray head = "POST /getuserscoin.php HTTP/1.1\r\nHost: localhost\r\nContent-Length: " +
                            QByteArray::number(body.size()) + "\r\n\r\n";
    std::vector<std::unique_ptr<QTcpSocket>> slow;
    const auto startSlow = [&slow, &server, &head](std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            slow.push_back(connectTo(server.apiPort));
            slow.back()->write(head);
        }
        waitUntil([] { return false; }, 300);
    };
    startSlow(limits.mostRequests - 1);

    // A client whose request follows its connection by a moment is not pushed out by silent newcomers, and
    // past the bound the silent ones make room, on either port.
    const auto late = connectTo(server.apiPort);
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    const auto openSilent = [&silent, &server](std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            silent.push_back(std::make_unique<QTcpSocket>());
            silent.back()->connectToHost(QHostAddress::LocalHost,
                                         quint16(index % 2 ? server.socketPort : server.apiPort));
        }
        waitUntil([] { return false; }, 500);
    };
    openSilent(limits.mostConnections / 2);
    late->write(head + body);
    const auto lateAnswer = readAnswer(*late);
    ASSERT_TRUE(lateAnswer);
    EXPECT_EQ(lateAnswer->status, 200);
    openSilent(limits.mostConnections / 2 + 200);
    const auto open = std::ranges::count_if(silent, [](const auto& socket) { return !isClosed(*socket); });
    EXPECT_LE(std::size_t(std::ssize(slow) + 1 + open), limits.mostConnections);

    // One request more than the bound on those under way is closed; the others are answered.
    startSlow(1);
    const auto oneTooMany = connectTo(server.apiPort);
    oneTooMany->write(head);
    EXPECT_TRUE(waitUntil([&] { return isClosed(*oneTooMany); }, 2'000));
    for (const auto& socket : slow) {
        socket->write(body);
        const auto answer = readAnswer(*socket);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
    }
}

// An ordinary client sends a request's head at once, so a request whose head does not come gives way to a
// newer one at the bound; and a flood of them on one port leaves the others their own bound.
TEST(ServerConnections, UnfinishedHeadsGiveWayToNewRequestsAndLeaveTheOtherPortsAlone) {
    ServerProgram server;
    bool flooding = true;
    int closes = 0;
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int index = 0; index < 200; ++index) {
        QTcpSocket* socket = flood.emplace_back(std::make_unique<QTcpSocket>()).get();
        QObject::connect(socket, &QTcpSocket::connected, [socket] { socket->write("P"); });
        QObject::connect(socket, &QTcpSocket::disconnected, [socket, &flooding, &closes, &server] {
            ++closes;
            if (flooding)
                QMetaObject::invokeMethod(
                    socket,
                    [socket, &server] {
                        socket->connectToHost(QHostAddress::LocalHost, quint16(server.apiPort));
                    },
                    Qt::QueuedConnection);
        });
        socket->connectToHost(QHostAddress::LocalHost, quint16(server.apiPort));
    }
    ASSERT_TRUE(waitUntil([&closes] { return closes > 500; }, 5'000)) << "the flood is under way";

    QElapsedTimer clock;
    clock.start();
    for (int round = 0; clock.elapsed() < 3'000; ++round) {
        const qint64 ordinary = ordinaryRequest(server, 3'000);
        EXPECT_GE(ordinary, 0) << round;
        EXPECT_LT(ordinary, 1'000) << round;
        const auto services = webSocketServices(server);
        EXPECT_TRUE(isAnswered(services[round % 2])) << round << " " << services[round % 2].port;
    }
    EXPECT_GT(closes, 1'000) << "the unfinished heads gave way to one another all along";
    flooding = false;
}

// RFC 6455 has a client mask every frame that it sends, and the server fail the connection when one does not.
TEST(ServerConnections, AFrameThatAClientDidNotMaskFailsTheConnectionWithAProtocolError) {
    ServerProgram server;
    const auto unmaskedGreeting = [](const QByteArray& greeting) {
        return clientFrame(text, greeting, false);
    };
    const struct {
        const char* what;
        /// Sent with the handshake's head rather than after its answer.
        bool withHead;
        std::function<QByteArray(const QByteArray& greeting)> frames;
    } cases[] = {
        {"an unmasked greeting", false, unmaskedGreeting},
        {"an unmasked greeting after a masked ping", false,
         [](const QByteArray& greeting) {
             return clientFrame(ping, "x") + clientFrame(text, greeting, false);
         }},
        {"an unmasked greeting after a masked frame larger than what is read ahead", false,
         [](const QByteArray& greeting) {
             return clientFrame(0x82, QByteArray(70'000, 'x')) + clientFrame(text, greeting, false);
         }},
        {"an unmasked greeting with the handshake", true, unmaskedGreeting},
        {"an unmasked ping", false, [](const QByteArray&) { return clientFrame(ping, "x", false); }},
    };
    for (const WebSocketService& service : webSocketServices(server)) {
        for (const auto& [what, withHead, frames] : cases) {
            const auto socket = connectTo(service.port);
            if (withHead) {
                socket->write(upgradeHead(service.path) + frames(service.greeting));
            } else {
                socket->write(upgradeHead(service.path));
                ASSERT_TRUE(waitUntil([&] { return socket->peek(1 << 16).contains("\r\n\r\n"); })) << what;
                socket->write(frames(service.greeting));
            }
            EXPECT_TRUE(waitUntil([&] { return isClosed(*socket); }, 5'000)) << what << " " << service.port;
            const QByteArray bytes = socket->readAll();
            EXPECT_TRUE(bytes.startsWith("HTTP/1.1 101 ")) << what;
            const ServerFrames answer = readFrames(bytes);
            EXPECT_EQ(answer.closeCode, 1002) << what << " " << service.port;
            EXPECT_FALSE(answer.texts.join('\n').contains(service.answer)) << what << " " << service.port;
            if (std::string_view(what) == "an unmasked ping") {
                EXPECT_FALSE(answer.opcodes.contains(0xa)) << "a pong to a ping that was not masked";
            }
        }
        // A client that masks its frames is answered on the same port.
        EXPECT_TRUE(isAnswered(service)) << service.port;
    }
}

// What the WebSocket answers to pings by itself waits for the client as anything else does, and a client that
// sends pings and never reads is cut off once it passes the bound.
TEST(ServerConnections, AWebSocketClientThatNeverReadsTheAnswersToItsPingsIsCutOff) {
    ServerProgram server;
    const qint64 peakBefore = peakKb(server.pid());
    QByteArray pings;
    for (int index = 0; index < 500; ++index)
        pings += clientFrame(ping, QByteArray(125, 'p'));
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (const WebSocketService& service : webSocketServices(server)) {
        for (int index = 0; index < 3; ++index) {
            QTcpSocket* client = clients.emplace_back(connectTo(service.port)).get();
            client->write(upgradeHead(service.path));
            const auto answer = readAnswer(*client);
            ASSERT_TRUE(answer && answer->status == 101) << service.port;
            client->write(clientFrame(text, service.greeting));
            // From here on it takes next to nothing from the system.
            client->setReadBufferSize(1);
            client->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 4096);
        }
    }
    QTimer writer;
    QObject::connect(&writer, &QTimer::timeout, [&] {
        for (const auto& client : clients)
            if (!isClosed(*client) && client->bytesToWrite() < 256 << 10)
                client->write(pings);
    });
    writer.start(0);
    EXPECT_TRUE(waitUntil(
        [&] { return std::ranges::all_of(clients, [](const auto& client) { return isClosed(*client); }); },
        15'000));
    writer.stop();
    EXPECT_LT(peakKb(server.pid()) - peakBefore, 64 << 10);
    EXPECT_GE(ordinaryRequest(server), 0);
    for (const WebSocketService& service : webSocketServices(server))
        EXPECT_TRUE(isAnswered(service)) << service.port;
}
