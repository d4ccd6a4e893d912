#pragma once

#include "server/core/Database.h"

#include <QDateTime>

#include <functional>

namespace server {

/// The only way that coins change. Each change is one transaction that also writes a row of the table
/// `ledger`, so an account's rows always add up to its coins and its vault.
class Ledger {
public:
    struct Change {
        /// Why, in a word or two that the player's history can show, such as "gift sent".
        QString reason;
        qint64 coins = 0;
        /// Added to the withdrawable winnings, which are then kept between 0 and all that the player owns.
        qint64 winnings = 0;
        qint64 safecoins = 0;
    };

    Ledger(Database& db, std::function<QDateTime()> now);

    /// Gives the new balance. Nothing, and no change, when the account is unknown or blocked, or when its
    /// coins or its vault would fall below 0 or together pass what 32 bits hold. Inside a `Transaction`, it
    /// stands or falls with that.
    [[nodiscard]] std::optional<int> apply(const QString& code, const Change& change);

private:
    Database& db_;
    const std::function<QDateTime()> now_;
};

} // namespace server
