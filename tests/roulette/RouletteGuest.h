/*
 * Takes a new player from the lobby to the roulette table and gives tests the steps they share
 * there. The waits move the world on until the table shows the wanted state, so they depend on the
 * table's count and not on fixed times.
 */
#pragma once

#include "lobby/matchmaking/Matchmaker.h"
#include "tables/live/roulette/SpawnCoins.h"
#include "tests/support/World.h"

#include <QQuickItem>

namespace area {
constexpr int split14and17 = 108, red = 144, black = 145, secondColumn = 149;
}

/// A player who has gone from the lobby to the Roulette table.
struct RouletteGuest {
    explicit RouletteGuest(World& world, PlayerOptions options = {})
        : world(world), player(world.addPlayer(options)) {
        if (options.window) {
            player.tap("rouletteTile");
        } else {
            player.scene().matchmaker.setSelectedGame(Games::Roullete);
            player.scene().matchmaker.QuickMatch();
        }
        // The table can be shown before its balance has arrived, so both are awaited.
        EXPECT_TRUE(world.runUntil([this] { return table().isShown() && balance() > 0; }));
    }

    SpawnCoins& table() { return player.panel<SpawnCoins>("RoulettePanel"); }
    int balance() { return table().seats()->balance(); }
    int ledger() { return world.coinsOf(player.code()); }

    void untilCount(int count) {
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(world.runUntil([&] { return table().count() == count; }));
    }
    void untilNextBetting() {
        // Passing through the lead-in first makes sure that a fresh round is met. If the count
        // stood at bettingCount already, the second wait alone would return at once.
        untilCount(rules::leadInCount - 3);
        untilCount(rules::bettingCount);
    }
    /// Gives the number once the ball has landed on it.
    int untilResult() {
        const auto number = [this] { return table().property("winningNumber").toInt(); };
        EXPECT_TRUE(world.runUntil([&] { return number() >= 0; }));
        return number();
    }
    void tapArea(int area) { player.tap(QString("area%1").arg(area), 0); }

    World& world;
    Player& player;
};
