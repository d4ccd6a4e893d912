/*
 * Redraws every history board from the winner and card lists whenever SetDetailedBoard is called,
 * then emits one signal for all of them. The road is built from the full winner list, while the
 * bar counts the sides in `last20`, so it must be drawn after that list is filled. The constructor
 * calls it with empty lists to give the boards their full size.
 */
#include "tables/live/dragontiger/DragonTigerHistory.h"

#include "rules/CardNumbers.h"
#include "rules/DragonTiger.h"

using namespace rules::dragontiger;

namespace {

constexpr int frontSlots = 6;
constexpr int recentRounds = 20;
/// Stands for any winner that is none of the three sides.
constexpr int unknownSide = 3;

// Relies on Tiger and Dragon being the ends of the range of sides. An odd winner still fills its
// slot, unlike `blank`.
int mark(int winner) {
    return winner >= Tiger && winner <= Dragon ? winner : unknownSide;
}

} // namespace

void DragonTigerHistory::SetDetailedBoard(const QList<int>& resarr, const QList<int>& rescardsarr) {
    frontRow.fill(blank, frontSlots);
    last20.fill(blank, recentRounds);
    cardNames.fill({}, recentRounds);
    for (int round = 0; round < std::ssize(resarr) && round < recentRounds; ++round) {
        // Round 0, the newest, goes to slot 19 of `last20` but to slot 0 of `frontRow`. A round
        // without a card keeps an empty name.
        const int slot = recentRounds - 1 - round;
        last20[slot] = mark(resarr[round]);
        if (round < frontSlots)
            frontRow[round] = last20[slot];
        if (round < std::ssize(rescardsarr))
            cardNames[slot] = QString::fromStdString(rules::GetCardName(rescardsarr[round]));
    }
    drawRoad(resarr);
    drawBar();
    emit changed();
}

void DragonTigerHistory::drawRoad(const QList<int>& resarr) {
    road.fill(blank, roadRows * roadColumns);
    int cell = roadColumns;
    for (const std::vector<int>& streak :
         rules::dragontiger::road({resarr.constData(), resarr.constData() + resarr.size()})) {
        // The first streak takes the rightmost column and later ones move left. There is no bounds
        // check here, so road() must return at most roadColumns streaks of at most roadRows
        // entries.
        --cell;
        for (int row = 0; row < std::ssize(streak); ++row)
            road[row * roadColumns + cell] = mark(streak[row]);
    }
}

void DragonTigerHistory::drawBar() {
    const int tigerWins = static_cast<int>(last20.count(Tiger));
    // Ties and unknown sides don't count. With no decided round the percentages are 0 and 100.
    const int decided = tigerWins + static_cast<int>(last20.count(Dragon));
    tigerShare = decided > 0 ? static_cast<float>(tigerWins) / static_cast<float>(decided) : 0;
    // In whole numbers, so that 12 wins against 8 read 60 and 40 whatever a float makes of 0.6.
    tigerPercent = decided > 0 ? 100 * tigerWins / decided : 0;
    dragonPercent = decided > 0 ? 100 * (decided - tigerWins) / decided : 100;
}
