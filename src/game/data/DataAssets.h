#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The data assets of the game: JSON files under the asset folder, read by name ("ChaptersSO" is
// ChaptersSO.json; "Resources/ProjectConstants" is the build-switch asset of the resources folder).
class DataAssets {
public:
    // The `data` folder of the program's assets (engine::AssetDirectory).
    static std::filesystem::path Folder();
    // The file that holds the asset `name`.
    static std::filesystem::path FileOf(std::string_view name);
    // The text of the asset; a missing or unreadable file, or a folder in its place, is logged and gives
    // nothing.
    static std::optional<std::string> Read(std::string_view name);
    // The asset made by `parse` (text -> std::unique_ptr<T>, empty when the text is not the asset) from the
    // file's text; a missing or unreadable file, or a text that `parse` rejects, is logged and gives a
    // default T.
    template <typename T, typename Parse> static std::unique_ptr<T> Load(std::string_view name, Parse parse) {
        if (std::optional<std::string> text = Read(name)) {
            if (std::unique_ptr<T> loaded = parse(*text))
                return loaded;
            LogUnreadable(name);
        }
        return std::make_unique<T>();
    }

private:
    static void LogUnreadable(std::string_view name);
};

} // namespace game
