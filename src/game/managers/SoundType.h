#pragma once

namespace game {

// The effect sounds the game plays.
enum class SoundType {
    None = 0,
    SimpleClick = 1,
    OpenPopup = 2,
    Spin = 3,
    Merge = 4,
    Explosion = 5,
};

// The music the game plays.
enum class MusicType {
    None = 0,
    Theme = 1,
};

} // namespace game
