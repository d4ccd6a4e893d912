#include "server/core/Database.h"

#include "platform/Log.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

namespace server {

Database::Database(const QString& folder)
    : connection_(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString())) {
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    connection_.setDatabaseName(folder.isEmpty() ? ":memory:" : folder + "/cardroom.sqlite");
    // Another writer, such as a backup, may hold the file for a moment; a move waits for it, though not long.
    connection_.setConnectOptions(QString("QSQLITE_BUSY_TIMEOUT=%1").arg(lockWaitMs));
    if (!connection_.open())
        throw DatabaseError(connection_.lastError().text().toStdString());
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = FULL");
    if (!folder.isEmpty())
        checkFile();
}

// A damaged page fails only the statements that touch it, so without this check a server whose accounts
// table is damaged would start, say that it is ready and answer every balance with an error.
void Database::checkFile() {
    QString finding;
    try {
        const auto found = row("PRAGMA quick_check(1)");
        finding = found && !found->isEmpty() ? found->begin().value().toString() : "no answer";
    } catch (const DatabaseError& error) {
        finding = error.what();
    }
    if (finding != "ok")
        throw DatabaseError(
            qUtf8Printable(QString("its file %1 is damaged, and SQLite's check of it says \"%2\"")
                               .arg(connection_.databaseName(), finding.simplified().left(200))));
}

Database::~Database() {
    const QString name = connection_.connectionName();
    connection_ = {};
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery Database::execute(const char* sql, const QVariantList& values) {
    QSqlQuery query(connection_);
    query.setForwardOnly(true);
    const bool prepared = query.prepare(sql);
    // Qt binds an unset string as NULL; here it means empty text.
    for (const QVariant& value : values)
        query.addBindValue(value.typeId() == QMetaType::QString && value.toString().isNull() ? QString("")
                                                                                             : value);
    if (!prepared || !query.exec())
        throw DatabaseError(query.lastError().text().toStdString());
    return query;
}

int Database::run(const char* sql, const QVariantList& values) {
    return execute(sql, values).numRowsAffected();
}

qint64 Database::insert(const char* sql, const QVariantList& values) {
    return execute(sql, values).lastInsertId().toLongLong();
}

std::vector<Row> Database::rows(const char* sql, const QVariantList& values) {
    QSqlQuery query = execute(sql, values);
    const QSqlRecord columns = query.record();
    std::vector<Row> found;
    while (query.next()) {
        Row& row = found.emplace_back();
        for (int column = 0; column < columns.count(); ++column)
            row[columns.fieldName(column)] = query.value(column);
    }
    return found;
}

std::optional<Row> Database::row(const char* sql, const QVariantList& values) {
    const std::vector<Row> found = rows(sql, values);
    return found.empty() ? std::nullopt : std::optional(found.front());
}

// The outermost transaction takes the write lock at once. Taken later, on the first write after a read, it
// could not wait for another writer: SQLite would fail at once rather than risk a deadlock.
Transaction::Transaction(Database& db) : db_(db), outermost_(db.openTransactions_ == 0) {
    if (outermost_)
        db_.run("BEGIN IMMEDIATE");
    try {
        db_.run("SAVEPOINT work");
    } catch (const DatabaseError&) {
        if (outermost_)
            db_.run("ROLLBACK");
        throw;
    }
    ++db_.openTransactions_;
}

void Transaction::commit() {
    db_.run("RELEASE work");
    if (outermost_)
        db_.run("COMMIT");
    committed_ = true;
    --db_.openTransactions_;
}

Transaction::~Transaction() {
    if (committed_)
        return;
    --db_.openTransactions_;
    try {
        db_.run("ROLLBACK TO work");
        db_.run("RELEASE work");
        if (outermost_)
            db_.run("COMMIT");
    } catch (const DatabaseError& error) {
        logError(QString("Rolling back failed: ") + error.what());
    }
}

} // namespace server
