/*
 * Seats players at live tables for the tests. sitDown goes through the matchmaker and returns the
 * panel's controller. ScriptedTable uses it for a player and for guests, then feeds the table
 * events through the backend's sockets and gathers what the table reports in messages and pops. A
 * round is openBetting, bets, then finishRound.
 */
#pragma once

#include "lobby/matchmaking/Matchmaker.h"
#include "tables/live/andarbahar/MultiABController.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Player.h"
#include "tests/support/World.h"

#include <gtest/gtest.h>

/// Takes the player to a live table as the lobby's tile would.
template <class Controller = LiveTable>
Controller& sitDown(World& world, Player& player, Games game, const QString& panel, int number = 1) {
    // The game and the table number have to be set first, because QuickMatch takes no arguments.
    player.scene().matchmaker.setSelectedGame(game);
    player.scene().matchmaker.SetGameNumber(number);
    player.scene().matchmaker.QuickMatch();
    EXPECT_TRUE(world.runUntil([&] { return player.isShown(panel); }));
    world.run(0.7);
    return player.panel<Controller>(panel);
}

/// A player at the Andar Bahar table of a server that never counts, so that the test sends every event.
class ScriptedTable : public testing::Test {
protected:
    explicit ScriptedTable(bool window = false) : player(world.addPlayer({.window = window})) {
        // The player is seated before this body runs, so messages from the joining itself are not
        // gathered.
        QObject::connect(&table, &LiveTable::message, [this](const QString& text) { messages << text; });
        QObject::connect(&table, &LiveTable::seatServed, [this](int seat, int net) { pops[seat] = net; });
    }

    MultiABController& join(Player& who) {
        return sitDown<MultiABController>(world, who, Games::Andar_Bahar, "AndarBaharPanel");
    }
    void send(const QString& event, const Json& argument) {
        world.backend().sockets.broadcast(event, argument);
        // Gives the client time to receive the event before the test looks at the table.
        world.run(0.1);
    }
    void count(int count) { send("ABtimer", count); }
    /// The joker is a six.
    void openBetting() {
        count(16);
        send("abmiddlecard", {{"abmiddlecard", 5}});
        count(15);
    }
    void finishRound(const Json& cards) {
        count(0);
        send("abresult", {{"cards", cards}});
        world.run(5);
    }
    void bet(int chip, int position) {
        // A value that is not among the chips has index -1 and so selects 0, the blank chip.
        table.SetCoin(static_cast<int>(table.chips().indexOf(chip)) + 1);
        table.placeBet(position);
    }
    void setCoins(int coins) {
        world.setCoins(player.code(), coins);
        // Changing the coins in the backend does not by itself tell the table, so it is made to
        // read them again.
        table.seats()->ReciveUpdatedMoneyInfo();
        world.run(0.1);
    }
    int balance() { return table.seats()->balance(); }
    QByteArrayList records() { return player.network.sentMessages("abuserbet"); }

    // A tick of a billion milliseconds is over eleven days, longer than these tests run.
    World world{1, {.tickMs = 1'000'000'000}};
    Player& player;
    MultiABController& table = join(player);
    QStringList messages;
    // The latest net of each seat; it is kept from round to round unless a test clears it.
    std::map<int, int> pops;
};
