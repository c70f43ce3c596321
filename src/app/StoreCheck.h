#pragma once

#include <filesystem>
#include <iosfwd>

namespace app {

// The program's --check-store mode: opens the player's store in `dataDir` (empty: the default data folder)
// as a restart would, checks that it is readable and that its saved board is a valid record, and writes
// the values a later check compares ("CountThrow=12" and so on, one a line) to `out`. Problems go to
// `problems`. Returns the exit code: 0 when the store is sound, 1 when not.
int CheckStore(const std::filesystem::path& dataDir, std::ostream& out, std::ostream& problems);

} // namespace app
