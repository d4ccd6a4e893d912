/*
 * Two endless sequences share one scope: one throws for a random bot seat and adds the chip to
 * that seat's stakes, the other throws for the crowd and notes nothing. Both report through
 * `threw`.
 */
#include "tables/live/InventedBettors.h"

InventedBettors::InventedBettors(Services& services, const SeatManager& seats, Habits habits,
                                 QList<int> chips)
    : services_(services), seats_(seats), habits_(std::move(habits)), chips_(std::move(chips)) {}

void InventedBettors::restart() {
    scope_.restart(BotPlayers());
    scope_.start(BotRandomBet());
}

Task InventedBettors::BotPlayers() {
    rules::Random& random = services_.random;
    for (;;) {
        co_await services_.clock.seconds(
            random.real(habits_.minPlayerBotInterval, habits_.maxPlayerBotInterval));
        std::vector<int> bots = seats_.bots();
        // Outside a room the seats are free, but nobody sits in them.
        std::erase_if(bots, [this](int seat) { return !seats_.player(seat).bot; });
        // The next pass starts with a new pause, so a table without bots does not spin.
        if (bots.empty())
            continue;
        const int seat = random.pick(bots);
        const int value = random.pick(chips_);
        const int position = random.pick(habits_.positions);
        rules::Stakes& stakes = stakes_[seat];
        // Only ever grows: a first chip on position 2 makes three entries, and a later one on
        // position 0 keeps them.
        stakes.resize(std::max<std::size_t>(stakes.size(), position + 1));
        stakes[position] += value;
        // Must follow the noting above: the live table's handler reads this seat's stakes with
        // `at`, which throws on a missing seat.
        emit threw(seat, position, value);
    }
}

Task InventedBettors::BotRandomBet() {
    rules::Random& random = services_.random;
    for (;;) {
        co_await services_.clock.seconds(random.real(habits_.minBotInterval, habits_.maxBotInterval));
        const int value = random.pick(chips_);
        emit threw(crowd, random.pick(habits_.positions), value);
    }
}
