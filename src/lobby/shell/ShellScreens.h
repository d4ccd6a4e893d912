/*
 * Builds the lobby and its dialogs, then routes a place to each of them, so that callers can open
 * them by place through the UI manager.
 */
#pragma once

#include "lobby/matchmaking/MultiplayerUIManager.h"
#include "lobby/settings/userSettings.h"
#include "lobby/shell/UIManager.h"

/// The lobby itself and its small dialogs.
struct ShellScreens {
    // Keep this ahead of the panels: members are initialised in the order of their declaration,
    // and the panels' initialisers read this reference.
    Services& services;
    MultiplayerUIManager lobby{services};
    userSettings settings{services};
    Panel practicePanel{services, "practicePanel", "Lobby/PracticeView"};
    Panel MenuPanel{services, "MenuPanel", "Lobby/MenuView"};
    Panel exitPanel{services, "exitPanel", "Lobby/ExitView", Panel::Layer::Alert};
    Panel BlockUserPanel{services, "BlockUserPanel", "Lobby/BlockedView", Panel::Layer::Alert};

    explicit ShellScreens(Services& services) : services(services) {
        UIManager& ui = services.ui;
        ui.route(Destination::Lobby, lobby);
        ui.route(Destination::Settings, settings);
        ui.route(Destination::Practice, practicePanel);
        ui.route(Destination::Menu, MenuPanel);
        ui.route(Destination::Exit, exitPanel);
        ui.route(Destination::Blocked, BlockUserPanel);
    }
};
