#pragma once

#include "game/managers/SoundType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace game {

// The clip of one music.
struct MusicDictionary {
    game::MusicType MusicType = game::MusicType::None;
    std::shared_ptr<const engine::AudioClip> AudioClip;
};

// The clip of one effect sound.
struct SoundsDictionary {
    game::SoundType SoundType = game::SoundType::None;
    std::shared_ptr<const engine::AudioClip> AudioClip;
};

// The sound and music clip lists, a data asset: the file "SoundSettings" names the clip of each entry, and
// the program's clips are found by those names when it is loaded.
class SoundSettings {
public:
    // The clip of that name, or nullptr when there is none.
    using ClipSource = std::function<std::shared_ptr<const engine::AudioClip>(const std::string& name)>;

    std::vector<MusicDictionary> music;
    std::vector<SoundsDictionary> sounds;

    // The lists of the data file "SoundSettings"; a missing or unreadable file is logged and gives empty
    // lists, and an entry whose clip `clips` does not know is logged and left out.
    static std::unique_ptr<SoundSettings> Load(const ClipSource& clips);
    // The lists read from their JSON text; nothing for a text that is no JSON object.
    static std::unique_ptr<SoundSettings> FromJson(const std::string& text, const ClipSource& clips);

    // The clip of the first entry of that type, or nullptr when no entry has it.
    std::shared_ptr<const engine::AudioClip> MusicClip(game::MusicType type) const;
    std::shared_ptr<const engine::AudioClip> SoundClip(game::SoundType type) const;
};

} // namespace game
