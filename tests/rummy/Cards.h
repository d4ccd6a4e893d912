#pragma once

#include "rules/RummyCard.h"

#include <sstream>

namespace rules {
inline void PrintTo(const RummyCard& card, std::ostream* stream) {
    *stream << card.CardName();
}
} // namespace rules

/// Cards from their names with spaces between. A bare face, such as "7", is a spade.
inline rules::RummyCards cards(const std::string& names) {
    rules::RummyCards cards;
    std::istringstream words(names);
    for (std::string word; words >> word;)
        cards.push_back(
            rules::RummyCard::named(word.find('_') == word.npos ? "Spade_" + word : word).value());
    return cards;
}
