#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

/// One SQLite file. Statements are literals and their values are always bound. Failures throw std::runtime_error.
class Database {
public:
    using Value = std::variant<int64_t, std::string>;
    using Values = std::initializer_list<Value>;

    struct Row {
        std::vector<Value> columns;  ///< NULL reads as 0

        int integer(size_t column) const { return static_cast<int>(wide(column)); }
        int64_t wide(size_t column) const { return std::get<int64_t>(columns.at(column)); }
        const std::string& text(size_t column) const { return std::get<std::string>(columns.at(column)); }
    };

    /// Rolls back unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

        void commit();

    private:
        Database& database;
    };

    /// Refuses a file that fails SQLite's quick check, and leaves it as it is; writes nothing.
    explicit Database(const std::string& file);

    /// Writes go to the write-ahead log from now on. Changes the file, so it waits until the file is known to be ours.
    void useWriteAheadLog();
    const std::string& file() const { return name; }

    /// Several statements without values.
    void runScript(const char* sql);
    void run(const char* sql, Values values = {});
    std::vector<Row> rows(const char* sql, Values values = {});
    std::optional<Row> row(const char* sql, Values values = {});
    /// The first column of the first row; 0 without a row.
    int count(const char* sql, Values values = {});

    /// Moves what the write-ahead log holds into the file itself, so that a copy of the file alone holds everything.
    void checkpoint();

    /// Grows with every row that is written.
    int64_t changes() const;

private:
    void check(bool succeeded) const;

    std::string name;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace server
