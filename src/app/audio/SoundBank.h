#pragma once

#include "engine/audio/PcmClip.h"
#include "game/managers/SoundType.h"

#include <array>

namespace app {

// Every sound of the game, synthesised once when the bank is made: one effect per SoundType, the coin
// drop and the theme music (a seamless loop of about 15 seconds).
class SoundBank {
public:
    SoundBank();

    // An empty clip for SoundType::None.
    const engine::PcmClip& Sound(game::SoundType type) const;
    const engine::PcmClip& CoinDrop() const { return coinDrop; }
    // An empty clip for MusicType::None.
    const engine::PcmClip& Music(game::MusicType type) const;

private:
    std::array<engine::PcmClip, 6> sounds; // by SoundType value
    engine::PcmClip coinDrop;
    engine::PcmClip theme;
    engine::PcmClip silence;
};

} // namespace app
