#pragma once

#include "lobby/Destinations.h"
#include "lobby/shell/Panel.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// Opens the lobby's pop-ups out of their buttons, sending a player who may not see one to the login panel
/// instead. It also runs the sequence of panels that greets the player once per process. A `button` is the
/// centre of the tapped control on the stage; a pop-up closes into it with `Panel::CloseWithAnimation`.
class AnimationScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(Panel* starPanel READ starPanel NOTIFY starPanelChanged)

public:
    explicit AnimationScript(Services& services) : services_(services) {}

    void start(bool withFirstRun);

    Q_INVOKABLE void NotificationPanelAppearAnimation(QPointF button) {
        open(Destination::Notifications, button);
    }
    Q_INVOKABLE void SettingsPanelAppearAnimation(QPointF button) { open(Destination::Settings, button); }
    Q_INVOKABLE void VaultPanelAppearAnimation(QPointF button) { open(Destination::Vault, button); }
    Q_INVOKABLE void SafePanelAppearAnimation(QPointF button) { open(Destination::Safe, button); }
    Q_INVOKABLE void SharePanelAppearAnimation(QPointF button) { open(Destination::Share, button); }
    Q_INVOKABLE void rankPanelAppearAnimation(QPointF button) { open(Destination::Leaderboard, button); }
    Q_INVOKABLE void ReferPanelAppearAnimation(QPointF button) { openIfLoggedIn(Destination::Refer, button); }
    Q_INVOKABLE void mailPanelAppearAnimation(QPointF button) { openIfLoggedIn(Destination::Mail, button); }
    Q_INVOKABLE void WithdrawPanelAppearAnimation(QPointF button) {
        openIfLoggedIn(Destination::Withdraw, button);
    }
    Q_INVOKABLE void addCashPanelAppearAnimation(QPointF button) {
        openIfLoggedIn(Destination::AddCash, button);
    }
    Q_INVOKABLE void GiftPanelAppearAnimation(QPointF button) { openIfLoggedIn(Destination::Gifts, button); }
    Q_INVOKABLE void ProfilePanelAppearAnimation(QPointF button);
    Q_INVOKABLE void DailyPanelAppearAnimation() { open(Destination::DailyBonus, Panel::stageCentre); }
    Q_INVOKABLE void ShowLoginPanel();
    void ShowDailyBonus();

    /// The open pop-up that gets the next burst of stars; none when there is none.
    Panel* starPanel() const;

    // Where the lobby has the buttons that code opens pop-ups from.
    static constexpr QPointF NotificationButton{1632, 68};
    static constexpr QPointF SettingsButton{1736, 68};
    static constexpr QPointF addcashButton{1740, 996};

signals:
    void starPanelChanged();

private:
    void open(Destination::Place place, QPointF button);
    void openIfLoggedIn(Destination::Place place, QPointF button);
    Task UI_Init();

    Services& services_;
    Scope scope_;
};
