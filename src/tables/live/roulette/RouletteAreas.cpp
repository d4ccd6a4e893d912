/*
 * Turns the bet areas of the roulette rules into texts and property maps for the board. Both
 * public functions take names from nameOf, so an area reads the same everywhere.
 */
#include "tables/live/roulette/RouletteAreas.h"

#include "rules/Roulette.h"

using namespace rules::roulette;

namespace {

QString kindName(int area) {
    // The order must match the kinds that kindOf returns, as their values are the indexes.
    constexpr const char* names[] = {"Number", "Street",     "Corner", "Split",     "Six line",
                                     "Dozen",  "Even money", "Column", "Zero group"};
    return names[static_cast<int>(kindOf(area))];
}

QString nameOf(int area) {
    constexpr int firstOutsideArea = 139;
    constexpr const char* outsideNames[] = {"1st 12",  "2nd 12",     "3rd 12",     "1 – 18",
                                            "Even",    "Red",        "Black",      "Odd",
                                            "19 – 36", "1st column", "2nd column", "3rd column"};
    // The twelve outside areas run from 139 to 150, so area 144 is "Red". Other areas are named by
    // their kind and numbers.
    if (area >= firstOutsideArea && isPlayable(area))
        return outsideNames[area - firstOutsideArea];
    QStringList numbers;
    for (int number : numbersOf(area))
        numbers << QString::number(number);
    return kindName(area) + ' ' + numbers.join('/');
}

} // namespace

QString rouletteAreaName(int area) {
    return nameOf(area);
}

QVariantList describeRouletteAreas() {
    QVariantList areas;
    // Unplayable areas stay in the list, so that an entry's index is its area number. The odds
    // leave out the returned stake: a gross multiplier of 36 gives 35.
    for (int area = 0; area < areaCount; ++area)
        areas << QVariantMap{{"numbers", QVariantList(numbersOf(area).begin(), numbersOf(area).end())},
                             {"kind", kindName(area)},
                             {"name", nameOf(area)},
                             {"odds", grossMultiplier(area) - 1},
                             {"playable", isPlayable(area)}};
    return areas;
}
