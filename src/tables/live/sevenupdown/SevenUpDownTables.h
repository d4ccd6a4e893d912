#pragma once

#include "lobby/shell/Panel.h"

/// The live Seven Up Down table and its two practice tables.
struct SevenUpDownTables {
    Services& services;
    Panel SevenUpDownpanel{services, "SevenUpDownpanel", "Lobby/EmptyView"};
    Panel sevenUpDownPractice{services, "sevenUpDownPractice", "Lobby/EmptyView"};
    Panel sevenUpDownBots{services, "sevenUpDownBots", "Lobby/EmptyView"};
};
