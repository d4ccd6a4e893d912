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

    int send(const QString& message = QString(1000, 'm')) {
        return world
            .post("chat/message_from_player_api.php",
                  {{"user_email", email}, {"message", message}, {"sender", "player"}})
            .status;
    }
    Json conversation() {
        return at(world.get("chat/get_all_messages_api.php", {{"user_email", email}}).json(), "messages");
    }

    World& world;
    const QString email;
};

int storedMessages(World& world) {
    return world.backend().db.row("SELECT count(*) n FROM chat_messages").value()["n"].toInt();
}

} // namespace

// Anyone may write to support, and every message is written to the disk and to the console: one account may
// send a few a minute, and all of them together a few a second.
TEST(SupportChat, EachAccountSendsAFewMessagesAMinuteAndAllOfThemAFewASecond) {
    World world;
    Writer asha(world, 1), ravi(world, 2);
    for (int message = 0; message < SocialRoutes::mostMessagesPerAccountAMinute; ++message) {
        ASSERT_EQ(asha.send(), 200) << message;
        world.run(1.1);
    }
    EXPECT_EQ(asha.send(), 429);
    EXPECT_EQ(ravi.send(), 200) << "another account has its own share";
    world.run(61);
    EXPECT_EQ(asha.send(), 200) << "a new minute brings a new share";

    world.run(1.1);
    std::vector<std::unique_ptr<Writer>> many;
    std::vector<int> statuses;
    for (int number = 3; number < 3 + SocialRoutes::mostMessagesASecond + 2; ++number)
        statuses.push_back(many.emplace_back(std::make_unique<Writer>(world, number))->send());
    EXPECT_EQ(std::ranges::count(statuses, 200), SocialRoutes::mostMessagesASecond);
    EXPECT_EQ(statuses.back(), 429);
    world.run(1.1);
    EXPECT_EQ(many.back()->send(), 200);

    // What was refused was neither kept nor printed.
    const int taken = SocialRoutes::mostMessagesPerAccountAMinute + 3 + SocialRoutes::mostMessagesASecond;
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
