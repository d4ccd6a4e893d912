/*
 * Builds both Roulette tables on the shared services and registers them with the lobby, the live
 * one for online play and the simulation for practice.
 */
#pragma once

#include "lobby/shell/UIManager.h"
#include "tables/live/roulette/SpawnCoins.h"
#include "tables/live/roulette/roulettemulti.h"

/// The live Roulette table and its simulation.
struct RouletteTables {
    // Comes first because the tables are initialised from it.
    Services& services;
    SpawnCoins RoulettePanel{services};
    roulettemulti roulettePractice{services};

    explicit RouletteTables(Services& services) : services(services) {
        services.ui.route(Games::Roullete, TableMode::Online, RoulettePanel);
        services.ui.route(Games::Roullete, TableMode::Practice, roulettePractice);
    }
};
