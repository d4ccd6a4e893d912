/*
 * Rolls two dice and uses the result twice: the side settles the bets, the total goes to the
 * history.
 */
#include "server/live/SevenUpDownRound.h"

#include "rules/Games.h"
#include "rules/SevenUpDown.h"

namespace server {

using namespace rules::sevenupdown;

SevenUpDownRound::SevenUpDownRound(Backend& backend)
    : LiveRound(backend, {.game = Games::Seven_Up_Down, .showCounts = 13}) {}

LiveRound::Outcome SevenUpDownRound::draw() {
    const Roll dice = roll(backend_.random);
    const Side side = winner(dice.total());
    // A roll of 3 and 4 sends its side as `index` but stores 7 as `winner`.
    return {.result = {{"index", side}, {"diceNumbers", {dice.first, dice.second}}},
            .returns = rules::onlyWinner(odds, side),
            .winner = dice.total()};
}

} // namespace server
