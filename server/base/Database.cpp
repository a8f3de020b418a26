/*
 * Owns one SQLite connection and runs statements on it. run(), row() and count() all go through
 * rows(), which prepares, binds, steps to the end and finalizes within the call, so no statement
 * outlives it. Errors become exceptions in check(), which takes the text from the connection.
 * Transaction brackets several such calls on the same connection and undoes them unless commit()
 * succeeded.
 */
#include "server/base/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

int bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // SQLite keeps only the pointer, so the value must outlive the statement. It does, as
        // rows() finalizes before the caller's list of values goes away.
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    }
    return sqlite3_bind_int64(statement, index, std::get<int64_t>(value));
}

Database::Row readRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.columns.emplace_back(std::string(bytes, sqlite3_column_bytes(statement, column)));
        } else {
            row.columns.emplace_back(int64_t{sqlite3_column_int64(statement, column)});
        }
    }
    return row;
}

}  // namespace

// IMMEDIATE takes the write lock here, so waiting for another writer happens before any work is
// done, not halfway through.
Database::Transaction::Transaction(Database& database) : database(database) { database.run("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction() {
    sqlite3* connection = database.connection.get();
    // Autocommit is off only while a transaction is open, so nothing happens after a commit. The
    // direct call ignores a failure, since a destructor must not throw.
    if (sqlite3_get_autocommit(connection) == 0) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() { database.run("COMMIT"); }

Database::Database(const std::string& file) : name(file), connection(nullptr, sqlite3_close) {
    constexpr int kBusyMilliseconds = 5000;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand out a connection even when opening fails, so it is owned before the result
    // is looked at and is closed when this throws.
    connection.reset(opened);
    if (result != SQLITE_OK) throw std::runtime_error("cannot open " + file);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // Before anything is written: a damaged file would be served with a failure for every request that touches it.
    std::string verdict;
    try {
        // A sound file gives the single row "ok". A file that is no database makes the statement
        // itself throw, and that message becomes the verdict.
        const auto found = row("PRAGMA quick_check(1)");
        verdict = found ? found->text(0) : "no verdict";
    } catch (const std::runtime_error& error) {
        verdict = error.what();
    }
    if (verdict != "ok") throw std::runtime_error(file + " is damaged (" + verdict + "); it is left as it is");
}

void Database::useWriteAheadLog() { runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"); }

void Database::runScript(const char* sql) {
    check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

void Database::run(const char* sql, Values values) { rows(sql, values); }

std::vector<Database::Row> Database::rows(const char* sql, Values values) {
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement of the text is compiled; runScript() is for several.
    check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    int index = 0;
    // SQLite numbers parameters from 1, hence the increment before use.
    for (const Value& value : values) check(bind(prepared, ++index, value) == SQLITE_OK);

    std::vector<Row> found;
    int step = sqlite3_step(prepared);
    for (; step == SQLITE_ROW; step = sqlite3_step(prepared)) found.push_back(readRow(prepared));
    // The loop also ends on an error, and then the rows gathered so far are dropped.
    check(step == SQLITE_DONE);
    return found;
}

std::optional<Database::Row> Database::row(const char* sql, Values values) {
    // The statement runs to its end and all its rows are read, though only the first is kept.
    std::vector<Row> found = rows(sql, values);
    if (found.empty()) return std::nullopt;
    return std::move(found.front());
}

int Database::count(const char* sql, Values values) {
    const std::optional<Row> found = row(sql, values);
    return found ? found->integer(0) : 0;
}

void Database::checkpoint() { runScript("PRAGMA wal_checkpoint(TRUNCATE)"); }

// The total runs from the opening of the connection, so only the difference between two readings
// tells whether something was written.
int64_t Database::changes() const { return sqlite3_total_changes64(connection.get()); }

void Database::check(bool succeeded) const {
    if (!succeeded) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection.get()));
}

}  // namespace server
