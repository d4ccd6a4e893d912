#pragma once

#include "rules/Invariant.h"

#include <climits>
#include <cstdint>
#include <numeric>
#include <vector>

namespace rules {

// The counts of a live round. Those above the lead-in belong to the last round's result.
constexpr int leadInCount = 20;
constexpr int bettingCount = 15;

/// Amounts by bet position, in the order of the bet record.
using Stakes = std::vector<int>;

/// What one coin on each bet position comes back as under one result: 0 when it lost, 2 at even money.
using Returns = std::vector<int>;

/// For a game in which one position wins, at its entry of `odds`. Nothing wins when `winner` is no position.
Returns onlyWinner(const auto& odds, int winner) {
    Returns returns(std::size(odds));
    if (winner >= 0 && winner < std::ssize(odds))
        returns[winner] = odds[winner];
    return returns;
}

inline int totalOf(const Stakes& stakes) {
    return std::accumulate(stakes.begin(), stakes.end(), 0);
}

/// All that comes back, winning stakes included.
inline int grossReturn(const Stakes& stakes, const Returns& returns) {
    std::int64_t gross = 0;
    for (std::size_t position = 0; position < stakes.size() && position < returns.size(); ++position) {
        CARDROOM_ASSERT(stakes[position] >= 0 && returns[position] >= 0,
                        "stakes and returns are never below 0");
        gross += std::int64_t{stakes[position]} * returns[position];
    }
    CARDROOM_ASSERT(gross <= INT_MAX, "what a bet record brings back fits in an int");
    return static_cast<int>(gross);
}

} // namespace rules
