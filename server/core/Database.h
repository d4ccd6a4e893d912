#pragma once

#include <QSqlDatabase>
#include <QVariant>

#include <optional>
#include <stdexcept>

class QSqlQuery;

namespace server {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One result row, by column name.
using Row = QVariantHash;

/// The server's SQLite database. Statements are literals and values are always bound. A failure throws
/// `DatabaseError`, which the router answers with an error status.
class Database {
public:
    /// How long a statement waits for another connection's lock before it fails. The server answers on one
    /// thread, so this is also how long another writer can keep every request waiting.
    static constexpr int lockWaitMs = 200;

    /// In memory when `folder` is empty.
    explicit Database(const QString& folder);
    ~Database();

    /// Gives the number of rows changed.
    int run(const char* sql, const QVariantList& values = {});
    /// Gives the new row's id.
    qint64 insert(const char* sql, const QVariantList& values = {});
    std::vector<Row> rows(const char* sql, const QVariantList& values = {});
    std::optional<Row> row(const char* sql, const QVariantList& values = {});

private:
    /// Throws when SQLite finds the file damaged.
    void checkFile();
    QSqlQuery execute(const char* sql, const QVariantList& values);

    friend class Transaction;
    QSqlDatabase connection_;
    int openTransactions_ = 0;
};

/// Undoes everything done in its lifetime unless committed. Transactions nest, and the outermost commit is
/// on disk when it returns.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    ~Transaction();
    void commit();

private:
    Database& db_;
    const bool outermost_;
    bool committed_ = false;
};

} // namespace server
