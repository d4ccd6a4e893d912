#pragma once

#include "rules/Games.h"
#include "rules/LiveBets.h"
#include "server/Backend.h"

namespace server {

/// Runs the endless round of one live game: it counts, takes bet records from count 0 until the draw two
/// counts later, sends the real pots, settles, and keeps the history. A game is a subclass that draws a
/// result; the bets are private to this class, so no draw can depend on them. Numbered tables share the
/// count and the pots, and each has its own bets, result and history.
class LiveRound {
public:
    struct Game {
        /// Its row gives its title, such as "Andar Bahar", for the ledger, its event names and its tables.
        Games game;
        /// The length of a record's `bets`.
        int positions = 3;
        /// How many of them, from the first, may hold a stake.
        int playablePositions = 3;
        /// The length of the pot event's list: one entry for each position, or 1 for the sum of all.
        int pots = 3;
        /// The longest that a table takes from a result to the end of its reset.
        int showCounts = 12;
    };

    /// The cap is tested before a chip is added, so a stake can pass it by the largest chip.
    static constexpr int largestStake = 25'000 + 5'000;

    LiveRound(Backend& backend, Game game);
    virtual ~LiveRound() = default;

    /// The count last sent.
    int count() const { return count_; }

protected:
    struct Outcome {
        /// The argument of the result event.
        Json result;
        rules::Returns returns;
        /// The round's entry in the history's "winners", and in its "cardNumbers" if the game has them.
        int winner = 0;
        std::optional<int> cardNumber = {};
        /// Set when the game knows that this result is shown sooner than in `Game::showCounts`.
        std::optional<int> showCounts = {};
    };

    /// Draws one table's result from `backend_.random`.
    virtual Outcome draw() = 0;
    /// Runs after each count has been sent.
    virtual void onCount(int) {}

    Backend& backend_;

private:
    struct Table {
        /// The start of its own event names, such as "td2".
        QString name;
        /// This round's accepted stakes, by account code.
        std::map<QString, rules::Stakes> bets;
    };

    Task run();
    void step();
    void takeBet(Table& table, const Json& argument);
    std::optional<rules::Stakes> stakesOf(const Json& record) const;
    void sendPots();
    /// Gives the counts that the tables need to show the result.
    int finishRound(Table& table);
    void settle(const QString& code, const rules::Stakes& stakes, const rules::Returns& returns);
    void remember(const Table& table, const Outcome& outcome);
    Json history(const Table& table);

    const Game game_;
    const rules::GameRow& row_;
    /// What the ledger and the log call it.
    const QString title_;
    const QString prefix_;
    std::vector<Table> tables_;
    int count_;
    /// Above 0 while bet records are accepted.
    int countsUntilDraw_ = 0;
    Scope scope_;
};

} // namespace server
