/*
 * Builds both Dragon vs Tiger tables on the shared services and registers them with the lobby, the
 * live one for online play and the other for practice.
 */
#pragma once

#include "lobby/shell/UIManager.h"
#include "tables/live/dragontiger/MultiTDController.h"
#include "tables/live/dragontiger/TDController.h"

/// The live Dragon vs Tiger table and its practice table.
struct DragonTigerTables {
    // Must stay above the tables, whose initialisers read it.
    Services& services;
    MultiTDController TigerVsDragonPanel{services};
    TDController dragonTigerPractice{services};

    explicit DragonTigerTables(Services& services) : services(services) {
        services.ui.route(Games::Dragon_Vs_Tiger, TableMode::Online, TigerVsDragonPanel);
        services.ui.route(Games::Dragon_Vs_Tiger, TableMode::Practice, dragonTigerPractice);
    }
};
