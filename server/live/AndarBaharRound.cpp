/*
 * Keeps one joker for each round and renews it from the count hook, so the card shown to players
 * before the draw is the one that the deal is run against.
 */
#include "server/live/AndarBaharRound.h"

#include "rules/AndarBahar.h"

namespace server {

using namespace rules::andarbahar;

// The longest deal sets the default show time, and `draw` replaces it with the time for the real
// length. A record still has the default three positions, so its third stake must be 0.
AndarBaharRound::AndarBaharRound(Backend& backend)
    : LiveRound(backend, {.game = Games::Andar_Bahar,
                          .playablePositions = 2,
                          .pots = 2,
                          .showCounts = countsToShow(longestDeal)}),
      joker_(backend.random.range(0, rules::cardNumberCount)) {
    backend.rest.get("AB_Joker", [this](const Request&) { return jsonReply({{"value", joker_}}); });
}

void AndarBaharRound::onCount(int count) {
    // The last count at which a table that has just opened does not ask for the joker itself.
    if (count != rules::bettingCount + 1)
        return;
    joker_ = backend_.random.range(0, rules::cardNumberCount);
    backend_.sockets.broadcast("abmiddlecard", {{"abmiddlecard", joker_}});
}

LiveRound::Outcome AndarBaharRound::draw() {
    // The deal must hold at least one card, since the last one decides the side: of 5 cards, that
    // at index 4.
    const std::vector<int> cards = deal(joker_, backend_.random);
    const int length = static_cast<int>(cards.size());
    const SideType winner = sideOfCard(length - 1);
    return {.result = {{"cards", cards}},
            .returns = returns(winner),
            .winner = winner,
            .cardNumber = cards.back(),
            .showCounts = countsToShow(length)};
}

} // namespace server
