#include "server/lobby/SocialRoutes.h"
#include "tests/support/World.h"

#include <QElapsedTimer>

namespace {

using server::SocialRoutes;

/// A player that writes to support, made straight in the database: hashing a password for each would take
/// most of a test.
struct Writer {
    Writer(World& world, int number) : world(world), email(QString("writer%1@example.test").arg(number)) {
        world.backend().accounts.create({.name = "Writer", .email = email, .phone = QString::number(number)},
                                        "not a hash");
    }

    /// Gives the status of the answer, which it keeps.
    int send(const QString& message = QString(1000, 'm')) {
        answer = world.post("chat/message_from_player_api.php",
                            {{"user_email", email}, {"message", message}, {"sender", "player"}});
        return answer.status;
    }
    Json conversation() {
        return at(world.get("chat/get_all_messages_api.php", {{"user_email", email}}).json(), "messages");
    }

    World& world;
    const QString email;
    HttpResponse answer;
};

int storedMessages(World& world) {
    return world.backend().db.row("SELECT count(*) n FROM chat_messages").value()["n"].toInt();
}

} // namespace

// Anyone may write to support, and every message is written to the disk and to the console: one account may
// send a few a minute, and all of them together a few a second. A refusal counts against neither.
TEST(SupportChat, EachAccountSendsAFewMessagesAMinuteAndAllOfThemAFewASecond) {
    World world;
    const auto message = [](const HttpResponse& answer) { return textAt(answer.json(), "message"); };
    Writer asha(world, 1);
    for (int sent = 0; sent < SocialRoutes::mostMessagesPerAccountAMinute; ++sent) {
        ASSERT_EQ(asha.send(), 200) << sent;
        world.run(1.1);
    }
    EXPECT_EQ(asha.send(), 429);
    EXPECT_EQ(message(asha.answer), "Too many attempts; try again in a minute");

    // In one second: the refusals of one past its share take nothing from the others'.
    for (int sent = 0; sent < 20; ++sent)
        ASSERT_EQ(asha.send(), 429);
    std::vector<std::unique_ptr<Writer>> others;
    for (int number = 2; number < 2 + SocialRoutes::mostMessagesASecond; ++number)
        EXPECT_EQ(others.emplace_back(std::make_unique<Writer>(world, number))->send(), 200) << number;
    Writer late(world, 100);
    EXPECT_EQ(late.send(), 429);
    EXPECT_EQ(message(late.answer), "The server is busy; try again in a moment");

    // That refusal left its account's share whole.
    for (int sent = 0; sent < SocialRoutes::mostMessagesPerAccountAMinute; ++sent) {
        world.run(1.1);
        ASSERT_EQ(late.send(), 200) << sent;
    }
    EXPECT_EQ(late.send(), 429);
    world.run(61);
    EXPECT_EQ(asha.send(), 200) << "a new minute brings a new share";

    // What was refused was neither kept nor printed.
    const int taken = 2 * SocialRoutes::mostMessagesPerAccountAMinute + SocialRoutes::mostMessagesASecond + 1;
    EXPECT_EQ(world.backend()
                  .db.row("SELECT count(*) n FROM chat_messages WHERE sender = 'player'")
                  .value()["n"]
                  .toInt(),
              taken);
    EXPECT_EQ(world.console.filter("Support message").size(), taken);
    EXPECT_EQ(std::ssize(asha.conversation()), SocialRoutes::mostMessagesPerAccountAMinute + 2)
        << "its messages and the one automatic reply";
}

// A flood before there was a bound left tens of thousands of messages, each of which every new message looked
// through; now the newest are kept, and a message looks up its own conversation alone.
TEST(SupportChat, KeepsTheNewestMessagesUpToABoundAndAMessageCostsNoMoreAfterAFlood) {
    World world;
    world.backend().db.run(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 14000) "
        "INSERT INTO chat_messages (email, sender, message) "
        "SELECT 'flood' || (i % 8) || '@example.test', 'player', printf('%.*c', 1000, 'x') "
        "FROM n");
    std::vector<std::unique_ptr<Writer>> writers;
    for (int number = 0; number < 10; ++number)
        writers.push_back(std::make_unique<Writer>(world, number));
    ASSERT_EQ(writers[0]->send("first"), 200);
    EXPECT_LE(storedMessages(world), SocialRoutes::mostChatMessages);

    std::vector<qint64> sendingUs;
    for (int round = 0; round < 5; ++round) {
        for (auto& writer : writers) {
            QElapsedTimer clock;
            clock.start();
            ASSERT_EQ(writer->send(QString("message %1").arg(round)), 200);
            sendingUs.push_back(clock.nsecsElapsed() / 1000);
            world.run(0.25);
        }
    }
    std::ranges::sort(sendingUs);
    EXPECT_LT(sendingUs[sendingUs.size() / 2], 1500) << "the median of 50 messages, in microseconds";
    EXPECT_EQ(storedMessages(world), SocialRoutes::mostChatMessages);
    const Json conversation = writers[0]->conversation();
    ASSERT_EQ(std::ssize(conversation), 7);
    EXPECT_EQ(textAt(conversation[0], "message"), "first");
    EXPECT_EQ(textAt(conversation[1], "sender"), "support");
    EXPECT_EQ(textAt(conversation[6], "message"), "message 4");
}
