#pragma once

#include "app/art/ArtCatalogue.h"

namespace app {

// The pictures of the boost buttons and of the chapter-bonus row: "BoostPlate", the round face of a boost
// button; "BoostCount", the red disc behind its count; "IconPlus", the green plus shown when a boost is used
// up; "BonusPlate", the round holder of a bought item's icon.
namespace BoostArt {

inline constexpr int PlateSize = 176;      // canvas pixels, square, the shadow included
inline constexpr int BadgeSize = 72;       // canvas pixels, square
inline constexpr int BonusPlateSize = 128; // canvas pixels, square

// Adds the four pictures to the art set.
void AddTo(ArtCatalogue& art);

} // namespace BoostArt

} // namespace app
