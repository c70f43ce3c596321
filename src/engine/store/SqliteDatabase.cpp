/*
 * Puts SQLite's C interface behind two owning handles, one for a connection and one for each
 * statement prepared on it. `Open` turns the access mode into open flags, takes the handle
 * whatever the outcome and then restricts the connection before the caller can run anything on it.
 * Failures travel as SQLite result codes, returned or written to `resultCode`, and nothing here
 * logs or throws on them.
 */
#include "engine/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

namespace engine {

namespace {

// `file` as a URI, with the characters a URI gives a meaning escaped.
std::string FileUri(const std::string& file) {
    std::string uri = file.starts_with('/') ? "file://" : "file:";
    for (const char c : file) {
        // Left as they are, '%' would begin an escape, '?' the query and '#' the fragment, and
        // SQLite would open another name.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

} // namespace

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void SqliteStatement::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(handle.get(), index, value);
}

void SqliteStatement::Bind(int index, double value) {
    sqlite3_bind_double(handle.get(), index, value);
}

void SqliteStatement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view need not live until
    // `Step`. The size is passed, so no terminator is needed.
    sqlite3_bind_text64(handle.get(), index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::Step() {
    return sqlite3_step(handle.get());
}

void SqliteStatement::Reset() {
    // A reset alone keeps the bound values; clearing them makes a parameter that is not bound
    // again NULL instead of the previous run's value.
    sqlite3_reset(handle.get());
    sqlite3_clear_bindings(handle.get());
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(handle.get(), column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(handle.get(), column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(handle.get(), column);
}

std::string SqliteStatement::ColumnText(int column) const {
    // The text is fetched before its size, because fetching may convert the value to UTF-8 and the
    // size must be that of the result. A NULL column gives a null pointer and so an empty string.
    const unsigned char* text = sqlite3_column_text(handle.get(), column);
    int size = sqlite3_column_bytes(handle.get(), column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size)) : std::string();
}

void SqliteDatabase::Closer::operator()(sqlite3* database) const {
    // The v2 close waits for statements still alive, so a `SqliteStatement` may be destroyed after
    // its database.
    sqlite3_close_v2(database);
}

SqliteDatabase SqliteDatabase::Open(const std::string& file, int& resultCode, Access access) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    std::string name = file;
    if (access == Access::ReadOnly)
        flags = SQLITE_OPEN_READONLY;
    if (access == Access::Unchanging) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        // SQLite reads `immutable` only from a URI, hence the escaped name and the URI flag.
        name = FileUri(file) + "?immutable=1";
    }
    sqlite3* database = nullptr;
    resultCode = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    SqliteDatabase result;
    // Owned before the code is checked: a failed open usually still yields a handle, which holds
    // the error message and has to be closed.
    result.handle.reset(database);
    if (resultCode != SQLITE_OK)
        return result;
    for (const auto& [option, value] :
         {std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1}, std::pair{SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
          std::pair{SQLITE_DBCONFIG_ENABLE_TRIGGER, 0}, std::pair{SQLITE_DBCONFIG_ENABLE_VIEW, 0}})
        if ((resultCode = sqlite3_db_config(database, option, value, nullptr)) != SQLITE_OK)
            return result;
    return result;
}

bool SqliteDatabase::IsReadOnly() const {
    // A read-write open falls back to reading when the file is write-protected, so the access
    // asked for does not settle this.
    return handle && sqlite3_db_readonly(handle.get(), "main") == 1;
}

int SqliteDatabase::Execute(const std::string& sql) {
    // Stops at the first statement that fails; without a transaction in `sql`, the ones before it
    // keep their effect.
    return sqlite3_exec(handle.get(), sql.c_str(), nullptr, nullptr, nullptr);
}

std::string SqliteDatabase::QueryText(const std::string& sql, int& resultCode) {
    SqliteStatement statement = Prepare(sql, resultCode);
    if (resultCode != SQLITE_OK)
        return {};
    int step = statement.Step();
    if (step == SQLITE_ROW)
        return statement.ColumnText(0);
    // No row is a success with an empty text; other codes pass through as errors.
    resultCode = step == SQLITE_DONE ? SQLITE_OK : step;
    return {};
}

SqliteStatement SqliteDatabase::Prepare(const std::string& sql, int& resultCode) {
    sqlite3_stmt* statement = nullptr;
    // Compiles only the first statement of `sql`, as the tail is not asked for. Blank text gives
    // SQLITE_OK with an invalid statement.
    resultCode =
        sqlite3_prepare_v2(handle.get(), sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
    return SqliteStatement(statement);
}

std::string SqliteDatabase::ErrorMessage() const {
    // SQLite leaves no handle after an open only when it cannot allocate one.
    return handle ? sqlite3_errmsg(handle.get()) : "out of memory";
}

} // namespace engine
