#include "lobby/shell/AnimationScript.h"

#include "lobby/shell/UIManager.h"

void AnimationScript::start(bool withFirstRun) {
    connect(&services_.ui, &UIManager::panelsChanged, this, &AnimationScript::starPanelChanged);
    connect(&services_.ui, &UIManager::tableOpened, this, [this] { scope_.cancel(); });
    connect(&services_.api, &ApiCalls::dailyBonusChecked, this, [this](bool claimed) {
        if (claimed)
            services_.ui.panel("dailyPanel")->hide();
        else
            DailyPanelAppearAnimation();
    });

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
    co_await ui.panel("NotificationPanel")->untilHidden();

    const bool hadSession = session.IsLoggedIn() || session.IsGuest();
    ShowLoginPanel();
    // Signing up covers the login panel and leads back to it, so both must be gone.
    while (ui.panel("loginPanel")->isShown() || ui.panel("signupPanel")->isShown())
        co_await services_.clock.nextFrame();

    ui.panel("NoticePanel")->show();
    co_await ui.panel("NoticePanel")->untilHidden();
    if (!hadSession) {
        ui.panel("spinwheelpanel")->show();
        co_await ui.panel("spinwheelpanel")->untilHidden();
    }
    if (hadSession || session.IsLoggedIn())
        ShowDailyBonus();
}

void AnimationScript::ProfilePanelAppearAnimation(QPointF button) {
    if (services_.session.IsGuest())
        open("profilePanel", button);
    else
        openIfLoggedIn("profilePanel", button);
}

void AnimationScript::ShowLoginPanel() {
    if (!services_.session.IsLoggedIn())
        open("loginPanel", Panel::stageCentre);
}

void AnimationScript::ShowDailyBonus() {
    scope_.start(services_.api.DailyBonusDay());
}

QString AnimationScript::starPanel() const {
    for (const char* name :
         {"SettingsPanel", "profilePanel", "VaultPanel", "withdrawPanel", "NotificationPanel", "mailPanel",
          "rank_Panel", "referPanel", "safePanel", "dailyPanel", "sharePanel", "addCashPanel", "giftPanel"})
        if (services_.ui.panel(name)->isShown())
            return name;
    return {};
}

void AnimationScript::open(const QString& name, QPointF button) {
    services_.ui.panel(name)->growFrom(button);
}

void AnimationScript::openIfLoggedIn(const QString& name, QPointF button) {
    if (services_.session.IsLoggedIn())
        return open(name, button);
    logInfo("Player Not Logged In");
    ShowLoginPanel();
}
