#pragma once

#include "tests/support/World.h"

/// How often things go wrong on a player's connection, as chances for each answer or message.
struct Faults {
    double delayed = 0;
    /// Of an HTTP answer: lost after the server acted on the request, or garbled on the way back.
    double dropped = 0;
    double damaged = 0;
    /// Of a WebSocket message on a connection that stays up. Over TCP this never happens, since a lost or
    /// garbled frame takes its connection down with it; it only shows that the readers survive anything.
    double messageDropped = 0;
    double messageDamaged = 0;
    /// Whether the server is stopped and started again now and then.
    bool serverStops = false;
    /// Whether two or more players at one table now and then leave it within a few frames, or one of them
    /// loses its connection as the others leave, at times where only its own end notices.
    bool leavesTogether = false;
    /// Whether one player's link is slow both ways, with up to 3 s on every message and every leg of a
    /// request: its stakes reach the room late in its turn.
    bool slowMember = false;
    /// Whether the room service now and then restarts while one player's connection is down, which then
    /// comes back. Now and then another player of its table leaves for good first, and the one that goes away
    /// goes to the background first, which hands the master's role on.
    bool restartsWhileAway = false;
    /// Whether now and then the app of a player at a table is killed, as others there may leave, and is
    /// launched again seconds later.
    bool killsAtTables = false;
    /// Whether one player's link holds about half of its messages and requests back by 2 to 3 s and passes
    /// the rest at once, so that the word of a pay-out can overtake the word of its stake.
    bool fitfulMember = false;

    bool messagesWhole() const { return messageDropped == 0 && messageDamaged == 0; }
};

/// Plays one phone at random: taps, drags and types on whatever is on top, pays or cancels the pages that
/// open, and now and then pauses, loses the signal or kills the app.
class Monkey {
public:
    Monkey(World& world, Player& player) : world_(world), player_(player) {}

    void suffer(Faults faults);
    void act();
    /// Sits down at a game's first table, as a player who knows the way would.
    void visit(const QString& game);
    /// Closes and leaves whatever is open. False when the lobby cannot be reached that way.
    bool returnToLobby();
    /// Taps the way out of a table at once, if one is open. False when none is.
    bool leaveTable();
    /// Whether a table with a way out is open.
    bool atTable();

    Player& player() { return player_; }
    /// Set once the player has sat at a bot table, whose pots hold coins that no account paid.
    bool playedBots = false;

private:
    bool chance(double probability) { return world_.random.real(0, 1) < probability; }
    /// Sets playedBots when a bot table is open.
    void noteBots();
    /// The enabled tap areas and text fields of the topmost panel.
    std::vector<QQuickItem*> controls();
    void touchSomething();
    void useBrowser();

    World& world_;
    Player& player_;
};
