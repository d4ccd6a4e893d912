/*
 * Turns clock ticks into a countdown that drives every stage of a round. The constructor registers
 * the socket handlers and starts `run`, which calls `step` once a tick. Count 0 opens betting and
 * `takeBet` fills each table's bets; two counts later `finishRound` draws, settles and stores,
 * table by table. The bets stay in memory until the count falls to the lead-in, where they are
 * cleared and the histories go out. Coins move only in `settle`: taking a bet reserves nothing.
 */
#include "server/live/LiveRound.h"

#include "platform/Log.h"
#include "rules/Invariant.h"

namespace server {
namespace {

constexpr int countsBeforeDraw = 2;
// `step` lowers the count before sending it, so the first one sent is `leadInCount` + 3.
constexpr int firstCount = rules::leadInCount + 4;
constexpr int historyLength = 100;

} // namespace

LiveRound::LiveRound(Backend& backend, Game game)
    : backend_(backend), game_(std::move(game)), row_(rules::rowOf(game_.game)),
      title_(QString::fromUtf8(row_.title)), prefix_(QString::fromUtf8(row_.eventPrefix)),
      tables_(row_.tableCount), count_(firstCount) {
    // All live games share this one; `name` tells their tables apart, and `card` is null for a
    // game without cards.
    backend.db.run(R"(CREATE TABLE IF NOT EXISTS live_results (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL,
        winner INTEGER NOT NULL,
        card INTEGER))");

    int number = 0;
    // The handlers keep references to the elements and to this object, so `tables_` must not grow
    // or shrink after this and the round must stay at its address.
    for (Table& table : tables_) {
        table.name = prefix_ + (row_.tableCount > 1 ? QString::number(++number) : QString());
        backend.sockets.on(table.name + "userbet",
                           [this, &table](auto, const Json& arguments) { takeBet(table, at(arguments, 0)); });
        backend.sockets.on(table.name + "results", [this, &table](auto peer, const Json&) {
            backend_.sockets.send(peer, table.name + "results", history(table));
        });
    }
    // `run` waits before its first step. That matters because `step` calls virtual functions, and
    // the subclass is not constructed yet.
    scope_.start(run());
}

Task LiveRound::run() {
    const double tickSeconds = backend_.options.tickMs / 1000.0;
    FrameClock& clock = backend_.clock;
    // With a tick of 1 second and a count due at 10, waking at 10.2 sets the next for 11, but
    // waking at 13 sets it for 13.5.
    for (double dueSeconds = clock.nowSeconds();;) {
        // Counts keep to their beat, but a stall is not caught up: that would cut the time for bets short.
        dueSeconds = std::max(dueSeconds + tickSeconds, clock.nowSeconds() + tickSeconds / 2);
        co_await clock.seconds(dueSeconds - clock.nowSeconds());
        // A database error ends only the step it struck; the countdown goes on with the next tick.
        try {
            step();
        } catch (const DatabaseError& error) {
            logError(title_ + " round failed: " + error.what());
        }
    }
}

void LiveRound::step() {
    // With `showCounts` at 12, `leadInCount` + 14 follows 0, and the draw falls on `leadInCount` +
    // 13.
    count_ = count_ == 0 ? rules::leadInCount + game_.showCounts + countsBeforeDraw : count_ - 1;
    if (count_ == 0) {
        for (const Table& table : tables_)
            CARDROOM_ASSERT(table.bets.empty(), "a round opens with no bets, so that none is settled twice");
        countsUntilDraw_ = countsBeforeDraw;
    } else if (countsUntilDraw_ > 0 && --countsUntilDraw_ == 0) {
        // The tables share one count, so the one that needs longest to show its result decides. If
        // that is 5 rather than 12, the count jumps from `leadInCount` + 13 to `leadInCount` + 6.
        int showCounts = 0;
        for (Table& table : tables_)
            showCounts = std::max(showCounts, finishRound(table));
        count_ = rules::leadInCount + 1 + showCounts;
    }
    backend_.sockets.broadcast(QString::fromUtf8(row_.timerEvent), count_);
    onCount(count_);

    // Only now, so that the boards do not give away a result that is still being shown.
    if (count_ == rules::leadInCount) {
        // Cleared before the pots are summed, so that the pots sent here are all 0.
        for (Table& table : tables_)
            table.bets.clear();
        sendPots();
        for (const Table& table : tables_)
            backend_.sockets.broadcast(table.name + "results", history(table));
    }
}

// Takes a record that arrives as JSON text inside a string. A refusal is only logged; the player
// gets no answer. The checks here change no balance, so `settle` has to test again whether the
// account can pay.
void LiveRound::takeBet(Table& table, const Json& argument) {
    const Json record = parseJson(decode<QString>(argument).value_or("").toUtf8());
    const auto refuse = [&](const QString& why) {
        logWarning("Refused a bet at " + table.name + ": " + why);
    };
    const auto stakes = stakesOf(record);
    if (!stakes)
        return refuse("its stakes are not valid.");
    if (countsUntilDraw_ == 0)
        return refuse("no round is taking bets.");
    const auto account = backend_.accounts.byCode(textAt(record, "id"));
    if (!account || account->blocked || account->coins < rules::totalOf(*stakes))
        return refuse("no account covers it.");
    CARDROOM_ASSERT(rules::totalOf(*stakes) >= 1 && rules::totalOf(*stakes) <= largestStake,
                    "an accepted bet record stakes from 1 coin to the largest stake");
    // `emplace` leaves an existing entry alone, so an account's first bet at a table stands and a
    // second is refused.
    if (!table.bets.emplace(account->code, *stakes).second)
        return refuse("the account has already bet.");
    sendPots();
}

