#pragma once

#include "lobby/matchmaking/Matchmaker.h"
#include "tables/teenpatti/TPManager.h"
#include "tests/support/World.h"

/// Players at one online Teen Patti table, with a boot of 100 and a pot limit of 1000.
struct Room {
    using GameState = TPManager::GameState;
    static constexpr int startingCoins = 10000;

    explicit Room(std::uint64_t seed = 1) : world(seed) { world.frameSeconds = 0.05; }

    static TPManager& table(Player& player) { return player.panel<TPManager>("TeenPattiPanel"); }
    TPManager& table(int index) { return table(*players[index]); }
    /// By the code that the player had when first asked, since a scene that is being reloaded has none.
    int coins(int index) {
        QString& code = codes[players[index]];
        if (code.isEmpty())
            code = players[index]->code();
        return world.coinsOf(code);
    }
    int actor(int index) { return players[index]->scene().rooms.localActor(); }
    /// The coins of all the players together.
    int total() {
        int sum = 0;
        for (int index = 0; index < std::ssize(players); ++index)
            sum += coins(index);
        return sum;
    }

    static void join(Player& player) {
        player.scene().tiers.SetTP("10,100,1000");
        player.scene().matchmaker.setSelectedGame(Games::Teen_Patti);
        player.scene().matchmaker.QuickMatch();
    }

    void add() {
        players.push_back(&world.addPlayer({.window = false}));
        join(*players.back());
        world.run(0.5);
    }

    /// Seats that many players and runs to the first turn of a round that they all play, which is player 0's.
    /// Each then owns the starting coins less the boot.
    void start(int count) {
        for (int index = 0; index < count; ++index)
            add();
        if (count > 2) {
            awaitTurn(0).Pack();
            world.runUntil([this] { return table(0).state() == GameState::CoinCollecting; });
            for (Player* player : players)
                world.setCoins(player->code(), startingCoins);
        }
        awaitTurn(0);
        world.run(0.3);
    }

    TPManager& awaitTurn(int index) {
        EXPECT_TRUE(world.runUntil([&] { return table(index).canAct(); })) << "no turn for player " << index;
        return table(index);
    }

    void awaitPayOut(int index = 0) {
        EXPECT_TRUE(world.runUntil([&] { return table(index).state() == GameState::GameRestart; }));
        world.run(1);
    }

    World world;
    std::vector<Player*> players;
    std::map<Player*, QString> codes;
};
