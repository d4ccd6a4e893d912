#pragma once

#include "rules/Money.h"

#include <array>

/// What the server charges and what it gives: money rules, packs and VIP levels.
namespace server::tariff {

constexpr rules::MoneyRules money{
    .serviceCharge = 10, .gst = 18, .INRToCoinsRate = 1, .MaxWithdrawableAmount = 50'000};
constexpr int largestPaymentRupees = 100'000;

struct ShopPack {
    int rupees;
    int bonusPercent;
};
constexpr std::array<ShopPack, 6> shopPacks{
    {{100, 5}, {250, 10}, {500, 15}, {1000, 20}, {2500, 25}, {5000, 30}}};

struct SafePack {
    int rupees;
    int coins;
};
constexpr std::array<SafePack, 2> safePacks{{{199, 220}, {999, 1200}}};

/// A player's VIP score is the rupees of all their completed payments.
struct VipLevel {
    const char* name;
    int score;
    const char* privileges;
};
constexpr std::array<VipLevel, 5> vipLevels{{
    {"Bronze", 0, "The sign-up bonus and a daily bonus. Silver opens the weekly bonus."},
    {"Silver", 500, "Double bonuses, daily and weekly. Gold opens the monthly bonus."},
    {"Gold", 2000, "Triple bonuses, daily, weekly and monthly."},
    {"Platinum", 10'000, "Four times the bonuses, daily, weekly and monthly."},
    {"Diamond", 50'000, "Five times the bonuses, daily, weekly and monthly."},
}};

constexpr int vipLevelOf(int score) {
    int level = -1;
    for (const VipLevel& candidate : vipLevels)
        level += score >= candidate.score;
    return level;
}

} // namespace server::tariff
