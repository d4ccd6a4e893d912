#pragma once

#include "rules/RummyCard.h"

/// The rule by which both Rummy tables judge a group. A group is a list of card names in any order, and its
/// suits are never looked at.
namespace rules::RummyValidator {

bool IsGroupValid(const std::vector<std::string>& cardGroups);
/// Some face occurs three or more times, whatever else the group holds.
bool HasValidSet(const std::vector<std::string>& cardGroups);
/// Three or more consecutive values, with no gap or repeat. The ace is low or high, and does not wrap.
bool HasValidSequence(const std::vector<std::string>& cardGroups);
/// 1 for "Ace" to 13 for "K"; -1 for any other text.
int GetCardRankValue(std::string_view rank);

} // namespace rules::RummyValidator
