#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/ObjectRef.h"

namespace game {

// The two audio sources of the project-wide object: effects and music. Whoever builds that object sets
// them; the music source's looping and its first clip are set there too.
struct AudioSourceSetting {
    engine::ObjectRef<engine::AudioSource> SoundSource;
    engine::ObjectRef<engine::AudioSource> MusicSource;
};

} // namespace game
