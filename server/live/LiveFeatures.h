#pragma once

#include "server/live/AndarBaharRound.h"
#include "server/live/DragonTigerRound.h"
#include "server/live/RouletteRound.h"
#include "server/live/SevenUpDownRound.h"

namespace server {

/// The rounds of the live betting tables.
struct LiveFeatures {
    Backend& backend;
    AndarBaharRound andarBahar{backend};
    DragonTigerRound dragonTiger{backend};
    SevenUpDownRound sevenUpDown{backend};
    RouletteRound roulette{backend};
};

} // namespace server
