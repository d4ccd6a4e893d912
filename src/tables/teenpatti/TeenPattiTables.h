/*
 * Builds both Teen Patti tables on the same services and routes the online and bot modes to them.
 */
#pragma once

#include "lobby/shell/UIManager.h"
#include "tables/teenpatti/TPManager.h"
#include "tables/teenpatti/TeenPattiBot.h"

/// The online Teen Patti table and its bot table.
struct TeenPattiTables {
    // Must stay first: the tables' initializers read it.
    Services& services;
    TPManager TeenPattiPanel{services};
    TeenPattiBot tpbot{services};

    explicit TeenPattiTables(Services& services) : services(services) {
        services.ui.route(Games::Teen_Patti, TableMode::Online, TeenPattiPanel);
        services.ui.route(Games::Teen_Patti, TableMode::Bots, tpbot);
    }
};
