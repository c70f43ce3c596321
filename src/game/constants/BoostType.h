#pragma once

namespace game {

// The boosts of the board; the crowbar is shown as "Nail Puller".
enum class BoostType {
    Crowbar = 0,
    Magnet = 1,
    Doubling = 2,
};

} // namespace game
