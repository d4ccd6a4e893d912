#pragma once

#include "lobby/shell/Panel.h"

/// The wallet's panels.
struct WalletScreens {
    Services& services;
    Panel addCashPanel{services, "addCashPanel", "Lobby/EmptyView"};
    Panel withdrawPanel{services, "withdrawPanel", "Lobby/EmptyView"};
    Panel VaultPanel{services, "VaultPanel", "Lobby/EmptyView"};
    Panel safePanel{services, "safePanel", "Lobby/EmptyView"};
    Panel shopPanel{services, "shopPanel", "Lobby/EmptyView"};
    Panel historyPanel{services, "historyPanel", "Lobby/EmptyView"};
    Panel vipPanel{services, "vipPanel", "Lobby/EmptyView"};
    Panel dailyPanel{services, "dailyPanel", "Lobby/EmptyView"};
    Panel spinwheelpanel{services, "spinwheelpanel", "Lobby/EmptyView"};
};
