#pragma once

#include "lobby/shell/Panel.h"

/// The live Andar Bahar table and its practice table.
struct AndarBaharTables {
    Services& services;
    Panel AndarBaharPanel{services, "AndarBaharPanel", "Lobby/EmptyView"};
    Panel andarBaharPractice{services, "andarBaharPractice", "Lobby/EmptyView"};
};
