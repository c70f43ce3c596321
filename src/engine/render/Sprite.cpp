/*
 * Turns surfaces into RGBA32 sheets and takes rectangles of them as sprites. `FromSurface` screens
 * out a missing or empty surface before the sheet's constructor, which dereferences it. Copies of
 * a sprite share one sheet, so copying, comparing and re-bordering leave the pixels alone.
 */
#include "engine/render/Sprite.h"

#include "engine/log/Log.h"

#include <cassert>
#include <cstdint>

namespace engine {

namespace {

bool EveryPixelOpaque(const SDL_Surface& surface) {
    // Byte 3 of a pixel is alpha only in RGBA32; a sheet left in another format counts as not
    // opaque.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32)
        return false;
    for (int y = 0; y < surface.h; ++y) {
        // Rows are `pitch` bytes apart, which may be more than 4 * w because of padding.
        const auto* row =
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x)
            if (row[x * 4 + 3] != 255)
                return false;
    }
    return true;
}

} // namespace

SpriteSheet::SpriteSheet(SurfacePtr surface) : pixels(std::move(surface)) {
    assert(pixels && "SpriteSheet needs a surface; use Sprite::FromSurface for one that may be missing");
    if (pixels->format->format != SDL_PIXELFORMAT_RGBA32) {
        // If this fails, the sheet keeps the surface in its old format, so it still has pixels and
        // a size.
        SurfacePtr converted(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (converted)
            pixels = std::move(converted);
        else
            Log::Error("[Sprite]: couldn't convert a {}x{} surface to RGBA32: {}", pixels->w, pixels->h,
                       SDL_GetError());
    }
    opaque = EveryPixelOpaque(*pixels);
}

Sprite::Sprite(std::shared_ptr<const SpriteSheet> sheetValue, SDL_Rect rectValue, float pixelsPerUnitValue,
               Vector2 pivotValue, SpriteBorder borderValue)
    : sheet(std::move(sheetValue)), rect(rectValue), pixelsPerUnit(pixelsPerUnitValue), pivot(pivotValue),
      border(borderValue) {
    assert(sheet && "Sprite needs a sheet; a default-made Sprite is the empty one");
    // The far edges may touch the sheet's: in a sheet 64 wide, x = 48 with w = 16 passes, w = 17
    // doesn't.
    assert(rect.x >= 0 && rect.y >= 0 && rect.w > 0 && rect.h > 0 && rect.x + rect.w <= sheet->Width() &&
           rect.y + rect.h <= sheet->Height() && "Sprite rectangle must lie inside its sheet");
    assert(pixelsPerUnit > 0.0f && "Sprite needs a positive number of pixels per unit");
}

Sprite Sprite::FromSurface(SurfacePtr surface, float pixelsPerUnit, Vector2 pivot) {
    if (!surface || surface->w <= 0 || surface->h <= 0) {
        Log::Error("[Sprite]: no picture to make a sprite of: {}",
                   surface ? "the surface is empty" : SDL_GetError());
        return {};
    }
    auto sheet = std::make_shared<const SpriteSheet>(std::move(surface));
    SDL_Rect whole{0, 0, sheet->Width(), sheet->Height()};
    return Sprite(std::move(sheet), whole, pixelsPerUnit, pivot);
}

bool Sprite::operator==(const Sprite& other) const {
    // Sheets compare by identity: equal pictures in two separate sheets make unequal sprites.
    return sheet == other.sheet && rect.x == other.rect.x && rect.y == other.rect.y &&
           rect.w == other.rect.w && rect.h == other.rect.h && pixelsPerUnit == other.pixelsPerUnit &&
           pivot == other.pivot && border == other.border;
}

Sprite Sprite::WithBorder(SpriteBorder value) const {
    Sprite copy = *this;
    copy.border = value;
    return copy;
}

} // namespace engine
