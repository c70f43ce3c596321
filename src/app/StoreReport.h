#pragma once

#include <string>

namespace engine {
class KeyValueStore;
}

namespace app {

// What the store holds, in the forms the store check prints and the commit log writes, so that the two can be
// compared: the numbers as "Key=value" separated by blanks, sorted by key, and a fingerprint of every key and
// value (16 hex digits) that differs when anything stored differs.
std::string StoredNumbers(const engine::KeyValueStore& store);
std::string StoreFingerprint(const engine::KeyValueStore& store);

// Logs every commit of `store`: "[KeyValueStore]: commit 7 starts: State=... Numbers=..." before it, and
// "[KeyValueStore]: commit 7 done" once it reached the file.
void LogCommits(engine::KeyValueStore& store);

} // namespace app
