/*
 * Plays one clip voice and a list of one-shots through the shared AudioSystem, keeping only their
 * voice ids, with 0 for no clip voice. The system is looked up when a sound is first started or
 * stopped; until then volume changes are just stored and the queries report silence. Ids of ended
 * sounds may linger, because the system ignores an id it no longer finds.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() {
    // A source that never looked the system up has nothing to stop, and Stop would fetch the
    // service during destruction.
    if (system)
        Stop();
}

AudioSystem& AudioSource::System() {
    if (!system)
        system = &engine().Service<AudioSystem>();
    return *system;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    if (value == ownClip)
        return;
    ownClip = std::move(value);
    if (clipVoice != 0) {
        System().Stop(clipVoice);
        clipVoice = 0;
    }
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool value) {
    mute = value;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    if (!system)
        return;
    system->SetVolume(clipVoice, EffectiveVolume(1.0f));
    for (const OneShot& shot : oneShots)
        system->SetVolume(shot.voice, EffectiveVolume(shot.volumeScale));
}

void AudioSource::Play() {
    AudioSystem& audio = System();
    audio.Stop(clipVoice);
    clipVoice = 0;
    if (!ownClip) {
        Log::Warning("[Audio]: the audio source on \"{}\" has no clip to play", gameObject().Name());
        return;
    }
    clipVoice = audio.Start(ownClip, EffectiveVolume(1.0f), loop);
}

void AudioSource::Stop() {
    AudioSystem& audio = System();
    audio.Stop(clipVoice);
    clipVoice = 0;
    for (const OneShot& shot : oneShots)
        audio.Stop(shot.voice);
    oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        Log::Warning("[Audio]: the audio source on \"{}\" was asked to play a one-shot without a clip",
                     gameObject().Name());
        return;
    }
    AudioSystem& audio = System();
    // Drops released one-shots so the list does not grow with every call. An ended one whose tail
    // the mixer is still finishing stays listed, so that Stop can cut it.
    std::erase_if(oneShots, [&audio](const OneShot& shot) { return !audio.HoldsChannel(shot.voice); });
    volumeScale = std::max(volumeScale, 0.0f);
    // Start gives 0 for a clip without length, which is not recorded. The scale is kept so
    // ApplyVolume can redo the product: volume 0.5 and scale 0.8 give 0.4.
    if (AudioSystem::VoiceId voice = audio.Start(std::move(oneShotClip), EffectiveVolume(volumeScale), false))
        oneShots.push_back({voice, volumeScale});
}

bool AudioSource::IsPlaying() const {
    return PlayingSoundCount() > 0;
}

int AudioSource::PlayingSoundCount() const {
    if (!system)
        return 0;
    int count = system->IsPlaying(clipVoice) ? 1 : 0;
    for (const OneShot& shot : oneShots)
        count += system->IsPlaying(shot.voice) ? 1 : 0;
    return count;
}

float AudioSource::PlaybackTime() const {
    return system ? system->PlaybackTime(clipVoice) : 0.0f;
}

} // namespace engine
