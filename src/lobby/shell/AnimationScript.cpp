/*
 * Decides which lobby pop-up opens, from which point, and whether the player must log in first.
 * Button handlers go through open or openIfLoggedIn, and the first-run sequence awaits one panel
 * after another. That sequence and the daily bonus request share scope_, which is cancelled when a
 * table opens.
 */
#include "lobby/shell/AnimationScript.h"

#include "lobby/shell/UIManager.h"

void AnimationScript::start(bool withFirstRun) {
    connect(&services_.ui, &UIManager::panelsChanged, this, &AnimationScript::starPanelChanged);
    connect(&services_.ui, &UIManager::tableOpened, this, [this] { scope_.cancel(); });
    connect(&services_.api, &ApiCalls::dailyBonusChecked, this, [this](bool claimed) {
        if (claimed)
            services_.ui.screen(Destination::DailyBonus)->hide();
        else
            DailyPanelAppearAnimation();
    });

    // The flag is set even when withFirstRun is false, so such a start also uses up the one chance
    // to run the sequence.
    if (std::exchange(services_.carryover.hasBeenInitialized, true) || !withFirstRun)
        return;
    connect(&services_.events, &UserEvents::OnUserLoggedIn, this, &AnimationScript::ShowDailyBonus);
    scope_.start(UI_Init());
}

Task AnimationScript::UI_Init() {
    UIManager& ui = services_.ui;
    const UserSession& session = services_.session;
    logInfo("Starting the first-run sequence.");
    NotificationPanelAppearAnimation(NotificationButton);
    co_await ui.screen(Destination::Notifications)->untilHidden();

    // Noted before the login panel opens, to tell a returning player from one who signs in during
    // the sequence.
    const bool hadSession = session.IsLoggedIn() || session.IsGuest();
    ShowLoginPanel();
    // Signing up covers the login panel and leads back to it, so both must be gone.
    while (ui.screen(Destination::SignIn)->isShown() || ui.screen(Destination::SignUp)->isShown())
        co_await services_.clock.nextFrame();

    ui.screen(Destination::Notices)->show();
    co_await ui.screen(Destination::Notices)->untilHidden();
    // The lucky spin is for players who began without a session.
    if (!hadSession) {
        ui.screen(Destination::LuckySpin)->show();
        co_await ui.screen(Destination::LuckySpin)->untilHidden();
    }
    // A newcomer who goes on without logging in gets no daily bonus.
    if (hadSession || session.IsLoggedIn())
        ShowDailyBonus();
}

void AnimationScript::ProfilePanelAppearAnimation(QPointF button) {
    // Guests may see their profile, though IsLoggedIn alone would turn them away.
    if (services_.session.IsGuest())
        open(Destination::Profile, button);
    else
        openIfLoggedIn(Destination::Profile, button);
}

void AnimationScript::ShowLoginPanel() {
    if (!services_.session.IsLoggedIn())
        open(Destination::SignIn, Panel::stageCentre);
}

void AnimationScript::ShowDailyBonus() {
    // The answer comes back as dailyBonusChecked, which opens or hides the bonus panel.
    scope_.start(services_.api.DailyBonusDay());
}

Panel* AnimationScript::starPanel() const {
    using namespace Destination;
    // The order is the priority: if two of these are shown, the earlier one gets the stars.
    for (const Place place : {Settings, Profile, Vault, Withdraw, Notifications, Mail, Leaderboard, Refer,
                              Safe, DailyBonus, Share, AddCash, Gifts})
        if (Panel* panel = services_.ui.screen(place); panel->isShown())
            return panel;
    return nullptr;
}

void AnimationScript::open(Destination::Place place, QPointF button) {
    services_.ui.screen(place)->growFrom(button);
}

void AnimationScript::openIfLoggedIn(Destination::Place place, QPointF button) {
    if (services_.session.IsLoggedIn())
        return open(place, button);
    logInfo("Player Not Logged In");
    ShowLoginPanel();
}
