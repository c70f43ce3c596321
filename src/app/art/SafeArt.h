#pragma once

#include "app/art/ArtCatalogue.h"
#include "engine/math/Vector.h"

namespace app {

// The pictures of a safe of the safe-pick game, all drawn to be shown at their own size (canvas pixels):
// "SafeBody" (the cabinet with its open, lit inside), "SafeDoor" (the closed door, on a canvas of the
// body's size and placed over it), "SafeDoorOpen" (the door swung open, hinged at its right edge),
// "SafeBurst" (the flash of the door bursting open), and "SafeShade" and "SafeDoorOpenShade" (the body's
// and the open door's silhouettes, dark and see-through, laid over a safe that was not picked).
namespace SafeArt {

inline constexpr engine::Vector2 BodySize{240.0f, 260.0f};
// The lit inside, from the body picture's centre, y upward.
inline constexpr engine::Vector2 InsideCentre{0.0f, 12.0f};
inline constexpr engine::Vector2 InsideSize{172.0f, 172.0f};
inline constexpr engine::Vector2 OpenDoorSize{80.0f, 210.0f};
inline constexpr engine::Vector2 BurstSize{320.0f, 320.0f};

// Adds the six pictures to the art set.
void AddTo(ArtCatalogue& art);

} // namespace SafeArt

} // namespace app
