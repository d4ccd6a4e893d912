#include "rules/RummyValidator.h"

#include <algorithm>

namespace rules::RummyValidator {
namespace {

constexpr int smallestGroup = 3;

std::vector<int> sortedValues(const std::vector<std::string>& names) {
    std::vector<int> values;
    for (const std::string_view name : names)
        values.push_back(GetCardRankValue(name.substr(name.find('_') + 1)));
    std::ranges::sort(values);
    return values;
}

bool areConsecutive(const std::vector<int>& values) {
    return std::ranges::adjacent_find(values, [](int low, int high) { return high != low + 1; }) ==
           values.end();
}

} // namespace

bool IsGroupValid(const std::vector<std::string>& cardGroups) {
    return HasValidSet(cardGroups) || HasValidSequence(cardGroups);
}

bool HasValidSet(const std::vector<std::string>& cardGroups) {
    const std::vector<int> values = sortedValues(cardGroups);
    return std::ranges::any_of(values, [&values](int value) {
        return value > 0 && std::ranges::count(values, value) >= smallestGroup;
    });
}

bool HasValidSequence(const std::vector<std::string>& cardGroups) {
    std::vector<int> values = sortedValues(cardGroups);
    if (std::ssize(values) < smallestGroup)
        return false;
    if (values.front() == Card::ace && values[1] > 2) {
        values.erase(values.begin());
        values.push_back(Card::king + 1);
    }
    return areConsecutive(values);
}

int GetCardRankValue(std::string_view rank) {
    static constexpr std::string_view words[] = {"Ace", "2", "3",  "4", "5", "6", "7",
                                                 "8",   "9", "10", "J", "Q", "K"};
    const auto found = std::ranges::find(words, rank);
    return found == std::end(words) ? -1 : static_cast<int>(found - words) + 1;
}

} // namespace rules::RummyValidator
