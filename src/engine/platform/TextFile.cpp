/*
 * Reads a file whole into a string, giving an error text instead of throwing when it cannot be
 * opened.
 */
#include "engine/platform/TextFile.h"

#include <fstream>
#include <sstream>

namespace engine {

TextFile TextFile::Read(const std::filesystem::path& path) {
    std::error_code ignored;
    // A folder opens as a stream that reads nothing.
    if (std::filesystem::is_directory(path, ignored))
        return {path.string() + " is a folder", {}};
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {"couldn't open " + path.string(), {}};
    std::ostringstream content;
    // An empty file sets failbit on `content`, not on `file`, so it gives empty text without an
    // error.
    content << file.rdbuf();
    if (file.bad())
        return {"couldn't read " + path.string(), {}};
    return {{}, content.str()};
}

} // namespace engine
