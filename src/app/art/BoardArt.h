#pragma once

#include "app/art/Palette.h"
#include "engine/art/PixelCanvas.h"

namespace engine {
class FontCache;
}

namespace app {

// The box of one chapter: an open-top container whose walls and floor stand inside the picture.
struct BoxGeometry {
    static constexpr int Width = 940; // canvas pixels
    static constexpr int Height = 600;
    static constexpr int Wall = 44;  // thickness of the left and right walls
    static constexpr int Floor = 56; // thickness of the floor
};

// Pictures of the play field: box, background and the effects drawn over the items.
namespace BoardArt {

inline constexpr int BackgroundWidth =
    540; // canvas pixels, half the reference screen: soft enough to scale up
inline constexpr int BackgroundHeight = 960;
inline constexpr int MergeFrames = 4;
inline constexpr int ComboLevels = 7;

engine::PixelCanvas DrawBox(const ChapterLook& look);
engine::PixelCanvas DrawBackground(const ChapterLook& look, int chapterIndex);
// Frame 0 is the first flash, the last frame the faint, widest ring.
engine::PixelCanvas DrawMergeBurst(int frame);
// Level 0 reads "x2", level 6 reads "x8", each larger and hotter than the one before.
engine::PixelCanvas DrawComboBadge(int level, engine::FontCache& fonts);
engine::PixelCanvas DrawAimDot();
engine::PixelCanvas DrawDangerLine();
engine::PixelCanvas DrawMoneyParticle(engine::FontCache& fonts);
engine::PixelCanvas DrawEnergyParticle();

} // namespace BoardArt

} // namespace app
