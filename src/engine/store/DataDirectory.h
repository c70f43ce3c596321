#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// Finds the folder that holds the player's data: the caller's --data-dir value, else $COINMERGE_DATA_DIR,
// else $XDG_DATA_HOME/coinmerge, else ~/.local/share/coinmerge.
class DataDirectory {
public:
    static constexpr const char* storeFileName = "prefs.sqlite";

    // The folder, created when missing (a failure is logged; the path is still returned).
    // An empty `dataDirOption` means the option was not given.
    static std::filesystem::path Resolve(std::string_view dataDirOption = {});
    // Resolve(dataDirOption) / "prefs.sqlite"
    static std::filesystem::path StoreFile(std::string_view dataDirOption = {});
};

} // namespace engine
