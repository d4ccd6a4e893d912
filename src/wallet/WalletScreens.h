/*
 * Owns the wallet's panels and tells the UI manager which destination opens which one. Panels that
 * work together are handed to each other on construction, so the order of declaration matters.
 */
#pragma once

#include "lobby/shell/UIManager.h"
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
    // Takes addCashPanel, which therefore has to be declared above it.
    Shop shopPanel{services, addCashPanel};
    TransactionsScript historyPanel{services};
    SignUpBonus signUpBonusPanel{services};
    DailyBonusScript dailyPanel{services};
    WeeklyBonuses weeklyPanel{services};
    MonthlyBonuses monthlyPanel{services};
    // Holds pointers to the four calendars, so they are declared first. Sign-up, weekly and
    // monthly get no route below; daily has one as well.
    VipManager vipPanel{services, {&signUpBonusPanel, &dailyPanel, &weeklyPanel, &monthlyPanel}};
    SpinWheelReward spinwheelpanel{services};

    explicit WalletScreens(Services& services) : services(services) {
        UIManager& ui = services.ui;
        ui.route(Destination::AddCash, addCashPanel);
        ui.route(Destination::Withdraw, withdrawPanel);
        ui.route(Destination::Vault, VaultPanel);
        ui.route(Destination::Safe, safePanel);
        ui.route(Destination::Shop, shopPanel);
        ui.route(Destination::History, historyPanel);
        ui.route(Destination::DailyBonus, dailyPanel);
        ui.route(Destination::Vip, vipPanel);
        ui.route(Destination::LuckySpin, spinwheelpanel);
    }
};
