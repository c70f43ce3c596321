#pragma once

#include <filesystem>

namespace engine {

// Finds the folder of the program's assets (its data/ and streaming/ folders): $COINMERGE_ASSETS_DIR when
// set; else the first of these that is a folder: `assets` beside the executable, the install prefix's
// `share/coinmerge/assets` (the prefix being the folder above the executable's), the source tree's `assets`
// (development builds). Looked up on each call, which costs a few file checks.
class AssetDirectory {
public:
    static std::filesystem::path Resolve();
    // The same lookup for the executable at `executable`.
    static std::filesystem::path Resolve(const std::filesystem::path& executable);
    // The running program's file, or nothing when the system does not tell.
    static std::filesystem::path Executable();
};

} // namespace engine
