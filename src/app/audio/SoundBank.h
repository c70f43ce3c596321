#pragma once

#include "engine/audio/PcmClip.h"
#include "game/managers/SoundType.h"

#include <array>
#include <string_view>

namespace app {

// Every sound of the game, synthesised once when the bank is made: one effect per SoundType, the coin
// drop and the theme music (a seamless loop of about 15 seconds). The sound lists name the clips "Click",
// "PopupWhoosh", "SpinRatchet", "MergeChime", "Thump", "CoinDrop" and "Theme".
class SoundBank {
public:
    SoundBank();

    // The bank of the process, made on first use: synthesising takes a good part of a second.
    static const SoundBank& Shared();

    // An empty clip for SoundType::None.
    const engine::PcmClip& Sound(game::SoundType type) const;
    const engine::PcmClip& CoinDrop() const { return coinDrop; }
    // An empty clip for MusicType::None.
    const engine::PcmClip& Music(game::MusicType type) const;
    // The clip of that name, or nullptr.
    const engine::PcmClip* Find(std::string_view name) const;

private:
    std::array<engine::PcmClip, 6> sounds; // by SoundType value
    engine::PcmClip coinDrop;
    engine::PcmClip theme;
    engine::PcmClip silence;
};

} // namespace app
