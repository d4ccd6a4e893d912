/*
 * Checks the frame around the games: lobby, dialogs, settings, help, links and the purchase
 * counter. Tests act through taps and drags or call the scene's services directly, then read the
 * result from widgets, stored preferences or the fake device, which records opened addresses,
 * shared texts and vibrations. A second launch stands for a restart and shows what was really
 * stored. The last test walks the game catalogue and compares each row with what the interface
 * registered.
 */
#include "app/AppWindow.h"
#include "tests/support/World.h"

TEST(Shell, TheLobbyShowsTheGuestAndDialogsGiveInputBack) {
    World world;
    Player& player = world.addPlayer();
    EXPECT_TRUE(player.text("userName").startsWith("Guest"));
    EXPECT_EQ(player.text("balance"), "10000");
    player.screenshot("lobby");

    player.tap("menuButton");
    EXPECT_FALSE(player.scene().ui.isLobbyInteractable());
    player.screenshot("menu");
    player.tap("menuExit");
    player.screenshot("exit");
    player.tap("cancel");
    EXPECT_TRUE(player.scene().ui.isLobbyInteractable());

    // The back button opens the exit dialog from the lobby, and the settings button beneath it
    // must then not react.
    emit player.device.backPressed();
    world.run(0.4);
    player.tap("settingsButton");
    EXPECT_FALSE(player.isShown("SettingsPanel")) << "the exit dialog covers the lobby";
}

TEST(Shell, SettingsAreHeardAtOnceAndStoredOnlyWhenApplied) {
    World world;
    Player& player = world.addPlayer();
    // Effects are stopped first, so that the click of a tap is not mistaken for music. The result
    // is the highest sample of the block, which is 0 when the music is silent.
    const auto loudness = [&player] {
        Clip block(AudioMixer::sampleRate);
        player.scene().sounds.stopEffects();
        player.scene().sounds.mixer.render(block);
        return std::ranges::max(block);
    };
    EXPECT_GT(loudness(), 0.01);

    player.tap("settingsButton");
    player.screenshot("settings");
    // Pulling the handle to the window's corner takes the slider to its lowest value. The music
    // must fall silent at once, yet nothing may be stored before the panel is applied.
    player.drag(player.centreOf("musicSlider"), {0, 0});
    player.tap("vibrateToggle");
    EXPECT_EQ(loudness(), 0);
    EXPECT_FALSE(player.preferences.has("MusicVolume"));

    player.tap("apply");
    // A new launch reads the preferences again, so silence now proves that applying stored the
    // volume.
    player.launch();
    EXPECT_EQ(loudness(), 0);
    player.scene().util.VibrateDevice();
    EXPECT_EQ(player.device.vibrations, 2);
}

TEST(Shell, ThePanelStackSwitchesMusicRefreshesTheProfileAndKeepsTheLobby) {
    World world;
    Player& player = world.addPlayer();
    Services& scene = player.scene();
    // The lobby is the bottom of the stack; a pop with nothing above it must leave it in place.
    scene.ui.PopPanel();
    EXPECT_TRUE(player.isShown("lobbyPanel"));

    // Changed on the backend alone, so the lobby can show 4321 only if the app asks for the
    // profile again while panels change.
    world.setCoins(player.code(), 4321);
    scene.ui.PushPanel(&player.panel("SettingsPanel"));
    world.run(0.3);
    EXPECT_FALSE(player.isShown("lobbyPanel") || scene.sounds.lobbyMusic.isPlaying());
    scene.ui.PopPanel();
    EXPECT_TRUE(scene.sounds.lobbyMusic.isPlaying());
    EXPECT_EQ(player.text("balance"), "4321");
}

