#pragma once

#include "tables/live/sevenupdown/MultUDController.h"
#include "tables/live/sevenupdown/MyNewUD_Controller.h"
#include "tables/live/sevenupdown/UDController.h"

/// The live Seven Up Down table and its two practice tables.
struct SevenUpDownTables {
    Services& services;
    MultUDController SevenUpDownpanel{services};
    UDController sevenUpDownPractice{services};
    MyNewUD_Controller sevenUpDownBots{services};
};
