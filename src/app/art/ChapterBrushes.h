#pragma once

#include "app/art/Palette.h"
#include "engine/art/PixelCanvas.h"

#include <vector>

namespace engine {
class FontCache;
}

namespace app {

// Drawing steps of the chapter pictures and the upgrade icons: the places of business, the things sold in
// them and the glazed, outlined look they share. Sizes are canvas pixels.
namespace ChapterBrushes {

// Places points in a square of `size` pixels around `centre`: unit coordinates from -0.5 to 0.5, y down.
struct Pen {
    engine::Vector2 centre;
    float size;

    engine::Vector2 P(float x, float y) const { return {centre.x + x * size, centre.y + y * size}; }
    engine::Rect R(float x, float y, float width, float height) const {
        return {centre.x + x * size, centre.y + y * size, width * size, height * size};
    }
    float L(float length) const { return length * size; }
    // An outline line width that suits the size.
    float Line() const;
};

// Fills the shape with the glaze from its top to its bottom, with a sheen inside and its bevel colour as
// the outline, `line` pixels wide.
void Glazed(engine::PixelCanvas& canvas, const engine::Shape& shape, const Glaze& glaze, float line);
// `points` turned about `pivot` by `degrees` (clockwise on the canvas).
std::vector<engine::Vector2> Rotated(std::vector<engine::Vector2> points, engine::Vector2 pivot,
                                     float degrees);
// A striped awning over `rect` with a scalloped lower edge, stripes `stripe` and cream alternating.
void Awning(engine::PixelCanvas& canvas, engine::Rect rect, int stripes, const Glaze& stripe);

// A piggy bank facing right, `size` wide.
void Piggy(engine::PixelCanvas& canvas, engine::Vector2 centre, float size, const Glaze& skin);
// A bar of gold seen from the front and above, `width` wide.
void GoldBar(engine::PixelCanvas& canvas, engine::Vector2 centre, float width);
// The round door of a vault with its bolts and wheel.
void VaultDoor(engine::PixelCanvas& canvas, engine::Vector2 centre, float radius);

// The places of business, each filling a square of `size` around `centre`.
void Stall(engine::PixelCanvas& canvas, engine::Vector2 centre, float size, engine::FontCache& fonts);
void Shop(engine::PixelCanvas& canvas, engine::Vector2 centre, float size, engine::FontCache& fonts);
void Bank(engine::PixelCanvas& canvas, engine::Vector2 centre, float size, engine::FontCache& fonts);
void GoldPile(engine::PixelCanvas& canvas, engine::Vector2 centre, float size);

} // namespace ChapterBrushes

} // namespace app
