#pragma once

#include "tables/live/roulette/SpawnCoins.h"
#include "tables/live/roulette/roulettemulti.h"

/// The live Roulette table and its simulation.
struct RouletteTables {
    Services& services;
    SpawnCoins RoulettePanel{services};
    roulettemulti roulettePractice{services};
};
