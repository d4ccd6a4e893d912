#include "platform/Preferences.h"
#include "tests/support/Processes.h"
#include "tests/support/World.h"

#include <QFile>
#include <QTest>

namespace {

/// A player's data folder, opened by real `cardroom` windows against a real server.
struct Folder {
    Folder() {
        const RegisterData account{"Asha", "9000000001", "asha@example.test", "secret"};
        code = textAt(postTo(server.apiRoot() + "signupapi.php", account.toJson()).json(), "code");
    }

    /// Leaves an owed credit in the folder's journal, as a window that was closed before it landed would.
    void owe(int amount) {
        Preferences preferences(folder.path() + "/preferences.ini");
        const Json move = {{"kind", 1},
                           {"code", code},
                           {"amount", amount},
                           {"action", "credit"},
                           {"path", "updateuserscoinapi.php"},
                           {"service", ""},
                           {"settled", false},
                           {"landed", false}};
        preferences.set("CoinMoves", QString::fromUtf8(toText(Json::array({move}))));
        preferences.save();
    }
    std::unique_ptr<Child> open() {
        return std::make_unique<Child>(QCoreApplication::applicationDirPath() + "/cardroom",
                                       QStringList{"--api-url", server.apiRoot(), "--socket-url",
                                                   server.socketRoot(), "--rooms-url",
                                                   localRoot(server.roomsPort), "--data-dir", folder.path()});
    }
    int coins() {
        return intAt(postTo(server.apiRoot() + "getuserscoin.php", {{"code", code}}).json(), "coins")
            .value_or(-1);
    }
    /// The line that a window turned away from the folder ends with. Before it Qt may have warned of the
    /// environment, as of a missing runtime folder.
    QString refusal() const {
        return "Cardroom is already open in another window with the files in " + folder.path() +
               ". Use that window, or close it and start again.\n";
    }

    ServerProgram server;
    QTemporaryDir folder;
    QString code;
};

bool ended(Child& child) {
    return child.exitCode(0) != -1;
}

} // namespace

TEST(DataFolder, TwoWindowsStartedTogetherOnOneFolderCarryOutAnOwedMoveOnce) {
    Folder folder;
    folder.owe(500);
    std::unique_ptr<Child> windows[] = {folder.open(), folder.open()};
    ASSERT_TRUE(waitUntil([&] { return folder.coins() >= 10500; }));
    // Either may have been first to the folder.
    EXPECT_TRUE(waitUntil([&] { return ended(*windows[0]) || ended(*windows[1]); }, 15'000));
    QTest::qWait(5'000); // Time enough for a second credit, were there one.
    EXPECT_EQ(folder.coins(), 10500);
    const bool firstTurnedAway = ended(*windows[0]);
    Child& turnedAway = *windows[firstTurnedAway ? 0 : 1];
    EXPECT_EQ(turnedAway.exitCode(), 2);
    EXPECT_TRUE(turnedAway.output.endsWith(folder.refusal())) << turnedAway.output.toStdString();
    EXPECT_FALSE(ended(*windows[firstTurnedAway ? 1 : 0])) << "the other window stays open";
}

TEST(DataFolder, ASecondWindowIsTurnedAwayAndTheFolderOfOneThatWasKilledOpensAgain) {
    Folder folder;
    folder.owe(500);
    std::unique_ptr<Child> first = folder.open();
    ASSERT_TRUE(waitUntil([&] { return folder.coins() == 10500; })) << first->output.toStdString();
    std::unique_ptr<Child> second = folder.open();
    EXPECT_EQ(second->exitCode(15'000), 2);
    EXPECT_TRUE(second->output.endsWith(folder.refusal())) << second->output.toStdString();
    EXPECT_FALSE(ended(*first));

    first->kill(); // As a crash would: nothing is tidied away.
    ASSERT_TRUE(QFile::exists(folder.folder.path() + "/window.lock")) << "the lock that it leaves behind";
    folder.owe(40);
    std::unique_ptr<Child> third = folder.open();
    EXPECT_TRUE(waitUntil([&] { return folder.coins() == 10540; })) << third->output.toStdString();
    EXPECT_FALSE(ended(*third));
}
