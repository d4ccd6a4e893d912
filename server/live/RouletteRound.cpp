/*
 * Sets up a single pot for the whole board and draws one number, which is at once the event's
 * result, the key to the returns and the history entry.
 */
#include "server/live/RouletteRound.h"

#include "rules/Roulette.h"

namespace server {

RouletteRound::RouletteRound(Backend& backend)
    : LiveRound(backend, {.game = Games::Roullete,
                          .positions = rules::roulette::areaCount,
                          .playablePositions = rules::roulette::playableAreaCount,
                          .pots = 1,
                          .showCounts = 10}) {}

// `returnsOf` must give one entry for each area, or the assertion in `finishRound` fails.
LiveRound::Outcome RouletteRound::draw() {
    const int number = backend_.random.range(0, rules::roulette::numberCount);
    return {.result = {{"result", number}}, .returns = rules::roulette::returnsOf(number), .winner = number};
}

} // namespace server
