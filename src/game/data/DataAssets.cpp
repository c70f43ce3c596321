#include "game/data/DataAssets.h"

#include "engine/log/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace game {

std::filesystem::path DataAssets::Folder() {
    if (const char* configured = std::getenv("COINMERGE_ASSETS_DIR"); configured && *configured)
        return configured;
    return std::filesystem::path(COINMERGE_SOURCE_DIR) / "assets" / "data";
}

std::filesystem::path DataAssets::FileOf(std::string_view name) {
    return Folder() / (std::string(name) + ".json");
}

std::optional<std::string> DataAssets::Read(std::string_view name) {
    const std::filesystem::path file = FileOf(name);
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        engine::Log::Error("[DataAssets]: couldn't open the asset \"{}\" at \"{}\"", name, file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << input.rdbuf();
    if (input.bad()) {
        engine::Log::Error("[DataAssets]: couldn't read the asset \"{}\" at \"{}\"", name, file.string());
        return std::nullopt;
    }
    return text.str();
}

void DataAssets::LogUnreadable(std::string_view name) {
    engine::Log::Error("[DataAssets]: \"{}\" is not a readable \"{}\" asset; its defaults are used",
                       FileOf(name).string(), name);
}

} // namespace game
