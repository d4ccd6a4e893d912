#pragma once

#include "Cards.h"
#include "tables/rummy/RummyTables.h"
#include "tests/support/World.h"

using Phase = RummyTable::Phase;

constexpr int startingCoins = 10000;
/// Of the lowest tier.
constexpr int entry = 50;

/// A player as the Rummy tests drive one: through the table's controller, and by pointer where it matters.
struct RummyPlayer {
    World& world;
    Player& phone;

    /// Whichever Rummy table is open; the online one when neither is.
    RummyTable& table() const;
    bool isSeated() const { return table().isShown(); }
    int actor() const { return phone.scene().rooms.localActor(); }
    int coins() const { return world.coinsOf(phone.code()); }
    bool reaches(Phase phase, double limitSeconds = 60) const;

    /// Picks the lowest tier, as its button does.
    void join() const;
    void joinBots() const;
    /// Groups the cards as well as a bot would, with a pair added if that makes fewer than two groups.
    void arrange() const;
    void drawAndDiscard() const;
    /// A room message of the test's own making, which the sender's table does not see.
    void forge(const QString& name, const char* arguments) const;
    /// A point of the strip of a hand card that the next card leaves uncovered.
    QPointF gripOf(int place) const;
};
