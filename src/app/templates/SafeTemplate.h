#pragma once

#include "engine/math/Vector.h"

namespace engine {
class PrefabRegistry;
}

namespace app {

// The pool template "SafeItem": one safe of the safe-pick game, in canvas pixels.
namespace SafeTemplate {

inline constexpr engine::Vector2 cellSize{260.0f, 290.0f};

// Registers the template unless its name is registered already.
void Register(engine::PrefabRegistry& templates);

} // namespace SafeTemplate

} // namespace app
