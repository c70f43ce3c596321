#pragma once

#include "engine/math/Vector.h"

namespace engine {
class PrefabRegistry;
}

namespace app {

// The rows of the chapter list, the pool templates "ChapterLine" (a chapter's card, its buying line and its
// item rows) and "ChapterItemLine" (one upgrade item). Sizes in canvas pixels.
namespace ChapterTemplates {

inline constexpr float rowWidth = 1000.0f;
inline constexpr float cardHeight = 136.0f;
inline constexpr float headerHeight = 56.0f;
inline constexpr engine::Vector2 itemSize{980.0f, 120.0f};
inline constexpr float itemSpacing = 6.0f;

// Registers both templates unless their names are registered already.
void Register(engine::PrefabRegistry& templates);

} // namespace ChapterTemplates

} // namespace app
