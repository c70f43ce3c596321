#pragma once

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace engine {

// Plays sounds from a scene object: its own clip, which Play starts from the beginning (looping when set),
// and any number of one-shots over it. Stop cuts everything the source plays; so does its destruction.
// Needs the engine's AudioSystem service.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return ownClip; }
    // A different clip stops the one playing; its one-shots go on.
    void SetClip(std::shared_ptr<const AudioClip> value);
    float Volume() const { return volume; }
    // 0 to 1, clamped; applies at once to what plays.
    void SetVolume(float value);
    bool Loop() const { return loop; }
    // Takes effect at the next Play.
    void SetLoop(bool value) { loop = value; }
    bool Mute() const { return mute; }
    // A muted source plays on silently.
    void SetMute(bool value);

    // Plays the clip from its beginning, replacing the clip's sound if it was playing.
    void Play();
    // Cuts the clip and every one-shot of this source.
    void Stop();
    // Plays `oneShotClip` once at `volumeScale` times the source's volume, over whatever already plays.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale = 1.0f);

    // Whether the clip or any one-shot of this source is playing.
    bool IsPlaying() const;
    // Sounds of this source playing now: the clip and the one-shots.
    int PlayingSoundCount() const;
    // Seconds into the clip's sound; 0 when the clip does not play.
    float PlaybackTime() const;

private:
    AudioSystem& System();
    float EffectiveVolume(float scale) const { return mute ? 0.0f : volume * scale; }
    void ApplyVolume();

    struct OneShot {
        AudioSystem::VoiceId voice;
        float volumeScale;
    };

    AudioSystem* system = nullptr; // found on first use; outlives every scene object
    std::shared_ptr<const AudioClip> ownClip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    AudioSystem::VoiceId clipVoice = 0;
    std::vector<OneShot> oneShots;
};

} // namespace engine
