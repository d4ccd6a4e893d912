#pragma once

#include "rules/Random.h"

#include <array>

/// Seven Up Down: two dice, and bets on whether their total is above 7, exactly 7 or below 7.
namespace rules::sevenupdown {

/// The order of the stakes, the pots and the result index.
enum Side { Up, Seven, Down };
constexpr std::array<const char*, 3> sideNames = {"Up", "Seven", "Down"};

/// What a winning stake returns, itself included.
constexpr std::array<int, 3> odds = {2, 7, 2};

constexpr Side winner(int total) {
    return total > 7 ? Up : total < 7 ? Down : Seven;
}

struct Roll {
    int first = 1;
    int second = 1;

    int total() const { return first + second; }
};

inline Roll roll(Random& random) {
    return {random.range(1, 7), random.range(1, 7)};
}

} // namespace rules::sevenupdown
