#pragma once

#include "wallet/bonuses/BonusCalendar.h"
#include "wallet/bonuses/SpinWheelReward.h"
#include "wallet/bonuses/VipManager.h"
#include "wallet/cash/WithdrawCash.h"
#include "wallet/coins/TransactionsScript.h"
#include "wallet/coins/VaultScript.h"
#include "wallet/packs/Shop.h"
#include "wallet/packs/safeScript.h"

/// The wallet's panels.
struct WalletScreens {
    Services& services;
    AddCash addCashPanel{services};
    WithdrawCash withdrawPanel{services};
    VaultScript VaultPanel{services};
    safeScript safePanel{services};
    Shop shopPanel{services, addCashPanel};
    TransactionsScript historyPanel{services};
    SignUpBonus signUpBonusPanel{services};
    DailyBonusScript dailyPanel{services};
    WeeklyBonuses weeklyPanel{services};
    MonthlyBonuses monthlyPanel{services};
    VipManager vipPanel{services, {&signUpBonusPanel, &dailyPanel, &weeklyPanel, &monthlyPanel}};
    SpinWheelReward spinwheelpanel{services};
};
