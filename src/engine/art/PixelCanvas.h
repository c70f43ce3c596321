#pragma once

#include "engine/art/Paint.h"
#include "engine/art/Shape.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/platform/SdlHandles.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

class Font;

// Horizontal placement of text against its position; vertically the text's ink is always centred on it.
enum class TextAlign { Left, Center, Right };

// A rim drawn around every glyph; width 0 draws none.
struct GlyphOutline {
    float width = 0.0f; // pixels
    Color colour = Color::Black();
};

// A CPU picture of RGBA pixels for drawing art in code (not the UI's Canvas component): anti-aliased shapes,
// gradients, blur, shadows and text. Pixels are stored 8 bits per channel with premultiplied alpha; colours
// going in and coming out (Paint, PixelAt, ToSurface) are straight. Coordinates are pixels from the top-left
// corner, y downward; pixel (x, y) covers the square from (x, y) to (x + 1, y + 1).
//
// A layer of a canvas (Layer) holds only a window of it but takes the canvas's coordinates: a part of a
// picture is drawn on it as it would be on a whole transparent canvas, for a fraction of the memory, and
// composited back in place.
class PixelCanvas {
public:
    PixelCanvas() = default;
    PixelCanvas(int width, int height); // fully transparent

    // A transparent layer covering `area` grown by `margin` pixels, within this canvas, in this canvas's
    // coordinates. The margin must hold all the part spreads beyond the area (strokes, glows, the reach of a
    // blur or a shadow: its radius plus its offset) for the part to come out as on a whole canvas.
    PixelCanvas Layer(Rect area, float margin) const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }
    // Straight colour of the pixel at (x, y) of the canvas's coordinates; transparent outside the canvas.
    Color PixelAt(int x, int y) const;

    // Paints the inside of the shape, source-over.
    void Fill(const Shape& shape, const Paint& paint);
    // Paints a band of `width` pixels centred on the outline: rings, outlines, frames.
    void Stroke(const Shape& shape, float width, const Paint& paint);
    // Paints just inside the outline, strongest at the edge and gone `width` pixels in: rims and highlights.
    void InnerRim(const Shape& shape, float width, const Paint& paint);
    // Paints the shape and a halo fading out over `width` pixels beyond its outline.
    void OuterGlow(const Shape& shape, float width, const Paint& paint);
    // Keeps only what lies inside the shape (anti-aliased), clearing the rest.
    void ClipTo(const Shape& shape);

    // Draws another canvas over this one, source-over, a layer at its place; the offset is rounded to whole
    // pixels.
    void Composite(const PixelCanvas& source, Vector2 offset = {}, float opacity = 1.0f);
    // Gaussian-like blur spreading each pixel about `radius` pixels.
    void Blur(float radius);
    // Puts a blurred, offset silhouette of the current content in `colour` underneath it.
    void DropShadow(Vector2 offset, float blurRadius, Color colour);

    // Draws UTF-8 text with `font`; nothing when the font is empty or the text draws no pixel.
    void DrawText(const Font& font, std::string_view utf8, Vector2 position, const Paint& paint,
                  TextAlign alignment = TextAlign::Center, const GlyphOutline& outline = {});

    // An RGBA32 surface (straight alpha) holding a copy of the pixels (a layer's window); empty when SDL
    // fails (logged).
    SurfacePtr ToSurface() const;
    // Writes a PNG; false (logged) when it cannot.
    bool SavePng(const std::filesystem::path& path) const;

private:
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;
    };

    // Blends premultiplied `colour` scaled by coverage into stored pixel (x, y), which must be inside.
    void Blend(int x, int y, Color colour, float coverage);
    // Runs `coverage(distance)` over the shape's bounds grown by `reach` pixels and blends the paint.
    template <typename Coverage>
    void PaintShape(const Shape& shape, float reach, const Paint& paint, Coverage coverage);
    // Blends `paint` into the rectangle at (left, top) through a coverage mask of maskWidth columns.
    void PaintMask(const std::vector<float>& mask, int maskWidth, int left, int top, const Paint& paint);

    int width = 0;
    int height = 0;
    int originX = 0; // the canvas coordinates of the first stored pixel: not 0 on a layer
    int originY = 0;
    std::vector<Pixel> pixels;
};

} // namespace engine
