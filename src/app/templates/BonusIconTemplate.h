#pragma once

#include "engine/math/Vector.h"

namespace engine {
class PrefabRegistry;
}

namespace app {

// The icon of the chapter-bonus row, the pool template "BoostView": a bought item's icon in a round holder
// with the share of the last gain under it, pulsing once on every gain. Sizes in canvas pixels.
namespace BonusIconTemplate {

inline constexpr engine::Vector2 size{104.0f, 120.0f};

// Registers the template unless the name is registered already.
void Register(engine::PrefabRegistry& templates);

} // namespace BonusIconTemplate

} // namespace app
