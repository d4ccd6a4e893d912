#pragma once

#include "rules/RummyCard.h"

// Finding the groups in a Rummy hand, and comparing hands by them.
namespace rules {

/// The loose cards and three more.
constexpr int mostRummyGroups = 4;

/// Every stretch of three or more consecutive rank numbers of one suit, at each start and length.
RummyGroups FindRuns(const RummyCards& hand);
/// The cards of each rank that the hand holds more than twice.
RummyGroups FindSets(const RummyCards& hand);
/// The runs, then the sets.
RummyGroups FindMelds(const RummyCards& hand);

bool isValidGroup(const RummyCards& group);
/// How many groups after the first are valid.
int countedGroups(const RummyGroups& hand);
/// The hand with as many valid groups as a player could make of it, after a first group with the rest.
RummyGroups arrangeHand(const RummyCards& hand);

struct ShownHand {
    int player = 0;
    RummyGroups groups;
};

/// The players who tie for the most counted groups, in the order given. A hand of one group cannot win
/// unless it is the only hand, so there may be none.
std::vector<int> leadingPlayers(const std::vector<ShownHand>& hands);

} // namespace rules
