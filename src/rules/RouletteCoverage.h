#pragma once

#include <span>

namespace rules::roulette {

/// How many places a player's bets may fill in one round. Each number under an inside bet takes one, and
/// so does each outside area.
constexpr int maxPlaces = 12;

enum class Verdict {
    Accepted,
    /// The area takes no bets at all.
    NotPlayable,
    /// Every place is filled, or another area of the same outside group is already chosen.
    LimitReached,
    /// The area needs more places than are left.
    TooWide,
};

/// Whether a player who has chips on the areas `taken` may put one on `area`. The dozens and the even-money
/// areas form one outside group and the columns another, and a round allows one area of each.
Verdict CanBet(std::span<const int> taken, int area);

} // namespace rules::roulette
