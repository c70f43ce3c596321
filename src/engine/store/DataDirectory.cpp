/*
 * Picks the data folder from the first source that names one and creates it, so a path from
 * `StoreFile` normally has its folder in place.
 */
#include "engine/store/DataDirectory.h"

#include "engine/log/Log.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one come out alike, so callers test only for empty.
std::string_view Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path HomeFolder() {
    if (std::string_view home = Environment("HOME"); !home.empty())
        return home;
    // `getpwuid_r` puts the strings that `entry` points to into this buffer, so `pw_dir` must be
    // turned into a path before the buffer goes, as the return below does.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    Log::Warning(
        "[DataDirectory]: neither $HOME nor the user database names a home folder; using the current folder");
    std::error_code ignored;
    return fs::current_path(ignored);
}

fs::path Choose(std::string_view dataDirOption) {
    if (!dataDirOption.empty())
        return dataDirOption;
    if (std::string_view configured = Environment("COINMERGE_DATA_DIR"); !configured.empty())
        return configured;
    // The XDG rules ignore a relative $XDG_DATA_HOME.
    if (fs::path xdg = Environment("XDG_DATA_HOME"); xdg.is_absolute())
        return xdg / "coinmerge";
    return HomeFolder() / ".local" / "share" / "coinmerge";
}

} // namespace

fs::path DataDirectory::Resolve(std::string_view dataDirOption) {
    fs::path folder = Choose(dataDirOption);
    std::error_code failure;
    // A folder that is there already is no error here, so only a real failure is logged.
    fs::create_directories(folder, failure);
    if (failure)
        Log::Error("[DataDirectory]: couldn't create \"{}\": {}", folder.string(), failure.message());
    return folder;
}

fs::path DataDirectory::StoreFile(std::string_view dataDirOption) {
    return Resolve(dataDirOption) / storeFileName;
}

} // namespace engine
