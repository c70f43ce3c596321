#pragma once

#include "app/art/Palette.h"
#include "engine/art/PixelCanvas.h"

#include <string_view>

namespace engine {
class FontCache;
}

namespace app {

// Drawing steps shared by several pictures of the art set: coins, symbols, glints and labels.
// Sizes are canvas pixels; every step draws around the centre it is given.
namespace Brushes {

// A metal coin with a raised rim, a ring of beads and a recessed face, lit from the top left.
void CoinBody(engine::PixelCanvas& canvas, engine::Vector2 centre, float radius, const Metal& metal);
// An enamel disc set into a coin's face, with a thin metal trim.
void EnamelFace(engine::PixelCanvas& canvas, engine::Vector2 centre, float radius, const Glaze& enamel,
                const Metal& trim);
// A stack of `count` coins seen from the side, `step` pixels apart, its lowest coin's face centred on
// `bottom`; `halfWidth` is half a coin's width.
void CoinStack(engine::PixelCanvas& canvas, engine::Vector2 bottom, float halfWidth, int count, float step,
               const Metal& metal);
// A soft white sheen on the upper part of `within`.
void Gloss(engine::PixelCanvas& canvas, const engine::Shape& within, engine::Vector2 centre,
           engine::Vector2 radii, float opacity);
// A four-pointed twinkle with a glow.
void Sparkle(engine::PixelCanvas& canvas, engine::Vector2 centre, float size, engine::Color colour);
// Bold text, vertically shaded from `top` to `bottom`, with an outline and a drop below; the pixel size
// is reduced until the text fits `maxWidth`.
void Label(engine::PixelCanvas& canvas, engine::FontCache& fonts, std::string_view text,
           engine::Vector2 centre, int pixelSize, float maxWidth, engine::Color top, engine::Color bottom,
           engine::Color outline, float outlineWidth);

// Symbols fitting a square of `size` around the centre.
void Bolt(engine::PixelCanvas& canvas, engine::Vector2 centre, float size);
void Star(engine::PixelCanvas& canvas, engine::Vector2 centre, float size, const Metal& metal);
void Gift(engine::PixelCanvas& canvas, engine::Vector2 centre, float size);
void Crown(engine::PixelCanvas& canvas, engine::Vector2 centre, float size);
void PlayTriangle(engine::PixelCanvas& canvas, engine::Vector2 centre, float size, engine::Color colour);

} // namespace Brushes

} // namespace app
