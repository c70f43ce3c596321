#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The device's key-value store: ints, floats and strings under string keys, in one SQLite file (WAL).
// Changes are visible to reads at once and reach the file with the next `Save` (or when the store is
// destroyed); `RequestSave` gathers the saves asked for during a frame into one commit at its end. Main
// thread only. The file is opened defensively: its schema is not trusted, triggers and views do not run.
class KeyValueStore {
    struct Token {
        explicit Token() = default;
    };

public:
    using Value = std::variant<int, float, std::string>;
    struct Connection;

    // How a store file was found by `Inspect`.
    enum class FileState {
        Sound,      // a store (or no file yet: a fresh store)
        Unreadable, // not a database, or damaged
        WrongShape, // a database whose "prefs" is not a table of a key (its primary key) and a value
        Unopenable, // it could not be opened at all (a folder, no permission)
    };
    struct Inspection {
        FileState state = FileState::Sound;
        std::string message;                  // what was wrong
        std::unique_ptr<KeyValueStore> store; // the values found, read-only; set when Sound
    };
    enum class CommitStage { Starting, Done };

    // Opens or creates `file`. A file that is not a readable store is moved aside (renamed with a
    // ".corrupt-<UTC time>" suffix, never deleted) and a fresh store starts in its place; a file that can
    // only be read is read, and the changes of this run are kept in memory; when no file can be used at all,
    // the store keeps its values in memory for this run. Each case is logged.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
    // Reads `file` without changing, moving or creating it.
    static Inspection Inspect(const std::filesystem::path& file);
    ~KeyValueStore(); // saves
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // The stored value as that type, or `defaultValue` when the key is missing or holds something that is
    // not such a value: an int reads as a float, a whole float in range as an int, numeric text as its
    // number, and numbers as their decimal text.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    // The same, with nothing for a missing key or one whose value does not read as that type.
    std::optional<int> FindInt(const std::string& key) const;
    std::optional<float> FindFloat(const std::string& key) const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Every key and value, sorted by key.
    std::vector<std::pair<std::string, Value>> Entries() const;

    // Keeps the value the file holds for `key` in the table "prefs_aside" (with the time it was found), in
    // the commit that first replaces or deletes it. For values that could not be read.
    void SetAside(const std::string& key);

    // Commits every change since the last save in one transaction. On failure the changes stay pending (the
    // next save tries again, after a checkpoint of the write-ahead log), the failure is logged (once a
    // minute while it lasts) and the result is false. A read-only store keeps its changes and gives false.
    bool Save();
    // Asks for a save at the end of the frame: `SaveIfRequested` then commits every change made meanwhile in
    // one transaction.
    void RequestSave() { saveRequested = true; }
    // Saves when a save was asked for; a failed save stays asked for, so the next frame tries again.
    void SaveIfRequested();

    // Told before every commit and after each that reached the file; the store's values are then those of
    // the commit.
    void SetCommitObserver(std::function<void(CommitStage)> observer) {
        commitObserver = std::move(observer);
    }

    const std::filesystem::path& File() const { return file; }
    // True when the file could only be read: nothing of this run is written.
    bool IsReadOnly() const { return readOnly; }

    // made by `Open` and `Inspect` only
    KeyValueStore(Token, std::filesystem::path storeFile, std::unique_ptr<Connection> storeConnection,
                  std::unordered_map<std::string, Value> storedValues, bool readOnlyFile);

private:
    void Set(const std::string& key, Value value);
    const Value* Find(const std::string& key) const;
    int WriteChanges();
    void LogSaveFailure(const std::string& message);

    std::filesystem::path file;
    std::unique_ptr<Connection> connection;
    std::unordered_map<std::string, Value> values; // what reads see: the file plus pending changes
    std::unordered_set<std::string> changedKeys;   // set or deleted since the last save
    std::unordered_set<std::string> asideKeys;     // their stored value is kept aside before it is replaced
    bool deleteAllPending = false;                 // every row goes before `changedKeys` are written
    bool saveRequested = false;
    bool readOnly = false;
    bool checkpointFirst = false; // the last save failed
    std::optional<std::chrono::steady_clock::time_point> lastFailureLogged;
    int unloggedFailures = 0;
    std::function<void(CommitStage)> commitObserver;
};

} // namespace engine
