#pragma once

#include <array>
#include <span>
#include <vector>

/// Dragon vs Tiger: one card for each side, and the higher rank wins.
namespace rules::dragontiger {

/// The order of the stakes, the pots and the result index.
enum Side { Tiger, Tie, Dragon };

/// What a winning stake returns, itself included.
constexpr std::array<int, 3> odds = {2, 8, 2};
/// What the practice table announces for a winning stake.
constexpr std::array<float, 3> practiceOdds = {1.5F, 2, 1.5F};

/// Takes card numbers from 0 to 51. The ace is lowest, and suits do not count.
constexpr Side winner(int tigerCard, int dragonCard) {
    const int lead = tigerCard % 13 - dragonCard % 13;
    return lead > 0 ? Tiger : lead < 0 ? Dragon : Tie;
}

constexpr int roadRows = 5;
constexpr int roadColumns = 20;

/// The winners as columns of streaks, the most recent first. A long streak runs on in the next column.
std::vector<std::vector<int>> road(std::span<const int> winners);

} // namespace rules::dragontiger
