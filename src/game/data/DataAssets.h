#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The data assets of the game: JSON files under the asset folder, read by name ("ChaptersSO" is
// ChaptersSO.json; "Resources/ProjectConstants" is the build-switch asset of the resources folder).
class DataAssets {
public:
    // $COINMERGE_ASSETS_DIR when set, else the source tree's assets/data.
    static std::filesystem::path Folder();
    // The file that holds the asset `name`.
    static std::filesystem::path FileOf(std::string_view name);
    // The text of the asset; a missing or unreadable file is logged and gives nothing.
    static std::optional<std::string> Read(std::string_view name);
};

} // namespace game
