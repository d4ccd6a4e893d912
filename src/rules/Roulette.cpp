/*
 * Builds the board's bet areas once, in a fixed order, and answers questions about an area from
 * that list. An area's number is its index, so the steps that append areas must keep their order.
 * What an area pays follows from how many numbers it covers, and the returns of a whole round are
 * worked out from that.
 */
#include "rules/Roulette.h"

#include "rules/Invariant.h"

#include <algorithm>
#include <array>

namespace rules::roulette {
namespace {

// Must stay ascending, because `isRed` looks numbers up by binary search.
constexpr std::array numbersinred{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

struct Area {
    AreaKind kind;
    std::vector<int> numbers;
};

std::vector<int> series(int first, int count, int step = 1) {
    std::vector<int> numbers;
    for (int index = 0; index < count; ++index)
        numbers.push_back(first + index * step);
    return numbers;
}

/// The numbers that have a higher neighbour in their own street: 1, 2, 4, 5, 7, 8 and so on.
int lowerOfPair(int index) {
    // Each street gives two such numbers, so index 3 is 3 * 1 + 1 + 1 = 5.
    return 3 * (index / 2) + 1 + index % 2;
}

// Fills areas 0 to 138: straights from 0, streets from 37, corners from 49, splits from 71 and
// six-lines from 128.
void addInsideAreas(std::vector<Area>& areas) {
    using enum AreaKind;
    for (int number = 0; number < numberCount; ++number)
        areas.push_back({Straight, {number}});
    for (int street = 0; street < 12; ++street)
        areas.push_back({Street, series(3 * street + 1, 3)});
    // The last index, 21, gives 32, whose corner ends at 36.
    for (int index = 0; index < 22; ++index) {
        const int low = lowerOfPair(index);
        areas.push_back({Corner, {low, low + 1, low + 3, low + 4}});
    }
    for (int index = 0; index < 24; ++index)
        areas.push_back({Split, series(lowerOfPair(index), 2)});
    for (int number = 1; number <= 33; ++number)
        areas.push_back({Split, {number, number + 3}});
    for (int street = 0; street < 11; ++street)
        areas.push_back({SixLine, series(3 * street + 1, 6)});
}

// Fills areas 139 to 150, so the zero groups start at 151, which is `playableAreaCount`.
void addOutsideAreas(std::vector<Area>& areas) {
    using enum AreaKind;
    for (int first : {1, 13, 25})
        areas.push_back({Dozen, series(first, 12)});
    std::vector<int> red, black;
    for (int number : series(1, 36))
        (isRed(number) ? red : black).push_back(number);
    for (const auto& numbers :
         {series(1, 18), series(2, 18, 2), red, black, series(1, 18, 2), series(19, 18)})
        areas.push_back({EvenMoney, numbers});
    for (int first : {1, 2, 3})
        areas.push_back({Column, series(first, 12, 3)});
}

/// An area's number is its place in this list, and is part of the bet record's wire format.
std::vector<Area> listAreas() {
    std::vector<Area> areas;
    addInsideAreas(areas);
    addOutsideAreas(areas);
    const std::vector<int> zeroGroups[] = {{0, 1}, {0, 2}, {0, 3}, {0, 2, 3}, {0, 1, 2}, {0, 1, 2, 3}};
    for (const auto& numbers : zeroGroups)
        areas.push_back({AreaKind::ZeroGroup, numbers});
    CARDROOM_ASSERT(areas.size() == areaCount, "the board lists every bet area once");
    return areas;
}

const Area& areaAt(int area) {
    // Built on the first call and kept until the program ends, so the references handed out stay
    // valid. A number outside the list makes `at` throw.
    static const std::vector<Area> areas = listAreas();
    return areas.at(area);
}

} // namespace

bool isRed(int number) {
    return std::ranges::binary_search(numbersinred, number);
}

AreaKind kindOf(int area) {
    return areaAt(area).kind;
}

const std::vector<int>& numbersOf(int area) {
    return areaAt(area).numbers;
}

bool covers(int area, int number) {
    return std::ranges::binary_search(numbersOf(area), number);
}

int grossMultiplier(int area) {
    // The sizes in the list all divide 36 exactly: a split gives 18, a dozen 3, an even-money area
    // 2.
    return 36 / static_cast<int>(numbersOf(area).size());
}

Returns returnsOf(int number) {
    Returns returns(areaCount);
    for (int area = 0; area < playableAreaCount; ++area)
        returns[area] = covers(area, number) ? grossMultiplier(area) : 0;
    return returns;
}

int winnings(const Stakes& stakes, int number) {
    Returns odds = returnsOf(number);
    // Takes the stake out of each multiplier, so 36 becomes 35. The floor keeps losing areas at 0,
    // since `grossReturn` asserts that no return is negative.
    for (int& each : odds)
        each = std::max(each - 1, 0);
    return grossReturn(stakes, odds);
}

} // namespace rules::roulette
