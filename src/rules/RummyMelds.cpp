#include "rules/RummyMelds.h"

#include "rules/RummyValidator.h"

#include <algorithm>
#include <array>

namespace rules {
namespace {

using Ranks = std::array<int, 3>;

/// Every valid group holds one of these, so larger groups never raise a hand's count.
std::vector<Ranks> validTriples() {
    constexpr int ace = RummyCard::ranks;
    std::vector<Ranks> triples = {{ace, 1, 2}};
    for (int rank = 1; rank <= ace; ++rank) {
        triples.push_back({rank, rank, rank});
        if (rank + 2 <= ace)
            triples.push_back({rank, rank + 1, rank + 2});
    }
    return triples;
}

/// Moves cards of these ranks from the first group into a new one; nothing when one is missing.
std::optional<RummyGroups> withGroup(RummyGroups hand, const Ranks& ranks) {
    RummyCards group;
    for (const int rank : ranks) {
        const auto found = std::ranges::find(hand.front(), rank, &RummyCard::rank);
        if (found == hand.front().end())
            return std::nullopt;
        group.push_back(*found);
        hand.front().erase(found);
    }
    hand.push_back(group);
    return hand;
}

RummyGroups withMostGroups(const RummyGroups& hand, std::size_t firstTriple) {
    static const std::vector<Ranks> triples = validTriples();
    RummyGroups best = hand;
    for (std::size_t index = firstTriple; index < triples.size() && std::ssize(best) < mostRummyGroups;
         ++index)
        if (const auto grouped = withGroup(hand, triples[index]))
            if (RummyGroups candidate = withMostGroups(*grouped, index); candidate.size() > best.size())
                best = std::move(candidate);
    return best;
}

RummyCards cardsWith(const RummyCards& hand, int RummyCard::*field, int value) {
    RummyCards cards = hand;
    std::erase_if(cards, [=](const RummyCard& card) { return card.*field != value; });
    return cards;
}

} // namespace

RummyGroups FindRuns(const RummyCards& hand) {
    RummyGroups runs;
    for (int suit = 1; suit <= RummyCard::suits; ++suit) {
        RummyCards cards = cardsWith(hand, &RummyCard::suit, suit);
        std::ranges::sort(cards);
        for (auto first = cards.begin(); first != cards.end(); ++first)
            for (auto last = first + 1; last != cards.end() && last->rank == (last - 1)->rank + 1; ++last)
                if (last - first >= 2)
                    runs.emplace_back(first, last + 1);
    }
    return runs;
}

RummyGroups FindSets(const RummyCards& hand) {
    RummyGroups sets;
    for (int rank = 1; rank <= RummyCard::ranks; ++rank)
        if (RummyCards cards = cardsWith(hand, &RummyCard::rank, rank); cards.size() > 2)
            sets.push_back(std::move(cards));
    return sets;
}

RummyGroups FindMelds(const RummyCards& hand) {
    RummyGroups melds = FindRuns(hand);
    std::ranges::copy(FindSets(hand), std::back_inserter(melds));
    return melds;
}

bool isValidGroup(const RummyCards& group) {
    return RummyValidator::IsGroupValid(cardNames(group));
}

int countedGroups(const RummyGroups& hand) {
    return hand.empty() ? 0 : static_cast<int>(std::count_if(hand.begin() + 1, hand.end(), isValidGroup));
}

RummyGroups arrangeHand(const RummyCards& hand) {
    return withMostGroups(RummyGroups(1, hand), 0);
}

std::vector<int> leadingPlayers(const std::vector<ShownHand>& hands) {
    std::vector<int> leaders;
    int best = 0;
    for (const ShownHand& hand : hands) {
        const int count = countedGroups(hand.groups);
        if ((hand.groups.size() < 2 && hands.size() > 1) || count < best)
            continue;
        if (count > best)
            leaders.clear();
        best = count;
        leaders.push_back(hand.player);
    }
    return leaders;
}

} // namespace rules
