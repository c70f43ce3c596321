#pragma once

namespace game {

// The kinds of reward: money goes to the day's income, energy to energy units, energy time is seconds of
// endless energy.
enum class ResourceType {
    Money = 1,
    Energy = 2,
    EnergyTime = 3,
};

} // namespace game
