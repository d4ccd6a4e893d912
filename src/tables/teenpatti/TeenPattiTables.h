#pragma once

#include "lobby/shell/Panel.h"

/// The online Teen Patti table and its bot table.
struct TeenPattiTables {
    Services& services;
    Panel TeenPattiPanel{services, "TeenPattiPanel", "Lobby/EmptyView"};
    Panel tpbot{services, "tpbot", "Lobby/EmptyView"};
};
