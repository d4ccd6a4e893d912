#pragma once

#include "tables/rummy/CardManager.h"
#include "tables/rummy/RummyBot.h"

/// The online Rummy table and its bot table.
struct RummyTables {
    Services& services;
    CardManager Rummypanel{services};
    RummyBot rummybot{services};
};
