#pragma once

#include "rules/Random.h"
#include "server/core/Database.h"

namespace server {

struct Account {
    QString code;
    QString name;
    QString email;
    QString phone;
    QString gender;
    QString avatar;
    int coins = 0;
    int safecoins = 0;
    /// The part of what the player owns that was won, and may be withdrawn.
    int winnings = 0;
    int viplevel = 0;
    bool blocked = false;
};

/// The table `accounts`: who the players are and how they prove it. Their coins are in the same table, but
/// only the `Ledger` changes them.
class Accounts {
public:
    Accounts(Database& db, rules::Random& random, std::size_t hashMemoryBytes);

    std::optional<Account> byCode(const QString& code);
    std::optional<Account> byEmail(const QString& email);
    std::optional<Account> byPhone(const QString& phone);
    std::optional<Account> authenticate(const QString& email, const QString& password);

    /// Adds an account without coins and gives its new code. Its e-mail and phone must be unused.
    QString create(const Account& details, const QString& password);

private:
    Database& db_;
    rules::Random& random_;
    const std::size_t hashMemoryBytes_;
};

} // namespace server
