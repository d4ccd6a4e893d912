/*
 * Decides whether a chip may go on an area, given the areas already held. An outside area is
 * checked for rivals in its group. An inside area is checked by how many new places its numbers
 * would fill.
 */
#include "rules/RouletteCoverage.h"

#include "rules/Roulette.h"

#include <algorithm>
#include <set>

namespace rules::roulette {
namespace {

enum class Group { Inside, Bottom, Right };

Group groupOf(int area) {
    switch (kindOf(area)) {
    case AreaKind::Dozen:
    case AreaKind::EvenMoney:
        return Group::Bottom;
    case AreaKind::Column:
        return Group::Right;
    default:
        return Group::Inside;
    }
}

/// Numbers and outside areas share the set, since no outside area is numbered below 37.
std::set<int> placesOf(std::span<const int> areas) {
    std::set<int> places;
    for (int area : areas) {
        if (groupOf(area) == Group::Inside)
            places.insert(numbersOf(area).begin(), numbersOf(area).end());
        else
            places.insert(area);
    }
    return places;
}

} // namespace

Verdict CanBet(std::span<const int> taken, int area) {
    if (!isPlayable(area))
        return Verdict::NotPlayable;
    if (const Group group = groupOf(area); group != Group::Inside) {
        // The same area is no rival, so more chips may go on it.
        const auto isRival = [=](int other) { return other != area && groupOf(other) == group; };
        return std::ranges::any_of(taken, isRival) ? Verdict::LimitReached : Verdict::Accepted;
    }

    const std::set<int> places = placesOf(taken);
    const auto left = maxPlaces - std::ssize(places);
    // Numbers already held cost nothing: with the street 1, 2, 3 taken, the corner 1, 2, 4, 5
    // needs two places.
    const auto needed =
        std::ranges::count_if(numbersOf(area), [&](int number) { return !places.contains(number); });
    if (kindOf(area) == AreaKind::Straight) {
        if (left < 0)
            return Verdict::TooWide;
        return needed <= left ? Verdict::Accepted : Verdict::LimitReached;
    }
    // The test for 0 matters when `left` is negative, as 0 <= -1 would fail.
    return needed == 0 || needed <= left ? Verdict::Accepted : Verdict::TooWide;
}

} // namespace rules::roulette
