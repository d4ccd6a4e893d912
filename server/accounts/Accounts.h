#pragma once

#include "rules/Random.h"
#include "server/accounts/PasswordHasher.h"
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
/// only the `Ledger` changes them. Passwords are hashed and checked on the hasher's threads.
class Accounts {
public:
    Accounts(Database& db, rules::Random& random, std::size_t hashMemoryBytes, int hashThreads);

    std::optional<Account> byCode(const QString& code);
    std::optional<Account> byEmail(const QString& email);
    std::optional<Account> byPhone(const QString& phone);
    /// `done` gets the account as it is once its password has been checked, or nothing when the password
    /// or the address is wrong. False, and no call, when the hasher has no room.
    bool authenticate(const QString& email, const QString& password,
                      std::function<void(std::optional<Account>)> done);

    /// Whether a password would be hashed or checked now.
    bool mayHash() const { return hasher_.hasRoom(); }
    /// `done` gets the hash of a new password, or nothing when there was no memory for it. False, and no
    /// call, when the hasher has no room.
    bool hashPassword(const QString& password, std::function<void(std::optional<QByteArray>)> done) {
        return hasher_.hash(password.toUtf8(), std::move(done));
    }
    /// Adds an account without coins and gives its new code. Its e-mail and phone must be unused.
    QString create(const Account& details, const QByteArray& passwordHash);

private:
    Database& db_;
    rules::Random& random_;
    PasswordHasher hasher_;
};

} // namespace server
