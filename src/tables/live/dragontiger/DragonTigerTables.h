#pragma once

#include "lobby/shell/Panel.h"

/// The live Dragon vs Tiger table and its practice table.
struct DragonTigerTables {
    Services& services;
    Panel TigerVsDragonPanel{services, "TigerVsDragonPanel", "Lobby/EmptyView"};
    Panel dragonTigerPractice{services, "dragonTigerPractice", "Lobby/EmptyView"};
};
