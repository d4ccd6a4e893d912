#pragma once

#include "rules/Card.h"

#include <array>
#include <optional>
#include <string_view>

/// The cards and the one hand ranking of both Teen Patti tables.
namespace rules::teenpatti {

using Hand = std::array<Card, 3>;

/// Lowest first. It travels as its number.
enum class HandRanking { HighCard, Pair, Color, Sequence, PureSequence, Trail };

/// The name that players see, such as "PureSequence".
const char* nameOf(HandRanking ranking);

/// From 0 for a two to 12 for an ace, which is only ever high.
int GetCardRankIndex(Card card);
HandRanking GetHandRanking(const Hand& hand);

/// Hands of one ranking compare by their cards, highest first; a pair by its rank and then the odd card.
/// Suits never count.
std::strong_ordering compareHands(const Hand& first, const Hand& second);

/// A card as it travels, such as "Heart_Q".
std::string cardCode(Card card);
std::optional<Card> cardFromCode(std::string_view code);

} // namespace rules::teenpatti
