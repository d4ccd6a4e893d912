#pragma once

#include "rules/Card.h"
#include "rules/LiveBets.h"
#include "rules/Random.h"

namespace rules {

/// The live tables number the cards from 0 to 51, suit by suit from the ace.
constexpr int cardNumberCount = 52;

constexpr bool isCardNumber(int number) {
    return number >= 0 && number < cardNumberCount;
}

constexpr Card Getsuitandrank(int number) {
    return {static_cast<Suit>(number / 13), number % 13 + Card::ace};
}

/// The rank's text, from "A" to "K"; "Invalid Card" for a number that is no card.
std::string GetCardName(int number);

namespace andarbahar {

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

} // namespace andarbahar
} // namespace rules
