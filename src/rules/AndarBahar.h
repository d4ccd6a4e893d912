#pragma once

#include "rules/CardNumbers.h"
#include "rules/LiveBets.h"
#include "rules/Random.h"

namespace rules::andarbahar {

enum SideType { Andar, Bahar };

/// The joker is out of the deck, and the other three of its rank can lie at the very bottom.
constexpr int longestDeal = cardNumberCount - 3;

/// A table takes about half a second for a card, and four more to pay out and reset.
constexpr int countsToShow(int cards) {
    return (cards + 1) / 2 + 4;
}

constexpr bool matches(int card, int joker) {
    return Getsuitandrank(card).rank == Getsuitandrank(joker).rank;
}

/// Cards go to the sides in turn, Andar first.
constexpr SideType sideOfCard(int index) {
    return index % 2 == 0 ? Andar : Bahar;
}

/// Shuffles the other 51 cards and deals them up to the first of the joker's rank.
std::vector<int> deal(int joker, Random& random);

inline Returns returns(SideType winner) {
    return {winner == Andar ? 2 : 0, winner == Bahar ? 2 : 0, 0};
}

} // namespace rules::andarbahar
