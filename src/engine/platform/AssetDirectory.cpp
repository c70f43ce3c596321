/*
 * Picks the asset folder from the environment, the places around the executable or the source
 * tree, and logs the choice when it differs from the last.
 */
#include "engine/platform/AssetDirectory.h"

#include "engine/log/Log.h"

#include <array>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsFolder(const fs::path& path) {
    // Taking an error code makes a missing or unreadable path count as "no folder" instead of
    // throwing.
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// Logs the folder the first time and whenever it changes.
const fs::path& Reported(const fs::path& folder) {
    // The lock guards `last`, as lookups may come from several threads.
    static std::mutex guard;
    static fs::path last;
    std::lock_guard lock(guard);
    if (folder != last) {
        Log::Info("[AssetDirectory]: assets from \"{}\"", folder.string());
        last = folder;
    }
    // This refers to the caller's argument, which may be a temporary, so `Resolve` returns a copy.
    return folder;
}

} // namespace

fs::path AssetDirectory::Executable() {
    std::error_code failure;
    fs::path executable = fs::read_symlink("/proc/self/exe", failure);
    return failure ? fs::path() : executable;
}

fs::path AssetDirectory::Resolve() {
    return Resolve(Executable());
}

fs::path AssetDirectory::Resolve(const fs::path& executable) {
    // An empty variable counts as unset. A set one is taken without checking that the folder
    // exists.
    if (const char* configured = std::getenv("COINMERGE_ASSETS_DIR"); configured && *configured)
        return Reported(configured);
    const fs::path sourceTree = fs::path(COINMERGE_SOURCE_DIR) / "assets";
    if (!executable.empty()) {
        const fs::path folder = executable.parent_path();
        for (const fs::path& candidate :
             {folder / "assets", (folder / COINMERGE_INSTALLED_ASSETS).lexically_normal()})
            if (IsFolder(candidate))
                return Reported(candidate);
    }
    // The last resort is returned unchecked too, so callers always get a path.
    return Reported(sourceTree);
}

} // namespace engine
