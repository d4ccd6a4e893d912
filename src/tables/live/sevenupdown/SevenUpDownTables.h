/*
 * Owns the three Seven Up Down tables and registers each with the lobby's UI under its own mode:
 * online, practice or bots.
 */
#pragma once

#include "lobby/shell/UIManager.h"
#include "tables/live/sevenupdown/MultUDController.h"
#include "tables/live/sevenupdown/MyNewUD_Controller.h"
#include "tables/live/sevenupdown/UDController.h"

/// The live Seven Up Down table and its two practice tables.
struct SevenUpDownTables {
    // Must stay the first member: members are initialised in the order of declaration, and the
    // tables below are built from this reference.
    Services& services;
    MultUDController SevenUpDownpanel{services};
    UDController sevenUpDownPractice{services};
    MyNewUD_Controller sevenUpDownBots{services};

    explicit SevenUpDownTables(Services& services) : services(services) {
        services.ui.route(Games::Seven_Up_Down, TableMode::Online, SevenUpDownpanel);
        services.ui.route(Games::Seven_Up_Down, TableMode::Practice, sevenUpDownPractice);
        services.ui.route(Games::Seven_Up_Down, TableMode::Bots, sevenUpDownBots);
    }
};