// Accepts a record only if every stake is in range and `betindex` repeats their sum. With two
// playable positions of three, [100, 50, 0] with a `betindex` of 150 passes; [100, 50, 10] does
// not.
std::optional<rules::Stakes> LiveRound::stakesOf(const Json& record) const {
    const auto stakes = decode<rules::Stakes>(at(record, "bets"));
    if (!stakes || std::ssize(*stakes) != game_.positions)
        return std::nullopt;
    for (int position = 0; position < game_.positions; ++position) {
        const int stake = (*stakes)[position];
        if (stake < 0 || stake > (position < game_.playablePositions ? largestStake : 0))
            return std::nullopt;
    }
    // Summed only after each stake has been bounded, which keeps the sum of client numbers from
    // overflowing.
    const int total = rules::totalOf(*stakes);
    if (total < 1 || total > largestStake || decode<int>(at(record, "betindex")) != total)
        return std::nullopt;
    return stakes;
}

// Adds up the bets of all tables. Stakes of [100, 50, 0] and [0, 25, 0] give [100, 75, 0] with
// three pots, and [175] with one.
void LiveRound::sendPots() {
    std::vector<qint64> pots(game_.pots);
    qint64 staked = 0;
    for (const Table& table : tables_) {
        for (const auto& [code, stakes] : table.bets) {
            for (int position = 0; position < game_.playablePositions; ++position)
                pots.at(game_.pots == 1 ? 0 : position) += stakes[position];
            staked += rules::totalOf(stakes);
        }
    }
    CARDROOM_ASSERT(std::accumulate(pots.begin(), pots.end(), qint64{0}) == staked,
                    "the pots hold every coin that the round's bets stake, and no other");
    const QString event = prefix_ + "pot";
    backend_.sockets.broadcast(event, {{event.toStdString(), pots}});
}

int LiveRound::finishRound(Table& table) {
    const Outcome outcome = draw();
    CARDROOM_ASSERT(std::ssize(outcome.returns) == game_.positions,
                    "a result says what each bet position returns");
    // One transaction spans the table's settlements and its history row, and the result is
    // broadcast only after the commit, so players are not shown a result that failed to be stored.
    Transaction transaction(backend_.db);
    for (const auto& [code, stakes] : table.bets)
        settle(code, stakes, outcome.returns);
    remember(table, outcome);
    transaction.commit();
    backend_.sockets.broadcast(table.name + "result", outcome.result);
    return outcome.showCounts.value_or(game_.showCounts);
}

// Books the stake and the return as two ledger changes. A stake of 150 that returns 300 gives
// -150, then +300 with winnings of 150; one that returns 100 has winnings of 0.
void LiveRound::settle(const QString& code, const rules::Stakes& stakes, const rules::Returns& returns) {
    const int stake = rules::totalOf(stakes);
    const int gross = rules::grossReturn(stakes, returns);
    const Ledger::Change bet{.reason = title_ + " bet", .coins = -stake};
    const Ledger::Change win{
        .reason = title_ + " win", .coins = gross, .winnings = std::max(gross - stake, 0)};

    // The coins may have been spent since the bet was taken; then it is void, won or lost.
    Transaction transaction(backend_.db);
    // The stake goes first, so an account cannot pay for its bet with the win. A return of 0 makes
    // no second entry.
    if (backend_.ledger.apply(code, bet) && (gross == 0 || backend_.ledger.apply(code, win)))
        transaction.commit();
    else
        logWarning("The " + title_ + " bet of " + code + " could not be settled and is void.");
}

void LiveRound::remember(const Table& table, const Outcome& outcome) {
    backend_.db.run("INSERT INTO live_results (name, winner, card) VALUES (?, ?, ?)",
                    {table.name, outcome.winner, outcome.cardNumber ? *outcome.cardNumber : QVariant()});
    // Keeps the newest 100 rows of this table. SQLite takes an OFFSET only after a LIMIT, and -1
    // means no limit.
    backend_.db.run(R"(DELETE FROM live_results WHERE id IN
        (SELECT id FROM live_results WHERE name = ? ORDER BY id DESC LIMIT -1 OFFSET ?))",
                    {table.name, historyLength});
}

Json LiveRound::history(const Table& table) {
    // Newest first. Null cards are skipped, so a game without cards gets an empty `cardNumbers`.
    std::vector<int> winners, cardNumbers;
    for (const Row& row : backend_.db.rows(
             "SELECT winner, card FROM live_results WHERE name = ? ORDER BY id DESC", {table.name})) {
        winners.push_back(row["winner"].toInt());
        if (!row["card"].isNull())
            cardNumbers.push_back(row["card"].toInt());
    }
    return {{"winners", winners}, {"cardNumbers", cardNumbers}};
}

} // namespace server
