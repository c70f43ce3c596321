#include "engine/text/Font.h"

#include "engine/log/Log.h"

#include <SDL_ttf.h>

#include <cassert>
#include <mutex>
#include <string>

namespace engine {

namespace {

// SDL2_ttf's start, stop, open and close share its library state; fonts of different threads draw apart.
std::mutex& LibraryLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

TtfLibrary::TtfLibrary() {
    std::lock_guard guard(LibraryLock());
    ready = TTF_Init() == 0;
    if (!ready)
        Log::Error("[Font]: couldn't start SDL_ttf: {}", TTF_GetError());
}

TtfLibrary::~TtfLibrary() {
    std::lock_guard guard(LibraryLock());
    if (ready)
        TTF_Quit();
}

void Font::Closer::operator()(TTF_Font* font) const {
    std::lock_guard guard(LibraryLock());
    TTF_CloseFont(font);
}

Font::Font(const std::filesystem::path& file, int size) : pixelSize(size) {
    assert(size > 0 && "Font needs a positive pixel size");
    if (!library.Ready())
        return;
    std::lock_guard guard(LibraryLock());
    handle.reset(TTF_OpenFont(file.string().c_str(), size));
    if (!handle)
        Log::Error("[Font]: couldn't open the font \"{}\": {}", file.string(), TTF_GetError());
}

Font::~Font() = default;

Vector2 Font::Measure(std::string_view utf8) const {
    if (!handle)
        return {};
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(handle.get(), std::string(utf8).c_str(), &width, &height) != 0)
        return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

FontCache::FontCache(std::filesystem::path fontFolder) : folder(std::move(fontFolder)) {}

const Font& FontCache::Get(FontFace face, int pixelSize) {
    auto key = std::make_pair(face, pixelSize);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        const char* file = face == FontFace::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
        found = fonts.emplace(key, std::make_unique<Font>(folder / file, pixelSize)).first;
    }
    return *found->second;
}

} // namespace engine
