#include "rules/TeenPattiHand.h"

#include <algorithm>

namespace rules::teenpatti {

namespace {

/// The rank indices in the order in which they decide: highest first, but a pair before its odd card.
std::array<int, 3> decidingRanks(const Hand& hand) {
    std::array<int, 3> ranks;
    std::ranges::transform(hand, ranks.begin(), GetCardRankIndex);
    std::ranges::sort(ranks, std::greater());
    if (ranks[1] == ranks[2])
        std::swap(ranks[0], ranks[2]);
    return ranks;
}

} // namespace

const char* nameOf(HandRanking ranking) {
    static constexpr const char* names[] = {"HighCard", "Pair", "Color", "Sequence", "PureSequence", "Trail"};
    return names[static_cast<int>(ranking)];
}

int GetCardRankIndex(Card card) {
    return card.rank == Card::ace ? 12 : card.rank - 2;
}

HandRanking GetHandRanking(const Hand& hand) {
    const auto [first, second, third] = decidingRanks(hand);
    const bool oneSuit = hand[0].suit == hand[1].suit && hand[1].suit == hand[2].suit;
    if (first == second)
        return second == third ? HandRanking::Trail : HandRanking::Pair;
    if (first == third + 2)
        return oneSuit ? HandRanking::PureSequence : HandRanking::Sequence;
    return oneSuit ? HandRanking::Color : HandRanking::HighCard;
}

std::strong_ordering compareHands(const Hand& first, const Hand& second) {
    return std::pair(GetHandRanking(first), decidingRanks(first)) <=>
           std::pair(GetHandRanking(second), decidingRanks(second));
}

std::string cardCode(Card card) {
    static constexpr const char* suits[] = {"Spade_", "Club_", "Heart_", "Diamond_"};
    static constexpr const char* ranks[] = {"2", "3",  "4", "5", "6", "7",  "8",
                                            "9", "10", "J", "Q", "K", "Ace"};
    return std::string(suits[static_cast<int>(card.suit)]).append(ranks[GetCardRankIndex(card)]);
}

std::optional<Card> cardFromCode(std::string_view code) {
    for (const Card card : standardDeck())
        if (cardCode(card) == code)
            return card;
    return std::nullopt;
}

} // namespace rules::teenpatti
