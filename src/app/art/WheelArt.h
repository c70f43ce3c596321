#pragma once

#include "app/art/ArtCatalogue.h"
#include "engine/art/PixelCanvas.h"

namespace app {

// The spin wheel's pictures: the wheel of eight sectors and the pointer that stays over it.
namespace WheelArt {

inline constexpr int WheelSize = 680;        // canvas pixels, square
inline constexpr float WheelRadius = 330.0f; // to the outside of the rim
inline constexpr int Sectors = 8;

// Degrees clockwise from up of the middle of sector `k` on the unturned wheel: the sector that comes under
// the pointer when the wheel has turned 45 * k degrees counter-clockwise.
inline float SectorDegrees(int k) {
    return 45.0f * static_cast<float>(k);
}

// Sectors in four colours, k and k + 4 alike, between gold spokes, in a gold rim set with lights, around a
// gold hub. The amounts are laid over it by the scene.
engine::PixelCanvas DrawWheel();
// A gold pointer with a red jewel, its tip downward at the bottom middle of the picture.
engine::PixelCanvas DrawPointer();
// Adds "SpinWheel" and "SpinPointer" to the art set.
void AddTo(ArtCatalogue& art);

} // namespace WheelArt

} // namespace app
