#pragma once

#include "engine/math/Vector.h"
#include "engine/platform/SdlHandles.h"

#include <memory>

namespace engine {

// The pixels of one picture (RGBA32), shared by every sprite cut from it. Immutable once made; each renderer
// makes one texture of it on first use and keeps it while the sheet lives.
class SpriteSheet {
public:
    // Takes the surface, converted to RGBA32 when it has another format; `surface` must not be null.
    explicit SpriteSheet(SurfacePtr surface);

    SDL_Surface* Surface() const { return pixels.get(); }
    // Whether every pixel is fully opaque: such a sheet draws without blending.
    bool Opaque() const { return opaque; }
    int Width() const { return pixels ? pixels->w : 0; }
    int Height() const { return pixels ? pixels->h : 0; }

private:
    SurfacePtr pixels;
    bool opaque = false;
};

// Widths of the fixed edges of a 9-slice sprite, in sprite pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool IsZero() const { return left <= 0.0f && bottom <= 0.0f && right <= 0.0f && top <= 0.0f; }
};

// A picture to draw: a rectangle of a sheet with a pivot, a scale (pixels per local unit) and optional
// 9-slice borders. A value type that shares its sheet; a default-made sprite is empty and draws nothing.
class Sprite {
public:
    Sprite() = default;
    // `rect` in sheet pixels (y downward) must lie inside the sheet; `pivot` is normalised, (0, 0) the
    // lower-left corner; `pixelsPerUnit` sprite pixels span one local unit of the object that draws it.
    Sprite(std::shared_ptr<const SpriteSheet> sheet, SDL_Rect rect, float pixelsPerUnit = 1.0f,
           Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});
    // The whole surface as one sprite; a null surface (a failed platform call) is logged and gives an empty
    // sprite.
    static Sprite FromSurface(SurfacePtr surface, float pixelsPerUnit = 1.0f, Vector2 pivot = {0.5f, 0.5f});

    explicit operator bool() const { return sheet != nullptr; }
    bool operator==(const Sprite& other) const;

    const std::shared_ptr<const SpriteSheet>& Sheet() const { return sheet; }
    SDL_Rect PixelRect() const { return rect; }
    // The same rectangle in floats, as drawing takes it.
    SDL_FRect SourceRect() const {
        return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
                static_cast<float>(rect.h)};
    }
    // Width and height in sprite pixels.
    Vector2 PixelSize() const { return {static_cast<float>(rect.w), static_cast<float>(rect.h)}; }
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    const SpriteBorder& Border() const { return border; }
    // The same picture with other 9-slice borders (sprite pixels).
    Sprite WithBorder(SpriteBorder value) const;

private:
    std::shared_ptr<const SpriteSheet> sheet;
    SDL_Rect rect{0, 0, 0, 0};
    float pixelsPerUnit = 1.0f;
    Vector2 pivot{0.5f, 0.5f};
    SpriteBorder border;
};

} // namespace engine
