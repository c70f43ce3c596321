#pragma once

#include "engine/art/PixelCanvas.h"
#include "game/game/NominalType.h"

namespace engine {
class FontCache;
}

namespace app {

// Pictures of the coins and bank notes, each exactly the size NominalArt gives it.
namespace MoneyArt {

engine::PixelCanvas DrawNominal(game::NominalType type, engine::FontCache& fonts);
// A coin nominal (not a note) drawn at any place and radius (canvas pixels), for icons and effects.
void DrawCoin(engine::PixelCanvas& canvas, engine::Vector2 centre, float radius, game::NominalType type,
              engine::FontCache& fonts);

} // namespace MoneyArt

} // namespace app
