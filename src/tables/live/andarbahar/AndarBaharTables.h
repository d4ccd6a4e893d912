/*
 * Builds both Andar Bahar tables on the shared services and registers them with the lobby, the
 * live one for online play and the other for practice.
 */
#pragma once

#include "lobby/shell/UIManager.h"
#include "tables/live/andarbahar/ABController.h"
#include "tables/live/andarbahar/MultiABController.h"

/// The live Andar Bahar table and its practice table.
struct AndarBaharTables {
    // Declared first because both tables are initialised from it.
    Services& services;
    MultiABController AndarBaharPanel{services};
    ABController andarBaharPractice{services};

    explicit AndarBaharTables(Services& services) : services(services) {
        services.ui.route(Games::Andar_Bahar, TableMode::Online, AndarBaharPanel);
        services.ui.route(Games::Andar_Bahar, TableMode::Practice, andarBaharPractice);
    }
};
