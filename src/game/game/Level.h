#pragma once

#include "engine/math/Vector.h"
#include "game/game/NominalType.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

// One item of the saved board: its nominal, where it lies (world x and y; depth is not kept), how it is
// turned (world rotation) and whether its worth was already added to the day's income.
struct MoneySave {
    game::NominalType NominalType = game::NominalType::Coin1;
    engine::Vector2 Position;
    engine::Quaternion Rotation;
    // Boards saved before this field existed held only items that had lain in the box, so a missing field
    // reads as counted.
    bool Counted = true;

    MoneySave() = default;
    MoneySave(game::NominalType nominal, engine::Vector2 position, engine::Quaternion rotation,
              bool counted = true)
        : NominalType(nominal), Position(position), Rotation(rotation), Counted(counted) {}
    // The snapshot of a board item: its nominal, with the world position and rotation of its transform.
    MoneySave(game::NominalType nominal, const engine::Transform& item, bool counted);

    bool operator==(const MoneySave&) const = default;

    template <class V> void Fields(V& v) {
        v("NominalType", NominalType);
        v("Position", Position);
        v("Rotation", Rotation);
        v("Counted", Counted);
    }
};

// The saved board: every item in the board's list order. Stored as one JSON record.
struct Level {
    std::vector<MoneySave> MoneySaves;

    bool operator==(const Level&) const = default;

    template <class V> void Fields(V& v) { v("MoneySaves", MoneySaves); }
};

} // namespace game