TEST(Shell, HelpPagesForwardAndALinkOpensOncePerTap) {
    World world;
    Player& player = world.addPlayer();
    player.network.stub("app_urls.php",
                        R"({"status":"success","urls":{"help_website":"https://help.test/"}})");
    player.scene().util.FetchAdminContact();
    // The second fetch is deliberate: if each answer added another handler to the button, one tap
    // would open the address twice.
    player.scene().util.FetchAdminContact();
    player.tap("menuButton");
    player.tap("menuHelp", 1);
    player.screenshot("help");
    player.tap("help_website");
    EXPECT_EQ(player.device.openedUrls, QStringList{"https://help.test/"});

    player.tap("nextPage");
    player.screenshot("about");
    // The last page offers no way forward.
    EXPECT_FALSE(player.find("nextPage"));
    // A swipe across most of the window, whatever its size.
    const QSizeF window = player.window().size();
    player.drag({window.width() * 0.31, window.height() * 0.37},
                {window.width() * 0.73, window.height() * 0.37});
    world.run(1);
    EXPECT_EQ(player.panel("SettingsPanel").property("currentPanel"), 1);
}

TEST(Shell, TheWithdrawPanelOffersItsTwoLinks) {
    World world;
    Player& player = world.addPlayer({.loggedIn = true});
    player.tap("withdrawButton");
    player.tap("withdraw_youtube");
    player.tap("withdrawcontact");
    // An ASSERT, because the next lines index the list and must not run on a shorter one.
    ASSERT_EQ(player.device.openedUrls.size(), 2);
    EXPECT_TRUE(player.device.openedUrls[0].endsWith("site/withdrawals"));
    EXPECT_TRUE(player.device.openedUrls[1].endsWith("site/help"));
}

TEST(Shell, ThePurchaseCounterEndsOnTheExactTotalAndALateCoinAddsNothing) {
    World world;
    Player& player = world.addPlayer();
    GameUtil& util = player.scene().util;
    util.countUp(1010);
    // Stops at the first visible change to catch the size of a step: 10000 becomes 10050. At 50 a
    // step, twenty steps reach 11000, and the last may add just 10 to end on 11010.
    ASSERT_TRUE(world.runUntil([&] { return player.text("balance") != "10000"; }));
    EXPECT_EQ(player.text("balance"), "10050");
    world.run(2);
    // A coin that lands after the count has ended must not push the total past 11010.
    util.AddCoinsCallback();
    EXPECT_EQ(player.text("balance"), "11010");
    EXPECT_EQ(player.scene().session.balance(), 11010);
}

TEST(Shell, ALinkThatNoBrowserCanOpenIsToldWithItsAddress) {
    World world;
    Player& player = world.addPlayer({.loggedIn = true});
    // The device still records each address but reports that nothing opened it, which is what
    // brings up the toast.
    player.device.browserOpens = false;
    // Each road ends on a link; the toast of one has faded before the next.
    const std::vector<std::vector<const char*>> roads = {{"menuButton", "menuHelp", "help_website"},
                                                         {"nextPage", "about_privacy"},
                                                         {"about_terms"},
                                                         {"close", "withdrawButton", "withdraw_youtube"},
                                                         {"withdrawcontact"},
                                                         {"close", "menuButton", "menuShare", "website"},
                                                         {"whatsapp"}};
    // The roads build on one another: each starts on the panel where the one before ended, so
    // their order matters.
    for (const auto& road : roads) {
        for (const char* button : road)
            player.tap(button);
        // takeLast needs a list that is not empty. It also removes the address, so the next road
        // has to produce its own.
        ASSERT_FALSE(player.device.openedUrls.isEmpty());
        EXPECT_EQ(player.text("toast"), "No browser could open " + player.device.openedUrls.takeLast())
            << road.back();
        // Converted to a string to compare the text; two const char pointers would compare
        // addresses.
        if (road.back() == std::string("whatsapp"))
            player.screenshot("no-browser");
        world.run(4.5);
    }
    player.tap("moreWays");
    EXPECT_EQ(player.text("toast"), "Nothing could share " + player.device.sharedTexts.last());
}

// A game reaches the lobby through its catalogue row alone, so a row whose tables or pop-up never registered
// would only fail when a player taps its tile.
TEST(Shell, EveryGameOfTheCatalogueHasItsTileTablesAndPopUp) {
    World world;
    Player& player = world.addPlayer();
    const UIManager& ui = player.scene().ui;
    for (const rules::GameRow& row : rules::catalogue) {
        SCOPED_TRACE(std::string(row.title));
        EXPECT_NE(player.find(QString::fromUtf8(row.key) + "Tile"), nullptr);
        ASSERT_NE(ui.table(row.game, TableMode::Online), nullptr);
        // Must agree both ways: a practice tag without a table fails, and so does a table without
        // a tag. For bots, below, just the first is checked.
        EXPECT_EQ(ui.table(row.game, TableMode::Practice) != nullptr, !row.practiceTag.empty());
        if (!row.botsTag.empty()) {
            EXPECT_NE(ui.table(row.game, TableMode::Bots), nullptr);
        }
        // Stops the test on a mismatch, since the pop-up is dereferenced next.
        ASSERT_EQ(ui.choice(row.game) != nullptr, row.hasChoice());
        if (row.hasChoice()) {
            EXPECT_EQ(ui.choice(row.game)->objectName(), QString::fromUtf8(row.choicePanel));
        }
    }

    player.tap("practiceTile");
    world.run(0.4);
    for (const char* tile : {"andarBaharPracticeTile", "dragonTigerPracticeTile", "sevenUpDownPracticeTile",
                             "sevenUpDownBotsTile", "roulettePracticeTile"})
        EXPECT_NE(player.find(tile), nullptr) << tile;
}
