#pragma once

#include "lobby/shell/Panel.h"

/// The online Rummy table and its bot table.
struct RummyTables {
    Services& services;
    Panel Rummypanel{services, "Rummypanel", "Lobby/EmptyView"};
    Panel rummybot{services, "rummybot", "Lobby/EmptyView"};
};
