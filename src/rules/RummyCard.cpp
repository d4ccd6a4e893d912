/*
 * Maps a Rummy card to its name and to the shared `Card`, and builds and compares sets of cards.
 * Ranks and suits count from 1, so the tables are indexed one below. The ace is the highest rank
 * here, unlike in `Card`.
 */
#include "rules/RummyCard.h"

#include <algorithm>

namespace rules {

// Compares against what `CardName` gives for each card, so the two cannot drift apart; a name that
// matches none gives an empty result.
std::optional<RummyCard> RummyCard::named(std::string_view name) {
    for (int suit = 1; suit <= suits; ++suit)
        for (int rank = 1; rank <= ranks; ++rank)
            if (const RummyCard card{rank, suit}; card.CardName() == name)
                return card;
    return std::nullopt;
}

std::string RummyCard::CardName() const {
    static constexpr const char* suitWords[] = {"Spade_", "Heart_", "Club_", "Diamond_"};
    static constexpr const char* faceWords[] = {"2", "3",  "4", "5", "6", "7",  "8",
                                                "9", "10", "J", "Q", "K", "Ace"};
    return std::string(suitWords[suit - 1]).append(faceWords[rank - 1]);
}

Card RummyCard::face() const {
    static constexpr Suit bySuitNumber[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond};
    // The ace wraps round to the lowest rank: 13 % 13 + 1 = 1, while rank 1, the 2, becomes 2.
    return {bySuitNumber[suit - 1], rank % ranks + 1};
}

RummyCards rummyDeck() {
    RummyCards deck;
    for (int copy = 0; copy < 2; ++copy)
        for (int suit = 1; suit <= RummyCard::suits; ++suit)
            for (int rank = 1; rank <= RummyCard::ranks; ++rank)
                deck.push_back({rank, suit});
    return deck;
}

RummyCards shuffledRummyDeck(Random& random) {
    RummyCards deck = rummyDeck();
    random.shuffle(deck);
    return deck;
}

std::vector<std::string> cardNames(const RummyCards& cards) {
    std::vector<std::string> names;
    for (const RummyCard& card : cards)
        names.push_back(card.CardName());
    return names;
}

RummyCards allCards(const RummyGroups& groups) {
    RummyCards cards;
    for (const RummyCards& group : groups)
        cards.insert(cards.end(), group.begin(), group.end());
    return cards;
}

// Takes copies, so sorting leaves the caller's order alone. Duplicates count: two equal cards do
// not match one.
bool sameCards(RummyCards first, RummyCards second) {
    std::ranges::sort(first);
    std::ranges::sort(second);
    return first == second;
}

} // namespace rules
