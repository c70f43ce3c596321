#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Owns one prepared SQLite statement; binds parameters, steps and reads columns of the current row.
class SqliteStatement {
public:
    SqliteStatement() = default;

    bool IsValid() const { return handle != nullptr; }
    // parameter indexes start at 1
    void Bind(int index, std::int64_t value);
    void Bind(int index, double value);
    void Bind(int index, std::string_view value);
    // SQLITE_ROW, SQLITE_DONE or an error code
    int Step();
    void Reset();

    // column indexes start at 0; the type is SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or
    // SQLITE_NULL
    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    friend class SqliteDatabase;
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    explicit SqliteStatement(sqlite3_stmt* statement) : handle(statement) {}

    std::unique_ptr<sqlite3_stmt, Finalizer> handle;
};

// Owns one SQLite connection. Calls return SQLite's result code; `ErrorMessage` tells what went wrong.
class SqliteDatabase {
public:
    // Unchanging: read-only, and the file is taken to change under no one, so that SQLite needs no other
    // file beside it (for a file in a folder that can only be read).
    enum class Access { ReadWrite, ReadOnly, Unchanging };

    // `file` may be ":memory:"; the connection exists (for its error message) even when opening fails. A
    // read-write open creates a missing file. The connection treats the file as untrusted: defensive mode,
    // no triggers, no views, no functions with side effects run from its schema.
    static SqliteDatabase Open(const std::string& file, int& resultCode, Access access = Access::ReadWrite);

    // True when the file could only be opened for reading.
    bool IsReadOnly() const;

    // runs every statement of `sql`, dropping result rows
    int Execute(const std::string& sql);
    // first column of the first row of `sql`, or "" when there is none; `resultCode` is SQLITE_OK on success
    std::string QueryText(const std::string& sql, int& resultCode);
    // an invalid statement when `sql` does not compile; see `ErrorMessage`
    SqliteStatement Prepare(const std::string& sql, int& resultCode);
    std::string ErrorMessage() const;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };
    std::unique_ptr<sqlite3, Closer> handle;
};

} // namespace engine
