#pragma once

#include "tables/live/dragontiger/MultiTDController.h"
#include "tables/live/dragontiger/TDController.h"

/// The live Dragon vs Tiger table and its practice table.
struct DragonTigerTables {
    Services& services;
    MultiTDController TigerVsDragonPanel{services};
    TDController dragonTigerPractice{services};
};
