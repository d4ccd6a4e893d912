/*
 * Drives simulated players through the lobby's tiles and table choices and checks where each ends
 * up: at a table, facing an offer, or back in the lobby. The players of one World share its server
 * and clock, so one player's tap can seat another. Several tests stub answers, rewrite messages on
 * their way or cut the network to reach refusals and timeouts.
 */
#include "tests/support/World.h"

TEST(Matchmaking, OnlyPlayersOfOneTierMeet) {
    World world;
    Player& creator = world.addPlayer();
    Player& elsewhere = world.addPlayer();
    Player& joiner = world.addPlayer();
    creator.tap("teenpattiTile");
    creator.screenshot("tiers");
    creator.tap("play0", 5);
    creator.screenshot("waiting-for-players");
    EXPECT_THAT(creator.network.sentMessages("joinRandom").at(0).toStdString(),
                testing::HasSubstr(R"("maxPlayers":4,"properties":{"gmTeen_Patti10":2})"));

    elsewhere.tap("teenpattiTile");
    elsewhere.tap("play1");
    // The second player chose another tier, so the creator must still be waiting; the third picks
    // the creator's tier and brings both to the table.
    EXPECT_FALSE(creator.isShown("TeenPattiPanel"));
    joiner.tap("teenpattiTile");
    joiner.tap("play0");
    EXPECT_TRUE(creator.isShown("TeenPattiPanel"));
    EXPECT_TRUE(joiner.isShown("TeenPattiPanel"));
    EXPECT_FALSE(creator.isShown("onlineplayerwaitingpanel"));
    EXPECT_FALSE(creator.scene().sounds.lobbyMusic.isPlaying());

    // Cancelling has to leave the room and also call off the bot offer that a player left waiting
    // alone would get.
    elsewhere.tap("cancel", 20);
    EXPECT_FALSE(elsewhere.scene().rooms.inRoom());
    EXPECT_FALSE(elsewhere.isShown("botOfferPanel"));
}

TEST(Matchmaking, ACreatorWhoStaysAloneIsAskedAboutBotsBeforeACoinMoves) {
    World world;
    Player& player = world.addPlayer();
    player.tap("rummyTile");
    player.tap("play1", 16.5);
    EXPECT_EQ(player.text("waitCounter"), "0");
    world.run(30);
    EXPECT_FALSE(player.scene().rooms.inRoom());
    EXPECT_TRUE(player.sees("are bots"));
    EXPECT_TRUE(player.sees("entry is 100 coins"));
    player.screenshot("bot-offer");
    player.tap("cancel");
    EXPECT_TRUE(player.scene().ui.isLobbyInteractable());
    // No request to change the balance may have gone out, since the offer was declined before the
    // entry was paid.
    EXPECT_TRUE(player.network.requestsTo("updateuserscoinapi.php").empty());
}

TEST(Matchmaking, OnlinePlayNeedsMoreThanFiftyCoins) {
    // The bound is exclusive: 50 coins are refused and 51 admitted. Where the refusal leads
    // depends on the login, to adding cash or to logging in first.
    const std::tuple<bool, int, const char*> cases[] = {
        {true, 50, "addCashPanel"}, {false, 50, "loginPanel"}, {false, 51, "AndarBaharPanel"}};
    for (const auto& [loggedIn, coins, opens] : cases) {
        World world;
        Player& player = world.addPlayer({.loggedIn = loggedIn});
        world.setCoins(player.code(), coins);
        player.launch();
        player.tap("andarbaharTile");
        EXPECT_TRUE(player.isShown(opens)) << opens;
        EXPECT_EQ(player.scene().rooms.inRoom(), coins > 50);
    }
}

