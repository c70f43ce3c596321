#pragma once

#include "engine/math/Vector.h"

namespace engine {
class Engine;
class RectTransform;
} // namespace engine

namespace game {
class GameBoard;
}

namespace app {

// Where the boost buttons and the chapter-bonus row lie, in canvas pixels from the centre of the reference
// screen (y up): the buttons in a column above the box's right rim, the row in a column above its left
// rim, both outside the paths of the throws.
namespace BoostsLayout {

inline constexpr float buttonSize = 156.0f;
inline constexpr float buttonsX = 448.0f;
// Top to bottom: the doubling next to the waiting coin, the magnet, the crowbar next to the pile.
inline constexpr float doublingY = 200.0f;
inline constexpr float magnetY = 30.0f;
inline constexpr float crowbarY = -140.0f;
// The bonus row grows upward from just above the rim, its four icons under the heads-up buttons of the
// left side.
inline constexpr float bonusRowX = -456.0f;
inline constexpr float bonusRowBottom = -236.0f;
inline constexpr float bonusRowHeight = 500.0f;
inline constexpr float bonusSpacing = 6.0f;

} // namespace BoostsLayout

// Builds the three boost buttons, the crowbar's explosion point in the box and the chapter-bonus row on the
// board's body, so that they show with the board; call before the board's canvas is injected. Sets every
// boost's unlock flag when the program runs with --unlock-boosts, and adds the test player's boost part with
// --autoplay. Gives the buttons' rectangles, for what points at them.
struct BoostButtons {
    engine::RectTransform* crowbar = nullptr;
    engine::RectTransform* magnet = nullptr;
    engine::RectTransform* doubling = nullptr;
};
BoostButtons BuildBoosts(engine::Engine& engine, game::GameBoard& board);

} // namespace app
