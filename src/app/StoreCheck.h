#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// The exit codes of --check-store.
enum StoreCheckResult : int {
    StoreIsSound = 0,
    StoreUnreadable = 1, // the store cannot be opened, or is no database, or is damaged
    StoreWrongShape = 3, // its table is not the store's table of keys and values
    StoreOutOfRange = 4, // a value is out of its range or cannot be read, or the saved board is not sound
};

// The program's --check-store mode: reads the player's store in `dataDir` (empty: the default data folder)
// without changing, moving or creating anything, checks that it is readable, that its values lie in their
// ranges and that its saved board is a valid record, and writes what it holds to `out`: "State=" its
// fingerprint, "Numbers=" its numbers, "BoardItems=" the items of the saved board, one a line. Problems go
// to `problems`. Returns one of StoreCheckResult.
int CheckStore(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& problems);

} // namespace app
