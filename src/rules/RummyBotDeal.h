#pragma once

#include "rules/RummyMelds.h"
#include "rules/RummyRound.h"

#include <numeric>

namespace rules {

/// The start of a round at the bot table, where a player's number is its seat and seat 0 is the user's.
struct RummyBotDeal {
    RummyBotDeal(Random& random, int seatCount) : round(shuffledRummyDeck(random), firstSeats(seatCount)) {
        for (int seat = 1; seat < seatCount; ++seat)
            botHands.push_back({seat, arrangeHand(round.hand(seat))});
    }

    RummyRound round;
    /// What each bot will be judged on: the cards that it was dealt.
    std::vector<ShownHand> botHands;

private:
    static std::vector<int> firstSeats(int count) {
        std::vector<int> seats(count);
        std::iota(seats.begin(), seats.end(), 0);
        return seats;
    }
};

} // namespace rules
