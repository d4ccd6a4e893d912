#pragma once

#include "lobby/shell/Panel.h"

/// The live Roulette table and its simulation.
struct RouletteTables {
    Services& services;
    Panel RoulettePanel{services, "RoulettePanel", "Lobby/EmptyView"};
    Panel roulettePractice{services, "roulettePractice", "Lobby/EmptyView"};
};
