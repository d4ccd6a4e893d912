/*
 * Builds the online and the bot table of Rummy on shared services and routes each table mode to
 * its own.
 */
#pragma once

#include "lobby/shell/UIManager.h"
#include "tables/rummy/CardManager.h"
#include "tables/rummy/RummyBot.h"

/// The online Rummy table and its bot table.
struct RummyTables {
    // Stays above the tables, which are built from it in order of declaration.
    Services& services;
    CardManager Rummypanel{services};
    RummyBot rummybot{services};

    explicit RummyTables(Services& services) : services(services) {
        services.ui.route(Games::Rummy, TableMode::Online, Rummypanel);
        services.ui.route(Games::Rummy, TableMode::Bots, rummybot);
    }
};
