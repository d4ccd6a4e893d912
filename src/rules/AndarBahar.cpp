/*
 * Builds one round's run of cards from a shuffled deck, cut after the match.
 */
#include "rules/AndarBahar.h"

#include <algorithm>

namespace rules {

std::vector<int> andarbahar::deal(int joker, Random& random) {
    std::vector<int> cards(cardNumberCount);
    std::iota(cards.begin(), cards.end(), 0);
    std::erase(cards, joker);
    random.shuffle(cards);
    const auto match = std::ranges::find_if(cards, [joker](int card) { return matches(card, joker); });
    // For a joker from 0 to 51 three matches remain, so `match` is never the end.
    cards.erase(match + 1, cards.end());
    return cards;
}

} // namespace rules
