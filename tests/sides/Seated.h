#pragma once

#include "lobby/matchmaking/Matchmaker.h"
#include "lobby/shell/UIManager.h"
#include "tables/live/dragontiger/DragonTigerTables.h"
#include "tables/live/sevenupdown/SevenUpDownTables.h"
#include "tests/support/Player.h"
#include "tests/support/World.h"

#include <gtest/gtest.h>

/// What the tests need to know of one of the two games.
struct SidesGame {
    Games game;
    QString panel;
    QString tile;
    QString prefix;
    QString timerEvent;
    /// The bet areas' names, by side.
    QStringList areas;
    std::array<int, 3> odds;
};

inline void PrintTo(const SidesGame& game, std::ostream* stream) {
    *stream << game.tile.toStdString();
}

inline const SidesGame dragonTiger = {Games::Dragon_Vs_Tiger,
                                      "TigerVsDragonPanel",
                                      "dragontiger",
                                      "td",
                                      "TDtimer",
                                      {"betTiger", "betTie", "betDragon"},
                                      {2, 8, 2}};
inline const SidesGame sevenUpDown = {
    Games::Seven_Up_Down,         "SevenUpDownpanel", "sevenupdown", "ud", "Udtimer",
    {"betUp", "bet7", "betDown"}, {2, 7, 2}};

/// A player at table number 2 of a server that never counts, so that the test sends every event.
template <class Controller, const SidesGame& game>
class Seated : public testing::Test {
protected:
    Seated() {
        QObject::connect(&table, &LiveTable::seatServed, [this](int seat, int net) { pops[seat] = net; });
    }

    Controller& join(Player& who) {
        Matchmaker& matchmaker = who.scene().matchmaker;
        matchmaker.setSelectedGame(game.game);
        matchmaker.SetGameNumber(2);
        matchmaker.QuickMatch();
        EXPECT_TRUE(world.runUntil([&] { return who.isShown(game.panel); }));
        world.run(0.7);
        return who.panel<Controller>(game.panel);
    }
    /// Another phone at the same table, outside any room.
    Controller& watch() {
        Player& watcher = world.addPlayer({.window = false});
        watcher.scene().matchmaker.setOnline(false);
        watcher.scene().matchmaker.SetGameNumber(2);
        watcher.scene().ui.PushPanel(&watcher.panel(game.panel));
        world.run(0.7);
        return watcher.panel<Controller>(game.panel);
    }
    void send(const QString& event, const Json& argument) {
        world.backend().sockets.broadcast(event, argument);
        world.run(0.1);
    }
    void count(int count) { send(game.timerEvent, count); }
    void openBetting() {
        count(16);
        count(15);
    }
    void close(const Json& result) {
        count(0);
        send(game.prefix + "2result", result);
    }
    /// Lets time pass while the server keeps counting above the lead-in.
    void wait(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            count(30);
            world.run(0.9);
        }
    }
    void bet(int chip, int side) {
        table.SetCoin(static_cast<int>(table.chips().indexOf(chip)) + 1);
        table.placeBet(side);
    }
    int balanceReads() { return std::ssize(player.network.requestsTo("getuserscoin.php")); }

    World world{1, {.tickMs = 1'000'000'000}};
    Player& player = world.addPlayer({.window = false});
    Controller& table = join(player);
    /// What each seat last popped.
    std::map<int, int> pops;
};
