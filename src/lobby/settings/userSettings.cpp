/*
 * Keeps sound, vibration and page state for the settings panel. Volume changes go through the
 * setters to the mixer at once, while ApplyAndSaveSettings writes them to the preferences.
 */
#include "lobby/settings/userSettings.h"

#include "lobby/shell/AnimationScript.h"
#include "lobby/shell/GameUtil.h"
#include "lobby/shell/UIManager.h"
#include "lobby/sound/SoundManager.h"

userSettings::userSettings(Services& services) : Panel(services, "SettingsPanel", "Lobby/SettingsView") {
    // Loading through the setters also gives the mixer its starting volumes.
    setMusicVolume(services.preferences.real("MusicVolume", 0.7));
    setSfxVolume(services.preferences.real("SFXVolume", 1));
    vibrate_ = services.preferences.integer("VibrateState") == 1;
    services.util.setVibration(vibrate_);
}

void userSettings::setMusicVolume(double value) {
    musicVolume_ = std::clamp(value, 0.0, 1.0);
    services_.sounds.mixer.setVolume(Bus::Music, AudioMixer::decibels(musicVolume_));
    emit changed();
}

void userSettings::setSfxVolume(double value) {
    sfxVolume_ = std::clamp(value, 0.0, 1.0);
    services_.sounds.mixer.setVolume(Bus::Effects, AudioMixer::decibels(sfxVolume_));
    emit changed();
}

void userSettings::ApplyAndSaveSettings() {
    Preferences& preferences = services_.preferences;
    preferences.set("MusicVolume", musicVolume_);
    preferences.set("SFXVolume", sfxVolume_);
    preferences.set("VibrateState", vibrate_ ? 1 : 0);
    preferences.save();
    // The new setting must reach GameUtil first, as VibrateDevice obeys it: the device buzzes here
    // just when vibration has been switched on.
    services_.util.setVibration(vibrate_);
    services_.util.VibrateDevice();
    services_.ui.DisplayMessage("Settings saved");
}

void userSettings::OpenHelpPanel() {
    services_.popups.SettingsPanelAppearAnimation(AnimationScript::SettingsButton);
    scope_.start(OpenPanel(helpPanelNumber));
}

Task userSettings::OpenPanel(int panelNumber) {
    // Steps are relative to the current page; hiding the panel returns it to 0, so one step
    // reaches help page 1.
    for (int step = 0; step < panelNumber; ++step) {
        co_await clock_.seconds(0.2);
        IncrementCurrentPanel();
    }
}

void userSettings::turnTo(int page) {
    // Paging stops at the ends: with three pages, going forward from page 2 stays there.
    currentPanel_ = std::clamp(page, 0, pageCount - 1);
    emit changed();
}
