#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

// The device's key-value store: ints, floats and strings under string keys, in one SQLite file (WAL).
// Changes are visible to reads at once and reach the file with the next `Save` (or when the store is
// destroyed); `RequestSave` gathers the saves asked for during a frame into one commit at its end. Main
// thread only.
class KeyValueStore {
    struct Token {
        explicit Token() = default;
    };

public:
    using Value = std::variant<int, float, std::string>;
    struct Connection;

    // Opens or creates `file`. A file that is not a readable store is moved aside (renamed with a
    // ".corrupt-<UTC time>" suffix, never deleted) and a fresh store starts in its place; when no file can be
    // used at all, the store keeps its values in memory for this run. Both cases are logged.
    static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& file);
    ~KeyValueStore(); // saves
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // The stored value, or `defaultValue` when the key is missing or holds a value of another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Commits every change since the last save in one transaction. On failure the changes stay pending
    // (the next save tries again), the failure is logged and the result is false.
    bool Save();
    // Asks for a save at the end of the frame: `SaveIfRequested` then commits every change made meanwhile in
    // one transaction.
    void RequestSave() { saveRequested = true; }
    // Saves when a save was asked for; a failed save stays asked for, so the next frame tries again.
    void SaveIfRequested();

    const std::filesystem::path& File() const { return file; }

    // made by `Open` only
    KeyValueStore(Token, std::filesystem::path storeFile, std::unique_ptr<Connection> storeConnection,
                  std::unordered_map<std::string, Value> storedValues);

private:
    void Set(const std::string& key, Value value);
    template <class T> const T* Find(const std::string& key) const;

    std::filesystem::path file;
    std::unique_ptr<Connection> connection;
    std::unordered_map<std::string, Value> values; // what reads see: the file plus pending changes
    std::unordered_set<std::string> changedKeys;   // set or deleted since the last save
    bool deleteAllPending = false;                 // every row goes before `changedKeys` are written
    bool saveRequested = false;
};

} // namespace engine
