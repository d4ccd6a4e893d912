#pragma once

#include <compare>
#include <string>
#include <vector>

namespace rules {

enum class Suit { Spade, Club, Heart, Diamond };

/// One card of a standard deck. Each game gives the ranks its own values and wire names.
struct Card {
    static constexpr int ace = 1, jack = 11, queen = 12, king = 13;

    Suit suit = Suit::Spade;
    int rank = ace;

    auto operator<=>(const Card&) const = default;
};

/// The 52 cards, suit by suit from ace to king.
std::vector<Card> standardDeck();

/// The name of a card's picture, from "spade_1" to "diamond_13".
std::string faceName(Card card);

} // namespace rules
