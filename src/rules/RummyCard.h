#pragma once

#include "rules/Card.h"
#include "rules/Random.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

/// A card as the Rummy tables number it. The two copies of a card are equal and share one name.
struct RummyCard {
    static constexpr int ranks = 13, suits = 4;

    /// 1 is the two and 13 the ace.
    int rank = 1;
    /// 1 to 4: spade, heart, club, diamond.
    int suit = 1;

    /// Nothing unless `name` is the name of a card.
    static std::optional<RummyCard> named(std::string_view name);
    /// From "Spade_2" to "Diamond_Ace".
    std::string CardName() const;
    Card face() const;

    auto operator<=>(const RummyCard&) const = default;
};

using RummyCards = std::vector<RummyCard>;
/// An arranged hand. Its first group holds the loose cards and never counts.
using RummyGroups = std::vector<RummyCards>;

/// Two of every card and no jokers: 104 cards, in order.
RummyCards rummyDeck();
RummyCards shuffledRummyDeck(Random& random);

std::vector<std::string> cardNames(const RummyCards& cards);
RummyCards allCards(const RummyGroups& groups);
/// Whether both hold each card equally often.
bool sameCards(RummyCards first, RummyCards second);

} // namespace rules
