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

// One face opened at one pixel size. A file that cannot be opened is logged and leaves the font
// empty: text drawn with an empty font is skipped. Fonts may be opened and used on several threads, each font
// by one thread at a time.
class Font {
public:
    Font(const std::filesystem::path& file, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Loaded() const { return handle != nullptr; }
    int PixelSize() const { return pixelSize; }
    TTF_Font* Handle() const { return handle.get(); }
    // Advance width and line height of the text, in pixels; (0, 0) for an empty font.
    Vector2 Measure(std::string_view utf8) const;

private:
    struct Closer {
        void operator()(TTF_Font* font) const;
    };

    TtfLibrary library; // declared first: outlives the handle
    std::unique_ptr<TTF_Font, Closer> handle;
    int pixelSize;
};

// The fonts in use, opened once per (face, pixel size) from one folder; for one thread at a time.
class FontCache {
public:
    static constexpr const char* SystemFolder = "/usr/share/fonts/truetype/dejavu";

    explicit FontCache(std::filesystem::path fontFolder = SystemFolder);

    // Never fails: a face whose file is missing gives an empty font (logged once per size).
    const Font& Get(FontFace face, int pixelSize);

private:
    std::filesystem::path folder;
    std::map<std::pair<FontFace, int>, std::unique_ptr<Font>> fonts;
};

} // namespace engine
