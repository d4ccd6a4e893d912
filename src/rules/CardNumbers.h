#pragma once

#include "rules/Card.h"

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

} // namespace rules
