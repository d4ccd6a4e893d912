/*
 * Applies a change of coins, vault and winnings to one account and records it in the table
 * `ledger`. `apply` reads the current amounts, works out the new ones in 64 bits, and writes the
 * account and its history row in one transaction.
 */
#include "server/accounts/Ledger.h"

#include "rules/Invariant.h"

#include <algorithm>
#include <climits>

namespace server {

Ledger::Ledger(Database& db, std::function<QDateTime()> now) : db_(db), now_(std::move(now)) {
    db_.run(R"(CREATE TABLE IF NOT EXISTS ledger (
        id INTEGER PRIMARY KEY,
        code TEXT NOT NULL,
        reason TEXT NOT NULL,
        coins INTEGER NOT NULL,
        safecoins INTEGER NOT NULL,
        balance INTEGER NOT NULL,
        at TEXT NOT NULL))");
    // Finds one account's rows in the order of their ids without reading the whole table.
    db_.run("CREATE INDEX IF NOT EXISTS ledger_by_account ON ledger (code, id)");
}

std::optional<int> Ledger::apply(const QString& code, const Change& change) {
    // Bounding each amount first keeps the 64-bit sums below from overflowing.
    for (qint64 amount : {change.coins, change.winnings, change.safecoins})
        if (amount < -INT_MAX || amount > INT_MAX)
            return std::nullopt;

    // Opened before the read, so no other writer can change the amounts between it and the update.
    // The early returns below leave it uncommitted, and its destructor undoes it.
    Transaction transaction(db_);
    const auto row =
        db_.row("SELECT coins, safecoins, winnings FROM accounts WHERE code = ? AND NOT blocked", {code});
    if (!row)
        return std::nullopt;
    const qint64 coins = (*row)["coins"].toLongLong() + change.coins;
    const qint64 safecoins = (*row)["safecoins"].toLongLong() + change.safecoins;
    if (coins < 0 || safecoins < 0 || coins + safecoins > INT_MAX)
        return std::nullopt;
    // Spending can lower the winnings too: with 100 coins, an empty vault and 80 winnings, a
    // change of -50 coins alone leaves 50 coins and clamps the winnings to 50.
    const qint64 winnings =
        std::clamp((*row)["winnings"].toLongLong() + change.winnings, 0LL, coins + safecoins);
    CARDROOM_ASSERT(coins >= 0 && safecoins >= 0 && coins + safecoins <= INT_MAX,
                    "after a move, the coins and the vault are each at least 0, and together fit in 32 bits");
    CARDROOM_ASSERT(winnings >= 0 && winnings <= coins + safecoins,
                    "the withdrawable winnings are at least 0 and no more than the player owns");

    db_.run("UPDATE accounts SET coins = ?, safecoins = ?, winnings = ? WHERE code = ?",
            {coins, safecoins, winnings, code});
    db_.run("INSERT INTO ledger (code, reason, coins, safecoins, balance, at) VALUES (?, ?, ?, ?, ?, ?)",
            {code, change.reason, change.coins, change.safecoins, coins, now_().toString(Qt::ISODate)});
    transaction.commit();
    return static_cast<int>(coins);
}

} // namespace server
