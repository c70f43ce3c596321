#pragma once

#include "engine/math/Vector.h"
#include "game/game/Level.h"

#include <cstddef>
#include <string>
#include <vector>

namespace game {

// What a restart puts back of a saved board: items of a known nominal at a finite position inside the play
// area, turned about z only by a unit rotation, and no more of them than a box can hold. The board's restore
// and the store check read the saved board through it.
class SavedBoardCheck {
public:
    // Far above a real board (a box holds about 60 coins): the smallest coins that would cover the screen.
    static constexpr std::size_t maxItems = 256;

    // Where an item may lie, world units: the reference screen with room for the largest item around it, and
    // a screen's height above it for items in flight.
    static engine::Rect PlayArea();

    // The items of `level` a restart keeps, in order, rotations normalised; one line per item left out or
    // mended goes to `problems` ("item 3 lies outside the play area at (1e+30, -1e+30)").
    static Level Sound(const Level& level, std::vector<std::string>& problems);
};

} // namespace game
