#pragma once

#include "engine/art/PixelCanvas.h"

namespace engine {
class FontCache;
}

namespace app {

// The upgrade items of the chapters, one symbol each, drawn on an icon square (IconArt::Size) without its
// shadow.
namespace ItemArt {

// `chapter` from 0 to 4, `item` from 0 to 3, in the order of the chapter table.
void Draw(engine::PixelCanvas& canvas, int chapter, int item, engine::FontCache& fonts);

} // namespace ItemArt

} // namespace app
