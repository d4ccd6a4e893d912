#pragma once

#include "server/live/AndarBaharRound.h"
#include "server/live/RouletteRound.h"

namespace server {

/// The rounds of the live betting tables.
struct LiveFeatures {
    Backend& backend;
    AndarBaharRound andarBahar{backend};
    RouletteRound roulette{backend};
};

} // namespace server
