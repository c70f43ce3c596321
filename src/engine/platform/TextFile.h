#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The whole text of a file, or why it could not be read.
struct TextFile {
    std::string error; // empty when the file was read: "couldn't open ...", "... is a folder"
    std::string text;

    // Reads `path`; a folder, a missing file and an unreadable one give an error.
    static TextFile Read(const std::filesystem::path& path);
};

} // namespace engine
