/*
 * Keeps the players' accounts in SQLite and turns rows into `Account` values. A login reads the
 * stored hash on the caller's thread, hands it to the hasher, and looks the account up again by
 * its code once the password has matched. A sign-up takes two calls: `hashPassword` gives a hash
 * to its callback, and `create` then stores it. The lookups give nothing when no row matches.
 */
#include "server/accounts/Accounts.h"

namespace server {
namespace {

// The password hash stays behind in the row. The amounts fit an `int` because `Ledger::apply`
// keeps coins and vault together within `INT_MAX`, and the winnings within their sum.
std::optional<Account> toAccount(const std::optional<Row>& found) {
    if (!found)
        return std::nullopt;
    const Row& row = *found;
    return Account{row["code"].toString(),  row["name"].toString(),   row["email"].toString(),
                   row["phone"].toString(), row["gender"].toString(), row["avatar"].toString(),
                   row["coins"].toInt(),    row["safecoins"].toInt(), row["winnings"].toInt(),
                   row["viplevel"].toInt(), row["blocked"].toBool()};
}

} // namespace

// A table that already exists is left as it is, so a column added to this text does not reach an
// older database.
Accounts::Accounts(Database& db, rules::Random& random, std::size_t hashMemoryBytes, int hashThreads)
    : db_(db), random_(random), hasher_(hashMemoryBytes, hashThreads) {
    // The avatar comes last, so that reading the other columns never has to step over it.
    db_.run(R"(CREATE TABLE IF NOT EXISTS accounts (
        code TEXT PRIMARY KEY,
        name TEXT NOT NULL,
        email TEXT NOT NULL UNIQUE COLLATE NOCASE,
        phone TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        gender TEXT NOT NULL DEFAULT '',
        coins INTEGER NOT NULL DEFAULT 0 CHECK (coins >= 0),
        safecoins INTEGER NOT NULL DEFAULT 0 CHECK (safecoins >= 0),
        winnings INTEGER NOT NULL DEFAULT 0 CHECK (winnings >= 0),
        viplevel INTEGER NOT NULL DEFAULT 0,
        blocked INTEGER NOT NULL DEFAULT 0,
        avatar TEXT NOT NULL DEFAULT ''))");
}

std::optional<Account> Accounts::byCode(const QString& code) {
    return toAccount(db_.row("SELECT * FROM accounts WHERE code = ?", {code}));
}

// The column's NOCASE collation applies here too, so ASCII letters match in either case.
std::optional<Account> Accounts::byEmail(const QString& email) {
    return toAccount(db_.row("SELECT * FROM accounts WHERE email = ?", {email}));
}

std::optional<Account> Accounts::byPhone(const QString& phone) {
    return toAccount(db_.row("SELECT * FROM accounts WHERE phone = ?", {phone}));
}

bool Accounts::authenticate(const QString& email, const QString& password,
                            std::function<void(std::optional<Account>)> done) {
    const auto row = db_.row("SELECT code, password_hash FROM accounts WHERE email = ?", {email});
    if (!row) {
        // `done` runs before this returns, hence true: false would promise that no call comes.
        done(std::nullopt);
        return true;
    }
    return hasher_.verify((*row)["password_hash"].toByteArray(), password.toUtf8(),
                          [this, code = (*row)["code"].toString(), done = std::move(done)](bool matches) {
                              // Read again, since the account may have changed while its password was
                              // checked.
                              done(matches ? byCode(code) : std::nullopt);
                          });
}

// Draws codes until one is free. The defaults fill the columns left out of the insert, so coins or
// a gender set in `details` are not stored. An e-mail or phone already in use breaks a UNIQUE rule
// and throws `DatabaseError`.
QString Accounts::create(const Account& details, const QByteArray& passwordHash) {
    QString code;
    do {
        code = QString::number(random_.range(10'000'000, 100'000'000));
    } while (byCode(code));
    db_.run(
        "INSERT INTO accounts (code, name, email, phone, password_hash, avatar) VALUES (?, ?, ?, ?, ?, ?)",
        {code, details.name, details.email, details.phone, QString::fromLatin1(passwordHash),
         details.avatar});
    return code;
}

} // namespace server
