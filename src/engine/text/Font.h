#pragma once

#include "engine/math/Vector.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Holds SDL2_ttf initialised while it lives; SDL2_ttf counts the holders, so any number may coexist, on any
// threads.
class TtfLibrary {
public:
    TtfLibrary();
    ~TtfLibrary();
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;

    bool Ready() const { return ready; }

private:
    bool ready = false;
};

enum class FontFace { Regular, Bold };

// A font file opened once, shared by the fonts of its sizes: each sets its own size on it as it is used.
class FontFile;

// One face at one pixel size. A file that cannot be opened is logged and leaves the font empty: text drawn
// with an empty font is skipped. Fonts may be opened and used on several threads, each font by one thread at
// a time (the fonts of one FontCache share their files, so one thread at a time for all of them).
class Font {
public:
    // On a file of its own.
    Font(const std::filesystem::path& file, int pixelSize);
    // On `file`, shared with other sizes of the face.
    Font(std::shared_ptr<FontFile> file, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Loaded() const;
    int PixelSize() const { return pixelSize; }
    // The opened file at this font's size: valid for drawing until another font of the same file is used.
    TTF_Font* Handle() const;
    // Advance width and line height of the text, in pixels; (0, 0) for an empty font.
    Vector2 Measure(std::string_view utf8) const;

private:
    std::shared_ptr<FontFile> file;
    int pixelSize;
};

// The fonts in use, opened once per (face, pixel size) from one folder, each face's file once; for one thread
// at a time.
class FontCache {
public:
    static constexpr const char* SystemFolder = "/usr/share/fonts/truetype/dejavu";

    explicit FontCache(std::filesystem::path fontFolder = SystemFolder);
    ~FontCache();

    // Never fails: a face whose file is missing gives an empty font (logged once per face).
    const Font& Get(FontFace face, int pixelSize);

private:
    std::filesystem::path folder;
    std::map<FontFace, std::shared_ptr<FontFile>> files;
    std::map<std::pair<FontFace, int>, std::unique_ptr<Font>> fonts;
};

} // namespace engine
