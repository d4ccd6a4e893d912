/*
 * Checks which panels the lobby opens by itself on a first run, in what order, and that they wait
 * for the player. The helpers set up a first-run phone and close the panels one after another
 * until the lobby can be used, which gives the order as a list.
 */
#include "tests/social/Taps.h"

namespace {

/// Closes whatever the lobby opens by itself, and names each in turn.
QStringList closeEverything(World& world, Player& player) {
    QStringList seen;
    // At most 8 rounds, so a lobby that never becomes free ends in a failed check and not in an
    // endless loop.
    for (int round = 0; round < 8 && !player.scene().ui.isLobbyInteractable(); ++round) {
        for (const char* name :
             {"NotificationPanel", "loginPanel", "NoticePanel", "spinwheelpanel", "dailyPanel"}) {
            if (!player.isShown(name))
                continue;
            seen << name;
            player.panel(name).CloseWithAnimation();
        }
        // Gives the closing animation time to end and the next panel time to open.
        world.run(1);
    }
    return seen;
}

/// Answers the daily-bonus check with a calendar on which nothing is claimed.
Player& addNewPhone(World& world, bool loggedIn = false) {
    Player& player = world.addPhone({.firstRun = true, .loggedIn = loggedIn});
    player.network.stub("daily-bonus", R"([{"user_claimed_bonus":false}])");
    return player;
}

} // namespace

TEST(FirstRun, EachKindOfSessionGetsItsOwnPanelsOncePerProcess) {
    struct Case {
        bool loggedIn;
        bool offline;
        QStringList panels;
    };
    // A guest is offered the login panel, an account is not. When api.php answers 503, the spin
    // wheel takes the place of the daily bonus.
    for (const Case& each :
         {Case{false, false, {"NotificationPanel", "loginPanel", "NoticePanel", "dailyPanel"}},
          Case{true, false, {"NotificationPanel", "NoticePanel", "dailyPanel"}},
          Case{false, true, {"NotificationPanel", "loginPanel", "NoticePanel", "spinwheelpanel"}}}) {
        World world;
        Player& player = addNewPhone(world, each.loggedIn);
        if (each.offline)
            player.network.stub("api.php", "", 503);
        player.launch();
        EXPECT_EQ(closeEverything(world, player), each.panels);

        // Loads the scene again within the same process: no panel may open a second time.
        player.scene().ui.ReloadCurrentScene();
        world.run(1);
        EXPECT_TRUE(player.scene().ui.isLobbyInteractable());
    }
}

TEST(FirstRun, TheSequenceWaitsWhileThePlayerSignsUpAndLogsIn) {
    World world;
    const Player& registered = world.addPhone({.loggedIn = true});
    Player& player = addNewPhone(world);
    player.launch();
    player.tap("close", 1);
    player.tap("signUp");
    player.tap("signupPanel/close");
    // Closing the sign-up form leads back to the login form, so the sequence must not go on yet.
    EXPECT_FALSE(player.isShown("NoticePanel"));

    player.type("loginEmail", registered.email);
    player.type("loginPassword", Player::password);
    player.tap("logIn");
    EXPECT_EQ(player.text("userName"), "Player 1");
    EXPECT_TRUE(closeEverything(world, player).contains("NoticePanel"));
    EXPECT_TRUE(player.scene().ui.isLobbyInteractable());
}
