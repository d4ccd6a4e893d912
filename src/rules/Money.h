#pragma once

#include <cstdint>

namespace rules {

/// The nearest amount that a balance can hold: from 0 to the largest 32-bit number.
int clampCoins(std::int64_t amount);

/// The terms on which rupees and coins are exchanged. The server sets them, and app and server work out every
/// total with them. The defaults are what the app assumes until it has been told; no value may be negative.
struct MoneyRules {
    /// A flat number of coins.
    int serviceCharge = 10;
    /// In percent.
    double gst = 18;
    int INRToCoinsRate = 0;
    /// The most coins that one withdrawal may pay out. Its fee comes on top.
    int MaxWithdrawableAmount = 0;

    /// What a payment buys. An unknown rate counts as one coin a rupee.
    int purchaseCoins(int rupees, int bonus) const;
    /// The GST on a withdrawal, in coins, to two decimal places.
    double withdrawalGst(int rupees) const;
    /// The coins that a withdrawal takes, with its fee.
    std::int64_t withdrawalCost(int rupees) const;
    /// The largest amount, up to `rupees`, that the cap allows and the winnings cover.
    int clampWithdrawal(int rupees, int winnings) const;
};

/// The bonus coins of a shop pack.
int packBonus(double price, int percent);

} // namespace rules
