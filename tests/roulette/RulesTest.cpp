/*
 * Checks the roulette rules as plain functions, without a table or a server. The tests fix which
 * numbers an area covers, what it pays on each number, how several bets add up, and which further
 * area a player may still take. Areas are plain indices: 0 to 36 are the single numbers, and the
 * groups follow in the order of the examples below.
 */
#include "rules/Roulette.h"
#include "rules/RouletteCoverage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace rules::roulette;

namespace {

std::vector<int> stakesOn(const std::map<int, int>& bets) {
    // Areas that are not named keep a stake of zero.
    std::vector<int> stakes(areaCount);
    for (const auto& [area, stake] : bets)
        stakes[area] = stake;
    return stakes;
}

/// Straight-up bets on 1 to `count`, and the other areas.
std::vector<int> numbersUpTo(int count, std::vector<int> areas = {}) {
    for (int number = 1; number <= count; ++number)
        areas.push_back(number);
    return areas;
}

constexpr int low = 142, red = 144, black = 145, firstColumn = 148, secondColumn = 149;

} // namespace

TEST(RouletteRules, AreasKeepTheirNumbersOfTheBetRecord) {
    const std::map<int, std::vector<int>> examples = {
        {0, {0}},
        {36, {36}},
        {37, {1, 2, 3}},
        {48, {34, 35, 36}},
        {49, {1, 2, 4, 5}},
        {70, {32, 33, 35, 36}},
        {71, {1, 2}},
        {94, {35, 36}},
        {95, {1, 4}},
        {127, {33, 36}},
        {128, {1, 2, 3, 4, 5, 6}},
        {138, {31, 32, 33, 34, 35, 36}},
        {140, {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
        {black, {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35}},
        {150, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36}},
        {154, {0, 2, 3}},
        {156, {0, 1, 2, 3}},
    };
    for (const auto& [area, numbers] : examples)
        EXPECT_EQ(numbersOf(area), numbers) << "area " << area;

    std::set<std::vector<int>> distinct;
    for (int area = 0; area < areaCount; ++area)
        distinct.insert(numbersOf(area));
    // Equal counts mean that no two areas cover the same numbers.
    EXPECT_EQ(distinct.size(), areaCount);
}

TEST(RouletteRules, EveryAreaPaysItsOddsOnItsNumbersAndHasTheSameEdge) {
    // Each key is the last area with these odds, so lower_bound finds the entry: area 40 leads to
    // key 48 and pays 11 to 1.
    const std::map<int, int> oddsUpToArea = {{36, 35}, {48, 11}, {70, 8},  {127, 17},
                                             {138, 5}, {141, 2}, {147, 1}, {150, 2}};
    for (int area = 0; area < areaCount; ++area) {
        const auto stakes = stakesOn({{area, 10}});
        int overAllNumbers = 0;
        for (int number = 0; number < numberCount; ++number) {
            // Areas above 150 cover numbers too, but pay nothing. The test also keeps lower_bound
            // from running past the last key.
            const bool wins = area <= 150 && covers(area, number);
            const int gain = wins ? 10 * oddsUpToArea.lower_bound(area)->second : 0;
            ASSERT_EQ(winnings(stakes, number), gain) << "area " << area << ", number " << number;
            ASSERT_EQ(rules::grossReturn(stakes, returnsOf(number)), wins ? gain + 10 : 0);
            overAllNumbers += rules::grossReturn(stakes, returnsOf(number));
        }
        // The same return for each paying area is what makes the edge equal: a single number gives
        // 1 x 360, red gives 18 x 20.
        EXPECT_EQ(overAllNumbers, area <= 150 ? 360 : 0) << "area " << area;
    }
}

TEST(RouletteRules, WinningsAddUpOverTheWinningAreasOnly) {
    // Only the gain on 0 counts, 10 x 35. The 10 lost on red is not taken off.
    EXPECT_EQ(winnings(stakesOn({{0, 10}, {red, 10}}), 0), 350);
    // 17 is black and lies on the split: 350 + 170 + 10.
    EXPECT_EQ(winnings(stakesOn({{17, 10}, {108, 10}, {black, 10}}), 17), 530);
    // The corner gives 100 x 8 and the column 100 x 2.
    EXPECT_EQ(winnings(stakesOn({{51, 100}, {secondColumn, 100}}), 5), 1000);
}

TEST(RouletteRules, ARoundCoversTwelvePlacesAndOneAreaOfEachOutsideGroup) {
    using enum Verdict;
    // `taken` lists the areas that already hold a stake, and `area` is the one asked for. The
    // verdicts differ by how the limit is met: with twelve places full a new number gives
    // LimitReached, while a corner that would lead from ten to thirteen gives TooWide. Corner 54
    // is 8, 9, 11, 12 and adds two numbers to ten, corner 55 is 10, 11, 13, 14 and adds three. Red
    // counts as a place for numbers that come later, yet is itself accepted after twelve numbers,
    // which makes thirteen.
    const struct {
        const char* what;
        std::vector<int> taken;
        int area;
        Verdict verdict;
    } cases[] = {
        {"the twelfth number", numbersUpTo(11), 30, Accepted},
        {"a thirteenth number", numbersUpTo(12), 30, LimitReached},
        {"one of the twelve again", numbersUpTo(12), 5, Accepted},
        {"a corner inside the twelve", numbersUpTo(12), 49, Accepted},
        {"a corner that adds two to ten", numbersUpTo(10), 54, Accepted},
        {"a corner that adds three to ten", numbersUpTo(10), 55, TooWide},
        {"a number after two six lines", {128, 130}, 13, LimitReached},
        {"black after red", {red}, black, LimitReached},
        {"low after red", {red}, low, LimitReached},
        {"red again", {red}, red, Accepted},
        {"a column after red", {red}, firstColumn, Accepted},
        {"a second column", {firstColumn}, secondColumn, LimitReached},
        {"red takes a place", numbersUpTo(11, {red}), 30, LimitReached},
        {"red after twelve numbers", numbersUpTo(12), red, Accepted},
        {"a number once past twelve places", numbersUpTo(12, {red}), 5, TooWide},
        {"a covered corner once past twelve places", numbersUpTo(12, {red}), 49, Accepted},
        {"a zero group", {}, 151, NotPlayable},
        {"below the board", {}, -1, NotPlayable},
        {"beyond the board", {}, areaCount, NotPlayable},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CanBet(each.taken, each.area), each.verdict) << each.what;
}
