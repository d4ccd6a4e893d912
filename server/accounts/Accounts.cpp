#include "server/accounts/Accounts.h"

#include <sodium.h>

namespace server {
namespace {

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

Accounts::Accounts(Database& db, rules::Random& random, std::size_t hashMemoryBytes)
    : db_(db), random_(random), hashMemoryBytes_(hashMemoryBytes) {
    if (sodium_init() < 0)
        qFatal("libsodium could not start.");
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

std::optional<Account> Accounts::byEmail(const QString& email) {
    return toAccount(db_.row("SELECT * FROM accounts WHERE email = ?", {email}));
}

std::optional<Account> Accounts::byPhone(const QString& phone) {
    return toAccount(db_.row("SELECT * FROM accounts WHERE phone = ?", {phone}));
}

std::optional<Account> Accounts::authenticate(const QString& email, const QString& password) {
    const auto row = db_.row("SELECT * FROM accounts WHERE email = ?", {email});
    const QByteArray secret = password.toUtf8();
    if (!row || crypto_pwhash_str_verify((*row)["password_hash"].toByteArray(), secret, secret.size()) != 0)
        return std::nullopt;
    return toAccount(row);
}

QString Accounts::create(const Account& details, const QString& password) {
    char hash[crypto_pwhash_STRBYTES];
    const QByteArray secret = password.toUtf8();
    if (crypto_pwhash_str(hash, secret, secret.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          hashMemoryBytes_) != 0)
        throw std::runtime_error("no memory for a password hash");

    QString code;
    do {
        code = QString::number(random_.range(10'000'000, 100'000'000));
    } while (byCode(code));
    db_.run(
        "INSERT INTO accounts (code, name, email, phone, password_hash, avatar) VALUES (?, ?, ?, ?, ?, ?)",
        {code, details.name, details.email, details.phone, QString(hash), details.avatar});
    return code;
}

} // namespace server
