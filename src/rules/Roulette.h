#pragma once

#include "rules/LiveBets.h"

/// The single-zero board: its bet areas, the numbers they cover and what they pay. The app and the server
/// both settle by these functions.
namespace rules::roulette {

constexpr int numberCount = 37;
constexpr int areaCount = 157;
/// The areas from here on join the zero with its neighbours. They take no bets.
constexpr int playableAreaCount = 151;

enum class AreaKind { Straight, Street, Corner, Split, SixLine, Dozen, EvenMoney, Column, ZeroGroup };

constexpr bool isNumber(int number) {
    return number >= 0 && number < numberCount;
}
constexpr bool isPlayable(int area) {
    return area >= 0 && area < playableAreaCount;
}
bool isRed(int number);

// These take any area of the board.
AreaKind kindOf(int area);
/// In ascending order.
const std::vector<int>& numbersOf(int area);
bool covers(int area, int number);
/// What one coin on the area brings back when it wins, itself included.
int grossMultiplier(int area);

/// By area. Those that take no bets return nothing.
Returns returnsOf(int number);
/// The gain on the winning areas alone: their stakes are not added, and lost stakes are not taken off.
int winnings(const Stakes& stakes, int number);

} // namespace rules::roulette
