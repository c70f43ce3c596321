/*
 * Builds the saved record of a board item from its transform, keeping only x and y of the
 * position.
 */
#include "game/game/Level.h"

#include "engine/core/Transform.h"

namespace game {

MoneySave::MoneySave(game::NominalType nominal, const engine::Transform& item, bool counted)
    : NominalType(nominal), Position(item.Position().XY()), Rotation(item.Rotation()), Counted(counted) {}

} // namespace game
