#include "rules/AndarBahar.h"

#include <algorithm>

namespace rules {

std::string GetCardName(int number) {
    constexpr const char* names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return isCardNumber(number) ? names[Getsuitandrank(number).rank - Card::ace] : "Invalid Card";
}

std::vector<int> andarbahar::deal(int joker, Random& random) {
    std::vector<int> cards(cardNumberCount);
    std::iota(cards.begin(), cards.end(), 0);
    std::erase(cards, joker);
    random.shuffle(cards);
    const auto match = std::ranges::find_if(cards, [joker](int card) { return matches(card, joker); });
    cards.erase(match + 1, cards.end());
    return cards;
}

} // namespace rules
