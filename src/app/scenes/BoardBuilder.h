#pragma once

#include "app/art/BoardArt.h"
#include "engine/math/Vector.h"

namespace engine {
class World;
}

namespace game {
class GameBoard;
}

namespace app {

// Where the play field's parts lie, in canvas pixels from the centre of the reference screen (y up).
namespace BoardLayout {

inline constexpr engine::Vector2 boxCentre{0.0f, -540.0f};
inline constexpr engine::Vector2 boxSize{static_cast<float>(BoxGeometry::Width),
                                         static_cast<float>(BoxGeometry::Height)};
inline constexpr float boxTop = boxCentre.y + boxSize.y * 0.5f;
inline constexpr float boxBottom = boxCentre.y - boxSize.y * 0.5f;
inline constexpr float boxOuterX = boxSize.x * 0.5f; // the outer faces of the side walls
inline constexpr float boxInnerX = boxOuterX - BoxGeometry::Wall;
inline constexpr float boxFloorTop = boxBottom + BoxGeometry::Floor;
// The inside of the box, between the walls and above the floor up to the rim: the trigger zone.
inline constexpr engine::Rect inside{-boxInnerX, boxFloorTop, 2.0f * boxInnerX, boxTop - boxFloorTop};
// Where the waiting coin sits; throws start here.
inline constexpr engine::Vector2 spawnPoint{0.0f, 180.0f};
// Invisible slopes from the screen's edges down over the rims, so that nothing comes to rest beside the
// box: from the edge at this height to just inside the rim.
inline constexpr float rampTopY = boxTop + 110.0f;
inline constexpr float rampInset = 6.0f; // how far inside the rim the slopes end
// The screen's edges hold everything in from the sides, well above the top of the screen.
inline constexpr float sideWallTop = 3000.0f;
// The danger line lies along the rim.
inline constexpr float dangerLineY = boxTop + 14.0f;

} // namespace BoardLayout

// Builds the play field in the scene: a canvas over the screen (drawn behind everything else) holding the
// board with its background, box, walls, trigger zone, spawn point and danger line. Open at start.
game::GameBoard& BuildGameBoard(engine::World& world);

} // namespace app
