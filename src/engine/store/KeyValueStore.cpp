/*
 * Keeps a store's values in memory and writes what changed to an SQLite table in one transaction.
 * Opening reads the whole table into `values`; getters and setters then work on memory alone,
 * while setters and deletions note in `changedKeys` and `deleteAllPending` what a save has to do.
 * `Save` clears these notes only after a commit, so a failed save can be repeated in full. A file
 * that can't be used is, depending on the failure, moved aside, opened for reading only, or
 * replaced by a store in memory.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/log/Log.h"
#include "engine/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

// Members are destroyed in reverse order, so both statements go before the database they were
// prepared on. A store opened for reading only leaves the two statements unprepared.
struct KeyValueStore::Connection {
    SqliteDatabase database;
    SqliteStatement upsert;
    SqliteStatement remove;
};

namespace {

using Access = SqliteDatabase::Access;

// Files SQLite keeps next to a database; they belong to it and move with it.
constexpr const char* siblingSuffixes[] = {"-wal", "-shm", "-journal"};

constexpr const char* rowsQuery = "SELECT key, value FROM prefs";
constexpr auto failureLogInterval = std::chrono::minutes(1);

// The kind decides what `Open` does with the file: Unreadable and WrongShape get it moved aside,
// Unavailable leaves it where it is.
enum class OpenFailure { None, Unreadable, WrongShape, Unavailable };

// With `failure` at None, `connection` is set; after a failure, `connection` and `values` are
// empty and `message` tells the reason.
struct OpenAttempt {
    std::unique_ptr<KeyValueStore::Connection> connection;
    std::unordered_map<std::string, KeyValueStore::Value> values;
    std::vector<std::string> unreadableKeys; // rows whose value is no int, float or string
    OpenFailure failure = OpenFailure::None;
    bool readOnly = false; // the file could only be read
    std::string message;
};

// Extended result codes carry the primary code in their low eight bits: 267 (SQLITE_CORRUPT_VTAB)
// & 0xFF gives 11, which is SQLITE_CORRUPT.
bool MeansUnreadable(int resultCode) {
    int primary = resultCode & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// A whole number that does not fit an int is kept as its decimal text, so that nothing of it is lost.
std::optional<KeyValueStore::Value> ReadValue(const SqliteStatement& rows, int column) {
    switch (rows.ColumnType(column)) {
    case SQLITE_INTEGER: {
        std::int64_t value = rows.ColumnInt(column);
        // For example, 3000000000 becomes the text "3000000000": `GetString` gives it in full,
        // `FindFloat` gives it as a float, and `FindInt` gives nothing because it is out of range.
        if (value < INT_MIN || value > INT_MAX)
            return std::to_string(value);
        return static_cast<int>(value);
    }
    case SQLITE_FLOAT:
        return static_cast<float>(rows.ColumnDouble(column));
    case SQLITE_TEXT:
        return rows.ColumnText(column);
    default:
        return std::nullopt;
    }
}

// False for a file that exists, is not empty and does not start like an SQLite database. SQLite would
// refuse it too, but would also remove the write-ahead log beside it on closing, and that stays for study.
bool LooksLikeADatabase(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return true; // missing (a fresh store) or unopenable (SQLite tells why)
    char header[16] = {};
    // A read that falls short still sets `gcount`, so an empty file passes as a fresh store while
    // one of 1 to 15 bytes is rejected. The literal has 15 characters, and its closing zero is the
    // 16th byte compared.
    in.read(header, sizeof header);
    return in.gcount() == 0 ||
           (in.gcount() == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0);
}

// What is wrong with the shape of an existing "prefs"; empty when it is a table whose primary key is the
// column "key" alone, with a column "value". `exists` tells whether there is a "prefs" at all.
std::string ShapeProblem(SqliteDatabase& database, bool& exists, int& resultCode) {
    const std::string type =
        database.QueryText("SELECT type FROM sqlite_schema WHERE name = 'prefs'", resultCode);
    exists = !type.empty();
    if (resultCode != SQLITE_OK || !exists)
        return {};
    if (type != "table")
        return "\"prefs\" is a " + type + ", not a table";
    // The caller checks `resultCode` before it looks at the returned text, so a problem reported
    // because one of these queries failed is treated as that failure, not as a wrong shape.
    auto count = [&](const char* condition) {
        return database.QueryText(
            std::string("SELECT count(*) FROM pragma_table_info('prefs') WHERE ") + condition, resultCode);
    };
    // The first count finds "key" at position 1 of the primary key, the second rules out further
    // key columns: with a primary key (key, lang) the first gives 1 but the second gives 2.
    if (count("name = 'key' AND pk = 1") != "1" || count("pk > 0") != "1")
        return "the table \"prefs\" does not have \"key\" as its primary key";
    if (count("name = 'value'") != "1")
        return "the table \"prefs\" has no column \"value\"";
    return {};
}

OpenAttempt TryOpen(const std::string& file, Access access) {
    OpenAttempt attempt;
    // A result code that means corruption overrides the `failure` passed in, so damage met at a
    // late step still counts as Unreadable. Dropping the connection here also lets go of the
    // database before the caller renames its file.
    auto fail = [&](int resultCode, OpenFailure failure, std::string message) {
        attempt.failure = MeansUnreadable(resultCode) ? OpenFailure::Unreadable : failure;
        attempt.message = std::move(message);
        attempt.connection.reset();
        attempt.values.clear();
        return std::move(attempt);
    };
    // The error text comes from the connection, and it is fetched as an argument, before `fail`
    // drops that connection.
    auto failWith = [&](int resultCode) {
        return fail(resultCode, OpenFailure::Unavailable, attempt.connection->database.ErrorMessage());
    };

    if (file != ":memory:" && !LooksLikeADatabase(file))
        return fail(SQLITE_NOTADB, OpenFailure::Unreadable, "file is not a database");

    int resultCode = SQLITE_OK;
    attempt.connection = std::make_unique<KeyValueStore::Connection>();
    SqliteDatabase& database = attempt.connection->database;
    database = SqliteDatabase::Open(file, resultCode, access);
    if (resultCode != SQLITE_OK)
        return failWith(resultCode);

    // Checks that only read come first: a file that is not ours is moved aside as it was found.
    std::string check = database.QueryText("PRAGMA quick_check", resultCode);
    if (resultCode != SQLITE_OK)
        return failWith(resultCode);
    // The query can succeed on a damaged file and give the damage as text instead of "ok", so a
    // good result code alone doesn't settle it.
    if (check != "ok")
        return fail(SQLITE_CORRUPT, OpenFailure::Unreadable, check);
    bool exists = false;
    std::string shapeProblem = ShapeProblem(database, exists, resultCode);
    if (resultCode != SQLITE_OK)
        return failWith(resultCode);
    // SQLITE_OK is passed so that `fail` keeps WrongShape: the file is sound SQLite, just not this
    // store.
    if (!shapeProblem.empty())
        return fail(SQLITE_OK, OpenFailure::WrongShape, shapeProblem);

    // SQLite can open a file for reading only although writing was asked for, so the database is
    // asked as well.
    attempt.readOnly = access != Access::ReadWrite || database.IsReadOnly();
    if (!attempt.readOnly) {
        std::string journalMode = database.QueryText("PRAGMA journal_mode=WAL", resultCode);
        if (resultCode == SQLITE_OK && journalMode != "wal" && file != ":memory:")
            Log::Warning("[KeyValueStore]: \"{}\" runs in journal mode \"{}\" instead of WAL", file,
                         journalMode);
        if (resultCode == SQLITE_OK)
            resultCode = database.Execute("PRAGMA synchronous=FULL");
        // An existing table has passed the shape check and is left alone. `value` has no declared
        // type, so SQLite converts nothing and `ReadValue` meets the type that was bound.
        if (resultCode == SQLITE_OK)
            resultCode = database.Execute(
                "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        if (resultCode != SQLITE_OK)
            return fail(resultCode, OpenFailure::Unavailable, database.ErrorMessage());
        exists = true;
    }
    // Reached without a table only when reading: a database that has no "prefs" yet is an empty
    // store, not a failure.
    if (!exists)
        return attempt;

    SqliteStatement rows = database.Prepare(rowsQuery, resultCode);
    if (resultCode != SQLITE_OK)
        return failWith(resultCode);
    while ((resultCode = rows.Step()) == SQLITE_ROW) {
        std::string key = rows.ColumnText(0);
        if (std::optional<KeyValueStore::Value> value = ReadValue(rows, 1))
            attempt.values.emplace(std::move(key), std::move(*value));
        else
            attempt.unreadableKeys.push_back(std::move(key));
    }
    // The loop ends on the first code other than SQLITE_ROW; only SQLITE_DONE means that all rows
    // were read, and a partly read table must not pass as the whole store.
    if (resultCode != SQLITE_DONE)
        return failWith(resultCode);
    if (attempt.readOnly)
        return attempt;

    // The parameter numbers are a contract with `WriteChanges`, which binds the key as 1, and
    // `BindValue`, which binds the value as 2.
    attempt.connection->upsert =
        database.Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", resultCode);
    if (resultCode != SQLITE_OK)
        return failWith(resultCode);
    attempt.connection->remove = database.Prepare("DELETE FROM prefs WHERE key = ?1", resultCode);
    if (resultCode != SQLITE_OK)
        return failWith(resultCode);
    return attempt;
}

// A missing log and an empty one count alike, since neither holds changes that the main file
// lacks.
bool HoldsWriteAheadLog(const std::string& file) {
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(file + "-wal", missing);
    return !missing && size > 0;
}

// Reading a store in WAL mode takes a shared-memory file beside it, which a folder that can only be read
// cannot get and a check must not leave behind: with no write-ahead log beside it, the file alone holds the
// store and is read as a file that does not change.
OpenAttempt TryRead(const std::string& file) {
    return TryOpen(file, HoldsWriteAheadLog(file) ? Access::ReadOnly : Access::Unchanging);
}

// `WriteChanges` picks one of these overloads by the type held in the value. A new type in `Value`
// needs an overload here and a case in `ReadValue`.
void BindValue(SqliteStatement& statement, int value) {
    statement.Bind(2, static_cast<std::int64_t>(value));
}
void BindValue(SqliteStatement& statement, float value) {
    statement.Bind(2, static_cast<double>(value));
}
void BindValue(SqliteStatement& statement, const std::string& value) {
    statement.Bind(2, std::string_view(value));
}

// The stamp takes 16 characters and counts whole seconds, so two calls within one second give the
// same text; `MoveAside` numbers its names for that case.
std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// A sibling alone also makes a name taken: a leftover "-wal" beside the new name would otherwise
// be taken for the moved database's own log.
bool AnyExists(const fs::path& file) {
    std::error_code ignored;
    if (fs::exists(file, ignored))
        return true;
    for (const char* suffix : siblingSuffixes)
        if (fs::exists(WithSuffix(file, suffix), ignored))
            return true;
    return false;
}

// Renames `file` and its SQLite siblings to a free name next to it; gives that name, or nothing (with
// `error`).
std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
    // The names tried are the file name plus ".corrupt-" and the stamp, then the same with "-2",
    // "-3" and so on until one is free.
    std::string stem = ".corrupt-" + UtcStamp();
    fs::path aside = WithSuffix(file, stem);
    for (int n = 2; AnyExists(aside); ++n)
        aside = WithSuffix(file, stem + "-" + std::to_string(n));

    std::error_code failure;
    if (fs::exists(file, failure))
        fs::rename(file, aside, failure);
    // SQLite finds a sibling by the database's full name plus the suffix, so the suffix goes after
    // the new name. Once a step has failed, the rest are skipped and the first error is the one
    // reported.
    for (const char* suffix : siblingSuffixes) {
        fs::path sibling = WithSuffix(file, suffix);
        if (!failure && fs::exists(sibling, failure))
            fs::rename(sibling, WithSuffix(aside, suffix), failure);
    }
    if (failure) {
        error = failure.message();
        return std::nullopt;
    }
    return aside;
}

// The whole text as a number of type T, or nothing.
template <class T> std::optional<T> ParseNumber(const std::string& text) {
    // `from_chars` ignores the locale and accepts neither leading spaces nor a plus sign. It stops
    // at the first character that doesn't fit, so the comparison with `end` is what turns down
    // "12abc".
    T number{};
    const char* end = text.data() + text.size();
    const auto [last, failure] = std::from_chars(text.data(), end, number);
    if (text.empty() || failure != std::errc() || last != end)
        return std::nullopt;
    return number;
}

// Gives 3 for 3.0 and nothing for 3.5, 3e9 or NaN. The range is checked before the cast, which is
// undefined outside it, and on a double, because INT_MAX has no exact float.
std::optional<int> WholeNumber(double number) {
    if (!std::isfinite(number) || std::trunc(number) != number || number < INT_MIN || number > INT_MAX)
        return std::nullopt;
    return static_cast<int>(number);
}

} // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
    OpenAttempt attempt = TryOpen(file.string(), Access::ReadWrite);
    // Only a file whose content is wrong is moved. One that is merely unavailable, for instance
    // locked, may hold good data and stays in place.
    if (attempt.failure == OpenFailure::Unreadable || attempt.failure == OpenFailure::WrongShape) {
        std::string moveError;
        if (std::optional<fs::path> aside = MoveAside(file, moveError)) {
            Log::Error("[KeyValueStore]: \"{}\" is not a readable store ({}); moved it to \"{}\" and started "
                       "a fresh store",
                       file.string(), attempt.message, aside->string());
            // The fresh attempt may fail too; its failure then goes through the steps below like
            // that of a first attempt.
            attempt = TryOpen(file.string(), Access::ReadWrite);
        } else {
            attempt.message += "; moving it aside failed: " + moveError;
        }
    }
    if (attempt.failure == OpenFailure::Unavailable) {
        // The result replaces `attempt` only when reading worked, so that otherwise the log below
        // gives the reason why the normal opening failed.
        OpenAttempt reading = TryRead(file.string());
        if (reading.failure == OpenFailure::None)
            attempt = std::move(reading);
    }
    if (attempt.failure != OpenFailure::None) {
        Log::Error("[KeyValueStore]: couldn't use \"{}\" ({}); values of this run are kept in memory only "
                   "and will not be saved",
                   file.string(), attempt.message);
        // This store is writable, so later saves run the usual statements, but against memory.
        // `file` goes on naming the path that was asked for.
        attempt = TryOpen(":memory:", Access::ReadWrite);
    }
    if (attempt.readOnly)
        Log::Warning("[KeyValueStore]: \"{}\" can only be read: its values are read, and the changes of this "
                     "run are kept in memory and will not be saved",
                     file.string());
    for (const std::string& key : attempt.unreadableKeys)
        Log::Warning(
            "[KeyValueStore]: key \"{}\" of \"{}\" holds no int, float or string; it reads as missing "
            "and its value is kept in \"prefs_aside\" when the key is written",
            key, file.string());
    auto store = std::make_unique<KeyValueStore>(Token{}, file, std::move(attempt.connection),
                                                 std::move(attempt.values), attempt.readOnly);
    // These keys are absent from `values`, so `HasKey` is false for them although their rows are
    // still in the file.
    for (const std::string& key : attempt.unreadableKeys)
        store->SetAside(key);
    return store;
}

// Looks at a store without repairing or moving it. The stores it gives are marked read-only, so
// changes made to them don't reach the file, not even from the destructor.
KeyValueStore::Inspection KeyValueStore::Inspect(const fs::path& file) {
    Inspection inspection;
    std::error_code error;
    // Only a file known to be missing gives an empty store without a connection. If the check
    // itself fails, the attempt below finds out what is wrong.
    if (!fs::exists(file, error) && !error) {
        inspection.store = std::make_unique<KeyValueStore>(Token{}, file, nullptr, decltype(values){}, true);
        return inspection;
    }
    OpenAttempt attempt = TryRead(file.string());
    inspection.message = attempt.message;
    switch (attempt.failure) {
    case OpenFailure::None:
        inspection.store = std::make_unique<KeyValueStore>(Token{}, file, std::move(attempt.connection),
                                                           std::move(attempt.values), true);
        // The store is still given with the values that could be read; the message names just the
        // first unreadable key.
        if (!attempt.unreadableKeys.empty())
            inspection.message =
                "key \"" + attempt.unreadableKeys.front() + "\" holds no int, float or string";
        break;
    case OpenFailure::Unreadable:
        inspection.state = FileState::Unreadable;
        break;
    case OpenFailure::WrongShape:
        inspection.state = FileState::WrongShape;
        break;
    case OpenFailure::Unavailable:
        inspection.state = FileState::Unopenable;
        break;
    }
    return inspection;
}

KeyValueStore::KeyValueStore(Token, fs::path storeFile, std::unique_ptr<Connection> storeConnection,
                             std::unordered_map<std::string, Value> storedValues, bool readOnlyFile)
    : file(std::move(storeFile)), connection(std::move(storeConnection)), values(std::move(storedValues)),
      readOnly(readOnlyFile) {}

// Writes what is still unsaved. This can call `commitObserver`, so whatever the observer uses must
// still be alive here.
KeyValueStore::~KeyValueStore() {
    Save();
}

// The key is marked even when the value stays the same. Both containers must change together,
// because `WriteChanges` looks up each marked key in `values` to choose between writing and
// deleting.
void KeyValueStore::Set(const std::string& key, Value value) {
    values.insert_or_assign(key, std::move(value));
    changedKeys.insert(key);
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    Set(key, value);
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

const KeyValueStore::Value* KeyValueStore::Find(const std::string& key) const {
    auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

std::optional<int> KeyValueStore::FindInt(const std::string& key) const {
    const Value* value = Find(key);
    if (!value)
        return std::nullopt;
    if (const int* number = std::get_if<int>(value))
        return *number;
    if (const float* number = std::get_if<float>(value))
        return WholeNumber(*number);
    // With int and float ruled out, only the string is left. "3.0" fails as an int because parsing
    // stops at the point, then passes as a double and gives 3; "3.5" gives nothing.
    const std::string& text = std::get<std::string>(*value);
    if (std::optional<int> number = ParseNumber<int>(text))
        return number;
    std::optional<double> real = ParseNumber<double>(text);
    return real ? WholeNumber(*real) : std::nullopt;
}

std::optional<float> KeyValueStore::FindFloat(const std::string& key) const {
    const Value* value = Find(key);
    if (!value)
        return std::nullopt;
    if (const float* number = std::get_if<float>(value))
        return *number;
    // Above 16777216 a float can't hold every int: 16777217 comes back as 16777216.
    if (const int* number = std::get_if<int>(value))
        return static_cast<float>(*number);
    std::optional<double> real = ParseNumber<double>(std::get<std::string>(*value));
    return real ? std::optional<float>(static_cast<float>(*real)) : std::nullopt;
}

// The default also stands in for a value that can't be converted, so it can be returned although
// `HasKey` is true.
int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    return FindInt(key).value_or(defaultValue);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    return FindFloat(key).value_or(defaultValue);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const Value* value = Find(key);
    if (!value)
        return defaultValue;
    if (const int* number = std::get_if<int>(value))
        return std::to_string(*number);
    if (const float* number = std::get_if<float>(value)) {
        char text[32];
        // Gives the shortest text that reads back as the same float: 0.1f becomes "0.1" and 3.0f
        // becomes "3".
        const auto [last, failure] = std::to_chars(text, text + sizeof text, *number);
        return failure == std::errc() ? std::string(text, last) : defaultValue;
    }
    return std::get<std::string>(*value);
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

// The key is marked even when `values` lacks it, since the file may hold a row for it that
// couldn't be read. A marked key without a value becomes a DELETE in the next save.
void KeyValueStore::DeleteKey(const std::string& key) {
    values.erase(key);
    changedKeys.insert(key);
}

// Emptying the table covers the earlier changes, so their marks can go. Keys set afterwards are
// marked anew and written after the table has been emptied.
void KeyValueStore::DeleteAll() {
    values.clear();
    changedKeys.clear();
    deleteAllPending = true;
}

// A sorted copy, because the map's own order is unspecified; later changes to the store don't show
// in it.
std::vector<std::pair<std::string, KeyValueStore::Value>> KeyValueStore::Entries() const {
    std::vector<std::pair<std::string, Value>> entries(values.begin(), values.end());
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return entries;
}

void KeyValueStore::SetAside(const std::string& key) {
    asideKeys.insert(key);
}

// The statements of one save, inside its transaction; SQLite's result code.
int KeyValueStore::WriteChanges() {
    SqliteDatabase& database = connection->database;
    // Takes the write lock at once, so a database locked by another writer fails here, before any
    // change. Each later step runs only while `resultCode` is SQLITE_OK.
    int resultCode = database.Execute("BEGIN IMMEDIATE");
    std::vector<std::string> asideNow;
    // Picks only the unreadable rows that this save would overwrite or delete; the others stay
    // untouched in "prefs".
    for (const std::string& key : asideKeys)
        if (deleteAllPending || changedKeys.contains(key))
            asideNow.push_back(key);
    if (resultCode == SQLITE_OK && !asideNow.empty())
        resultCode = database.Execute(
            "CREATE TABLE IF NOT EXISTS prefs_aside (key TEXT NOT NULL, value, found TEXT NOT NULL)");
    // The copy reads from "prefs", so it must come before the deletions and writes below. A key
    // whose row is gone by now copies nothing and still counts as done.
    for (auto key = asideNow.begin(); resultCode == SQLITE_OK && key != asideNow.end(); ++key) {
        SqliteStatement keep = database.Prepare(
            "INSERT INTO prefs_aside (key, value, found) SELECT key, value, ?2 FROM prefs WHERE key = ?1",
            resultCode);
        if (resultCode != SQLITE_OK)
            break;
        keep.Bind(1, std::string_view(*key));
        keep.Bind(2, std::string_view(UtcStamp()));
        int step = keep.Step();
        resultCode = step == SQLITE_DONE ? SQLITE_OK : step;
    }
    // Must come before the loop: after `DeleteAll` and `SetInt("a", 1)` the table is emptied first
    // and then gets the row "a"; the other way round, the new row would be lost.
    if (resultCode == SQLITE_OK && deleteAllPending)
        resultCode = database.Execute("DELETE FROM prefs");
    for (auto key = changedKeys.begin(); resultCode == SQLITE_OK && key != changedKeys.end(); ++key) {
        auto found = values.find(*key);
        SqliteStatement& statement = found == values.end() ? connection->remove : connection->upsert;
        // The same two statements serve all keys, and SQLite takes new bindings only once the
        // previous run has been reset.
        statement.Reset();
        statement.Bind(1, std::string_view(*key));
        if (found != values.end())
            std::visit([&](const auto& value) { BindValue(statement, value); }, found->second);
        int step = statement.Step();
        resultCode = step == SQLITE_DONE ? SQLITE_OK : step;
    }
    if (resultCode == SQLITE_OK)
        resultCode = database.Execute("COMMIT");
    // Forgotten only after the commit, because a rollback also undoes the copies. From then on the
    // key's row holds an ordinary value, which needs no copy.
    if (resultCode == SQLITE_OK)
        for (const std::string& key : asideNow)
            asideKeys.erase(key);
    return resultCode;
}

void KeyValueStore::LogSaveFailure(const std::string& message) {
    const auto now = std::chrono::steady_clock::now();
    // Failures at 0, 20, 40 and 60 seconds give two reports: the one at 0, and the one at 60,
    // which mentions 2 more. The steady clock keeps the interval right when the system time is
    // changed.
    if (lastFailureLogged && now - *lastFailureLogged < failureLogInterval) {
        ++unloggedFailures;
        return;
    }
    Log::Error("[KeyValueStore]: couldn't save {} changes to \"{}\": {}; they are kept and saved again "
               "({} more failures since the last report)",
               changedKeys.size(), file.string(), message, unloggedFailures);
    lastFailureLogged = now;
    unloggedFailures = 0;
}

bool KeyValueStore::Save() {
    // Having nothing to write counts as success, also for a read-only store.
    if (!deleteAllPending && changedKeys.empty())
        return true;
    if (readOnly || !connection)
        return false; // said when it was opened
    SqliteDatabase& database = connection->database;
    // After a failed save, this first tries to move the log into the database and cut it to zero
    // length, which can free disk space. It has to run before the transaction starts; its result
    // is not checked, as the save below shows whether writing works.
    if (checkpointFirst)
        database.Execute("PRAGMA wal_checkpoint(TRUNCATE)");
    // `Done` follows only after a successful commit, so an observer that gets `Starting` must
    // allow for it staying away.
    if (commitObserver)
        commitObserver(CommitStage::Starting);
    if (int resultCode = WriteChanges(); resultCode != SQLITE_OK) {
        // Read before the rollback, which would replace the error text. If BEGIN itself failed, no
        // transaction is open and the rollback's own error is ignored.
        std::string message = database.ErrorMessage();
        database.Execute("ROLLBACK");
        checkpointFirst = true;
        LogSaveFailure(message);
        return false;
    }
    // Set only when a failure was reported since the last successful save, so ordinary saves log
    // nothing.
    if (lastFailureLogged)
        Log::Info("[KeyValueStore]: saved to \"{}\" again", file.string());
    checkpointFirst = false;
    lastFailureLogged.reset();
    unloggedFailures = 0;
    changedKeys.clear();
    deleteAllPending = false;
    if (commitObserver)
        commitObserver(CommitStage::Done);
    return true;
}

// A failed save leaves the request standing, so the next call tries again.
void KeyValueStore::SaveIfRequested() {
    if (saveRequested && Save())
        saveRequested = false;
}

} // namespace engine
