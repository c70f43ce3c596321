#pragma once

#include "engine/di/DiContainer.h"
#include "engine/reactive/DisposableBag.h"
#include "game/managers/SoundType.h"

namespace game {

struct AudioSourceSetting;
class MData;
class SoundSettings;

// The sound service: the music on one source and the effect sounds on the other, each only while its switch
// of the save model is on. Switching music on restarts the music source's clip; switching sound off cuts the
// effects that play.
class MSound : public engine::IInitializable, public engine::IDisposableService {
public:
    // Resolves the audio sources, the clip lists and the save model.
    explicit MSound(engine::DiContainer& container);

    // Starts the theme, then follows the music and sound switches (each delivers its value at once).
    void Initialize() override;
    void Dispose() override;

    // With sound on, plays the type's clip once over whatever the effect source plays. A type without a clip
    // is logged and plays nothing.
    void PlaySound(SoundType type);
    // With music on, gives the music source the type's clip and plays it from the beginning. A type without a
    // clip is logged and changes nothing.
    void PlayMusic(MusicType type);

private:
    void OnMusicToggled(bool on);
    void OnSoundToggled(bool on);

    AudioSourceSetting& audioSourceSetting;
    SoundSettings& soundSettings;
    MData& data;
    engine::DisposableBag disposables;
};

} // namespace game
