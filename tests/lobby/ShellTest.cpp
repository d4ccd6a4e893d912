#include "lobby/settings/userSettings.h"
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

    emit player.device.backPressed();
    world.run(0.4);
    player.tap("settingsButton");
    EXPECT_FALSE(player.isShown("SettingsPanel")) << "the exit dialog covers the lobby";
}

TEST(Shell, SettingsAreHeardAtOnceAndStoredOnlyWhenApplied) {
    World world;
    Player& player = world.addPlayer();
    const auto loudness = [&player] {
        Clip block(AudioMixer::sampleRate);
        player.scene().sounds.stopEffects();
        player.scene().sounds.mixer.render(block);
        return std::ranges::max(block);
    };
    EXPECT_GT(loudness(), 0.01);

    player.tap("settingsButton");
    player.screenshot("settings");
    player.drag(player.centreOf("musicSlider"), {0, 0});
    player.tap("vibrateToggle");
    EXPECT_EQ(loudness(), 0);
    EXPECT_FALSE(player.preferences.has("MusicVolume"));

    player.tap("apply");
    player.launch();
    EXPECT_EQ(loudness(), 0);
    player.scene().util.VibrateDevice();
    EXPECT_EQ(player.device.vibrations, 2);
}
