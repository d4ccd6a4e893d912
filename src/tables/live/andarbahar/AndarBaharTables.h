#pragma once

#include "tables/live/andarbahar/ABController.h"
#include "tables/live/andarbahar/MultiABController.h"

/// The live Andar Bahar table and its practice table.
struct AndarBaharTables {
    Services& services;
    MultiABController AndarBaharPanel{services};
    ABController andarBaharPractice{services};
};
