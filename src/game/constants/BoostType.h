#pragma once

namespace game {

// The boosts of the board; the crowbar is shown as "Nail Puller".
enum class BoostType {
    Crowbar = 0,
    Magnet = 1,
    Doubling = 2,
};

// How many kinds of boost there are: the length of the saved unlock list.
inline constexpr int BoostTypeCount = 3;

} // namespace game
