/*
 * Maps asset names to JSON files and reads their text. Read() and LogUnreadable() both get the
 * path from FileOf(), so the file opened and the file named in the log are the same.
 */
#include "game/data/DataAssets.h"

#include "engine/log/Log.h"
#include "engine/platform/AssetDirectory.h"
#include "engine/platform/TextFile.h"

namespace game {

std::filesystem::path DataAssets::Folder() {
    return engine::AssetDirectory::Resolve() / "data";
}

std::filesystem::path DataAssets::FileOf(std::string_view name) {
    return Folder() / (std::string(name) + ".json");
}

std::optional<std::string> DataAssets::Read(std::string_view name) {
    engine::TextFile file = engine::TextFile::Read(FileOf(name));
    // The error text decides, not the content: an empty text without an error is returned and left
    // for the parser to judge.
    if (!file.error.empty()) {
        engine::Log::Error("[DataAssets]: couldn't read the asset \"{}\": {}", name, file.error);
        return std::nullopt;
    }
    return std::move(file.text);
}

void DataAssets::LogUnreadable(std::string_view name) {
    engine::Log::Error("[DataAssets]: \"{}\" is not a readable \"{}\" asset; its defaults are used",
                       FileOf(name).string(), name);
}

} // namespace game
