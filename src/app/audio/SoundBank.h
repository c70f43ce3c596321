#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/PcmClip.h"
#include "game/managers/SoundType.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

namespace app {

// Every sound of the game, synthesised once when the bank is made: one effect per SoundType, the coin
// drop and the theme music (a seamless loop of about 15 seconds). The sound lists name the clips "Click",
// "PopupWhoosh", "SpinRatchet", "MergeChime", "Thump", "CoinDrop" and "Theme".
class SoundBank {
public:
    SoundBank();

    // The clip of that name as the process's one audio clip of it, or nullptr. The bank is synthesised on
    // first use and its samples move into the clips: each is held once.
    static std::shared_ptr<const engine::AudioClip> SharedClip(std::string_view name);

    // An empty clip for SoundType::None.
    const engine::PcmClip& Sound(game::SoundType type) const;
    const engine::PcmClip& CoinDrop() const { return coinDrop; }
    // An empty clip for MusicType::None.
    const engine::PcmClip& Music(game::MusicType type) const;
    // The clip of that name, or nullptr.
    const engine::PcmClip* Find(std::string_view name) const;

private:
    // Every clip under its name.
    std::array<std::pair<std::string_view, engine::PcmClip*>, 7> Named();

    std::array<engine::PcmClip, 6> sounds; // by SoundType value
    engine::PcmClip coinDrop;
    engine::PcmClip theme;
    engine::PcmClip silence;
};

} // namespace app
