#pragma once

#include "lobby/shell/Panel.h"

/// The settings panel. Its sliders steer the mixer as they move; only applying stores them and switches
/// vibration. It also tracks which of the panel's pages is on show.
class userSettings : public Panel {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserSettings)
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(double musicVolume READ musicVolume WRITE setMusicVolume NOTIFY changed)
    Q_PROPERTY(double sfxVolume READ sfxVolume WRITE setSfxVolume NOTIFY changed)
    Q_PROPERTY(bool vibrate MEMBER vibrate_ NOTIFY changed)
    Q_PROPERTY(int currentPanel MEMBER currentPanel_ NOTIFY changed)

public:
    static constexpr int pageCount = 3;
    static constexpr int helpPanelNumber = 1;

    explicit userSettings(Services& services);

    double musicVolume() const { return musicVolume_; }
    double sfxVolume() const { return sfxVolume_; }
    void setMusicVolume(double value);
    void setSfxVolume(double value);
    Q_INVOKABLE void ApplyAndSaveSettings();

    Q_INVOKABLE void IncrementCurrentPanel() { turnTo(currentPanel_ + 1); }
    Q_INVOKABLE void DecrementCurrentPanel() { turnTo(currentPanel_ - 1); }
    /// Opens the panel and pages forward to the help page.
    Q_INVOKABLE void OpenHelpPanel();

signals:
    void changed();

private:
    void onHidden() override { turnTo(0); }
    void turnTo(int page);
    Task OpenPanel(int panelNumber);

    double musicVolume_ = 0;
    double sfxVolume_ = 0;
    bool vibrate_ = false;
    int currentPanel_ = 0;
};
