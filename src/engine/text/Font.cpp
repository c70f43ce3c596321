/*
 * Opens font files through SDL2_ttf and measures text with them. A `FontCache` hands out one
 * `Font` per face and size, and the fonts of a face share one `FontFile`, which owns the SDL
 * handle and keeps the library started. The pixel size is state of that shared handle, so it is
 * set again whenever a font of another size asks for it.
 */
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
    // Made on the first call, so it is ready even for a font built during static initialisation.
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
    // Only a start that succeeded is matched by a stop; otherwise this would take away another
    // holder's count.
    if (ready)
        TTF_Quit();
}

class FontFile {
public:
    explicit FontFile(const std::filesystem::path& path) {
        // The library has already logged its failure; the handle stays null and the font empty.
        if (!library.Ready())
            return;
        std::lock_guard guard(LibraryLock());
        // Opened at 1 pixel: every font sets its own size before it is used.
        handle = TTF_OpenFont(path.string().c_str(), 1);
        if (!handle)
            Log::Error("[Font]: couldn't open the font \"{}\": {}", path.string(), TTF_GetError());
    }
    ~FontFile() {
        if (!handle)
            return;
        // The guard ends with this body, before the `library` member is destroyed and takes the
        // same lock, which is not recursive.
        std::lock_guard guard(LibraryLock());
        TTF_CloseFont(handle);
    }
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    bool Loaded() const { return handle != nullptr; }
    TTF_Font* AtSize(int pixelSize) {
        // `size` follows only a change that succeeded, so a failed one is tried again at the next
        // use. Uses at 12, 12, 20 and 12 pixels set the size three times.
        if (handle && size != pixelSize && TTF_SetFontSize(handle, pixelSize) == 0)
            size = pixelSize;
        return handle;
    }

private:
    TtfLibrary library; // declared first: outlives the handle
    TTF_Font* handle = nullptr;
    // Has to match the size the constructor opens the file at, or `AtSize` could skip a change
    // that is needed.
    int size = 1;
};

Font::Font(const std::filesystem::path& path, int size) : Font(std::make_shared<FontFile>(path), size) {}

Font::Font(std::shared_ptr<FontFile> fontFile, int size) : file(std::move(fontFile)), pixelSize(size) {
    assert(size > 0 && "Font needs a positive pixel size");
    // Looks at the member, since the parameter has been moved from.
    assert(file && "Font needs a file; make one with the path for a font of its own");
}

Font::~Font() = default;

bool Font::Loaded() const {
    return file->Loaded();
}

TTF_Font* Font::Handle() const {
    return file->AtSize(pixelSize);
}

Vector2 Font::Measure(std::string_view utf8) const {
    TTF_Font* handle = Handle();
    if (!handle)
        return {};
    int width = 0;
    int height = 0;
    // SDL2_ttf expects a terminated string, which a view need not be, so the text is copied.
    if (TTF_SizeUTF8(handle, std::string(utf8).c_str(), &width, &height) != 0)
        return {};
    return {static_cast<float>(width), static_cast<float>(height)};
}

FontCache::FontCache(std::filesystem::path fontFolder) : folder(std::move(fontFolder)) {}

FontCache::~FontCache() = default;

const Font& FontCache::Get(FontFace face, int pixelSize) {
    auto key = std::make_pair(face, pixelSize);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        // A new face gets a null entry that is filled through this reference. A file that failed
        // to open still leaves a `FontFile` there, so it is neither opened nor logged again.
        // Regular at 12 and at 20 pixels makes two fonts on one file.
        std::shared_ptr<FontFile>& file = files[face];
        if (!file)
            file = std::make_shared<FontFile>(
                folder / (face == FontFace::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"));
        found = fonts.emplace(key, std::make_unique<Font>(file, pixelSize)).first;
    }
    // The reference stays valid while the cache lives: entries are not removed, and adding others
    // does not move the font.
    return *found->second;
}

} // namespace engine
