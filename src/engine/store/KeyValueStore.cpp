#include "engine/store/KeyValueStore.h"

#include "engine/log/Log.h"
#include "engine/store/SqliteDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>

namespace engine {

namespace fs = std::filesystem;

struct KeyValueStore::Connection {
    SqliteDatabase database;
    SqliteStatement upsert;
    SqliteStatement remove;
};

namespace {

// Files SQLite keeps next to a database; they belong to it and move with it.
constexpr const char* siblingSuffixes[] = {"-wal", "-shm", "-journal"};

constexpr const char* rowsQuery = "SELECT key, value FROM prefs";

enum class OpenFailure { None, Unreadable, Unavailable };

struct OpenAttempt {
    std::unique_ptr<KeyValueStore::Connection> connection;
    std::unordered_map<std::string, KeyValueStore::Value> values;
    OpenFailure failure = OpenFailure::None;
    std::string message;
};

bool MeansUnreadable(int resultCode) {
    int primary = resultCode & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::optional<KeyValueStore::Value> ReadValue(const SqliteStatement& rows, int column) {
    switch (rows.ColumnType(column)) {
    case SQLITE_INTEGER: {
        std::int64_t value = rows.ColumnInt(column);
        if (value < INT_MIN || value > INT_MAX)
            return std::nullopt;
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
    in.read(header, sizeof header);
    return in.gcount() == 0 ||
           (in.gcount() == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0);
}

OpenAttempt TryOpen(const std::string& file) {
    OpenAttempt attempt;
    auto fail = [&](int resultCode, bool unreadable, std::string message) {
        attempt.failure =
            unreadable || MeansUnreadable(resultCode) ? OpenFailure::Unreadable : OpenFailure::Unavailable;
        attempt.message = std::move(message);
        attempt.connection.reset();
        attempt.values.clear();
        return std::move(attempt);
    };

    if (file != ":memory:" && !LooksLikeADatabase(file))
        return fail(SQLITE_NOTADB, true, "file is not a database");

    int resultCode = SQLITE_OK;
    attempt.connection = std::make_unique<KeyValueStore::Connection>();
    SqliteDatabase& database = attempt.connection->database;
    database = SqliteDatabase::Open(file, resultCode);
    if (resultCode != SQLITE_OK)
        return fail(resultCode, false, database.ErrorMessage());

    // Checks that only read come first: a file that is not ours is moved aside as it was found.
    std::string check = database.QueryText("PRAGMA quick_check", resultCode);
    if (resultCode != SQLITE_OK)
        return fail(resultCode, false, database.ErrorMessage());
    if (check != "ok")
        return fail(SQLITE_CORRUPT, true, check);
    std::string existing =
        database.QueryText("SELECT type FROM sqlite_schema WHERE name = 'prefs'", resultCode);
    if (resultCode != SQLITE_OK)
        return fail(resultCode, false, database.ErrorMessage());
    if (!existing.empty()) {
        SqliteStatement probe = database.Prepare(rowsQuery, resultCode);
        if (resultCode != SQLITE_OK)
            return fail(resultCode, resultCode == SQLITE_ERROR, database.ErrorMessage());
    }

    std::string journalMode = database.QueryText("PRAGMA journal_mode=WAL", resultCode);
    if (resultCode != SQLITE_OK)
        return fail(resultCode, false, database.ErrorMessage());
    if (journalMode != "wal" && file != ":memory:")
        Log::Warning("[KeyValueStore]: \"{}\" runs in journal mode \"{}\" instead of WAL", file, journalMode);
    if ((resultCode = database.Execute("PRAGMA synchronous=FULL")) != SQLITE_OK)
        return fail(resultCode, false, database.ErrorMessage());
    resultCode = database.Execute(
        "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
    if (resultCode != SQLITE_OK)
        return fail(resultCode, false, database.ErrorMessage());

    SqliteStatement rows = database.Prepare(rowsQuery, resultCode);
    if (resultCode != SQLITE_OK)
        return fail(resultCode, false, database.ErrorMessage());
    while ((resultCode = rows.Step()) == SQLITE_ROW) {
        std::string key = rows.ColumnText(0);
        if (std::optional<KeyValueStore::Value> value = ReadValue(rows, 1))
            attempt.values.emplace(std::move(key), std::move(*value));
        else
            Log::Warning(
                "[KeyValueStore]: skipped key \"{}\" of \"{}\": its value is not an int, float or string",
                key, file);
    }
    if (resultCode != SQLITE_DONE)
        return fail(resultCode, false, database.ErrorMessage());

    attempt.connection->upsert =
        database.Prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", resultCode);
    if (resultCode != SQLITE_OK)
        return fail(resultCode, false, database.ErrorMessage());
    attempt.connection->remove = database.Prepare("DELETE FROM prefs WHERE key = ?1", resultCode);
    if (resultCode != SQLITE_OK)
        return fail(resultCode, false, database.ErrorMessage());
    return attempt;
}

void BindValue(SqliteStatement& statement, int value) {
    statement.Bind(2, static_cast<std::int64_t>(value));
}
void BindValue(SqliteStatement& statement, float value) {
    statement.Bind(2, static_cast<double>(value));
}
void BindValue(SqliteStatement& statement, const std::string& value) {
    statement.Bind(2, std::string_view(value));
}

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
    std::string stem = ".corrupt-" + UtcStamp();
    fs::path aside = WithSuffix(file, stem);
    for (int n = 2; AnyExists(aside); ++n)
        aside = WithSuffix(file, stem + "-" + std::to_string(n));

    std::error_code failure;
    if (fs::exists(file, failure))
        fs::rename(file, aside, failure);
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

} // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& file) {
    OpenAttempt attempt = TryOpen(file.string());
    if (attempt.failure == OpenFailure::Unreadable) {
        std::string moveError;
        if (std::optional<fs::path> aside = MoveAside(file, moveError)) {
            Log::Error("[KeyValueStore]: \"{}\" is not a readable store ({}); moved it to \"{}\" and started "
                       "a fresh "
                       "store",
                       file.string(), attempt.message, aside->string());
            attempt = TryOpen(file.string());
        } else {
            attempt.message += "; moving it aside failed: " + moveError;
        }
    }
    if (attempt.failure != OpenFailure::None) {
        Log::Error("[KeyValueStore]: couldn't use \"{}\" ({}); values of this run are kept in memory only",
                   file.string(), attempt.message);
        attempt = TryOpen(":memory:");
    }
    return std::make_unique<KeyValueStore>(Token{}, file, std::move(attempt.connection),
                                           std::move(attempt.values));
}

KeyValueStore::KeyValueStore(Token, fs::path storeFile, std::unique_ptr<Connection> storeConnection,
                             std::unordered_map<std::string, Value> storedValues)
    : file(std::move(storeFile)), connection(std::move(storeConnection)), values(std::move(storedValues)) {}

KeyValueStore::~KeyValueStore() {
    Save();
}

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

template <class T> const T* KeyValueStore::Find(const std::string& key) const {
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return values.contains(key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    values.erase(key);
    changedKeys.insert(key);
}

void KeyValueStore::DeleteAll() {
    values.clear();
    changedKeys.clear();
    deleteAllPending = true;
}

bool KeyValueStore::Save() {
    if (!deleteAllPending && changedKeys.empty())
        return true;
    if (!connection)
        return false;
    SqliteDatabase& database = connection->database;
    int resultCode = database.Execute("BEGIN IMMEDIATE");
    if (resultCode == SQLITE_OK && deleteAllPending)
        resultCode = database.Execute("DELETE FROM prefs");
    for (auto key = changedKeys.begin(); resultCode == SQLITE_OK && key != changedKeys.end(); ++key) {
        auto found = values.find(*key);
        SqliteStatement& statement = found == values.end() ? connection->remove : connection->upsert;
        statement.Reset();
        statement.Bind(1, std::string_view(*key));
        if (found != values.end())
            std::visit([&](const auto& value) { BindValue(statement, value); }, found->second);
        int step = statement.Step();
        resultCode = step == SQLITE_DONE ? SQLITE_OK : step;
    }
    if (resultCode == SQLITE_OK)
        resultCode = database.Execute("COMMIT");
    if (resultCode != SQLITE_OK) {
        std::string message = database.ErrorMessage();
        database.Execute("ROLLBACK");
        Log::Error("[KeyValueStore]: couldn't save {} changes to \"{}\": {}", changedKeys.size(),
                   file.string(), message);
        return false;
    }
    changedKeys.clear();
    deleteAllPending = false;
    return true;
}

void KeyValueStore::SaveIfRequested() {
    if (saveRequested && Save())
        saveRequested = false;
}

} // namespace engine
