/*
 * Draws both cards from one shuffled deck, so they are never the same card, and leaves settling
 * and history to `LiveRound`.
 */
#include "server/live/DragonTigerRound.h"

#include "rules/CardNumbers.h"
#include "rules/DragonTiger.h"
#include "rules/Games.h"

namespace server {

using namespace rules::dragontiger;

DragonTigerRound::DragonTigerRound(Backend& backend)
    : LiveRound(backend, {.game = Games::Dragon_Vs_Tiger, .showCounts = 8}) {}

LiveRound::Outcome DragonTigerRound::draw() {
    std::array<int, rules::cardNumberCount> deck;
    std::iota(deck.begin(), deck.end(), 0);
    backend_.random.shuffle(deck);
    // The tiger's card comes first, here and in the event's `cardNumber` list.
    const int tigerCard = deck[0];
    const int dragonCard = deck[1];
    const Side side = winner(tigerCard, dragonCard);
    // The history takes the tiger's card for any side but `Dragon`.
    return {.result = {{"index", side}, {"cardNumber", {tigerCard, dragonCard}}},
            .returns = rules::onlyWinner(odds, side),
            .winner = side,
            .cardNumber = side == Dragon ? dragonCard : tigerCard};
}

} // namespace server
