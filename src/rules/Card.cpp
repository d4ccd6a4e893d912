/*
 * Lists the deck and names card pictures, both from a card's suit and rank.
 */
#include "rules/Card.h"

namespace rules {

std::vector<Card> standardDeck() {
    std::vector<Card> deck;
    for (Suit suit : {Suit::Spade, Suit::Club, Suit::Heart, Suit::Diamond})
        for (int rank = Card::ace; rank <= Card::king; ++rank)
            deck.push_back({suit, rank});
    return deck;
}

std::string faceName(Card card) {
    // Must follow the order of `Suit`, whose value is the index.
    static constexpr const char* suits[] = {"spade_", "club_", "heart_", "diamond_"};
    return std::string(suits[static_cast<int>(card.suit)]).append(std::to_string(card.rank));
}

} // namespace rules