TEST(Matchmaking, PopUpsShowTheEnabledTablesAndWhoIsReallyAtThem) {
    World world;
    Player& seated = world.addPlayer();
    Player& watcher = world.addPhone();
    // TD's [1,0,1] leaves play0 and play2, and play3 has no entry at all. In UD's [0,"x"] the 0
    // hides play0, while the unreadable "x" leaves play1 on offer. Rummy is missing from the
    // answer and so has no open table.
    watcher.network.stub("gameactivation.php",
                         R"({"status":"success","data":{"TD":{"status":[1,0,1]},"UD":{"status":[0,"x"]}}})");
    watcher.launch();
    seated.tap("dragontigerTile");
    seated.screenshot("table-choice");
    seated.tap("play2");

    watcher.tap("dragontigerTile");
    EXPECT_EQ(watcher.text("players0"), "0");
    EXPECT_EQ(watcher.text("players2"), "1");
    EXPECT_FALSE(watcher.find("play1") || watcher.find("play3"));
    watcher.tap("close");
    watcher.tap("sevenupdownTile");
    EXPECT_TRUE(!watcher.find("play0") && watcher.find("play1"));
    watcher.tap("close");
    watcher.tap("rummyTile");
    EXPECT_TRUE(watcher.sees("No table of this game is open"));
}

TEST(Matchmaking, AJoinThatIsNeverAnsweredSaysSoAndGivesTheLobbyBack) {
    World world;
    Player& player = world.addPlayer();
    // Emptying the refusal leaves the client without an answer to its join, so the lobby can come
    // back only through the client's own time limit.
    player.network.tamperMessage = [](const QUrl&, QByteArray& message) {
        if (message.contains("joinFailed"))
            message.clear();
    };
    player.tap("rouletteTile", 1);
    EXPECT_TRUE(player.sees("Finding a table"));
    EXPECT_TRUE(world.runUntil([&player] { return player.scene().ui.isLobbyInteractable(); }, 16));
}

TEST(Matchmaking, ARefusedRoomIsNotAskedForAgainUntilTheNextTap) {
    World world;
    Player& player = world.addPlayer();
    // A successful join is turned into a refusal. One "create" in the log then shows that the
    // client did not try again by itself.
    player.network.tamperMessage = [](const QUrl&, QByteArray& message) {
        if (message.contains(R"("joined")"))
            message = R"({"op":"joinFailed","reason":"No more rooms"})";
    };
    player.tap("rouletteTile", 2);
    EXPECT_EQ(player.network.sentMessages(R"("op":"create")").size(), 1);
    EXPECT_TRUE(player.sees("No table can be opened"));
    EXPECT_TRUE(player.scene().ui.isLobbyInteractable());
}

TEST(Matchmaking, ATableChosenAfterGivingUpOnTheRoomServiceOpensOffline) {
    World world;
    Player& player = world.addPlayer();
    player.tap("dragontigerTile");
    // Going offline must come before the cut, or the client could simply connect again.
    player.network.offline = true;
    player.network.cutChannels();
    world.run(0.5);
    // With the service gone, this tap leads to the offline offer; once that is accepted, the same
    // button opens the table.
    player.tap("play1", 1);
    player.tap("playOffline");
    player.tap("play1");
    EXPECT_TRUE(player.isShown("TigerVsDragonPanel"));
}

TEST(Matchmaking, TheBotTabOfTeenPattiSkipsTheWaitButNotTheQuestion) {
    World world;
    Player& player = world.addPlayer();
    player.tap("teenpattiTile");
    player.tap("botsTab");
    player.tap("play1");
    EXPECT_TRUE(player.sees("boot is 50 coins"));
    EXPECT_TRUE(player.network.sentMessages("joinRandom").isEmpty());
}

TEST(Matchmaking, OnlinePlayNeedsASessionThatTheBackendHasAnswered) {
    World world;
    Player& player = world.addPlayer();
    player.network.stub("loginapi.php", "", 503);
    player.launch();
    // These pin down the starting point: 10000 coins are more than enough to play, so the missing
    // session is the one thing left to stop the player.
    ASSERT_FALSE(player.scene().session.UserData());
    ASSERT_EQ(player.scene().session.balance(), 10000) << "the stored guest's last known balance";
    for (const char* tile : {"andarbaharTile", "teenpattiTile"}) {
        player.tap(tile);
        EXPECT_FALSE(player.scene().rooms.inRoom()) << tile;
        EXPECT_FALSE(player.isShown("AndarBaharPanel") || player.isShown("teenPattiPopup")) << tile;
        EXPECT_TRUE(player.sees("Still signing in")) << tile;
    }

    // The session has to arrive without a relaunch once the backend answers again.
    player.network.clearStubs();
    world.run(7);
    player.tap("andarbaharTile");
    EXPECT_TRUE(player.isShown("AndarBaharPanel"));
}
