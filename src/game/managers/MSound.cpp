/*
 * Plays music and effects through two audio sources and follows the save model's switches. A play
 * request passes three gates in turn, the switch, the source and the clip, and stops at the first
 * that fails; only a missing clip is logged. The switch handlers act on the sources directly and
 * choose no clip, so the music handler plays whatever clip its source holds.
 */
#include "game/managers/MSound.h"

#include "engine/log/Log.h"
#include "game/managers/AudioSourceSetting.h"
#include "game/managers/MData.h"
#include "game/managers/SoundSettings.h"

namespace game {

MSound::MSound(engine::DiContainer& container)
    : audioSourceSetting(container.Resolve<AudioSourceSetting>()),
      soundSettings(container.Resolve<SoundSettings>()), data(container.Resolve<MData>()) {}

void MSound::Initialize() {
    // Comes before the subscription because, with music on, the handler runs inside Subscribe and
    // plays the clip the source already holds.
    PlayMusic(MusicType::Theme);
    disposables.Add(data.MusicValue.Subscribe([this](bool on) { OnMusicToggled(on); }));
    disposables.Add(data.SoundValue.Subscribe([this](bool on) { OnSoundToggled(on); }));
}

void MSound::Dispose() {
    disposables.Dispose();
}

void MSound::PlaySound(SoundType type) {
    if (!data.SoundValue)
        return;
    engine::AudioSource* source = audioSourceSetting.SoundSource.Get();
    if (!source)
        return;
    std::shared_ptr<const engine::AudioClip> clip = soundSettings.SoundClip(type);
    if (!clip) {
        engine::Log::Warning("[MSound]: no clip for the sound type {} in SoundSettings",
                             static_cast<int>(type));
        return;
    }
    source->PlayOneShot(std::move(clip));
}

void MSound::PlayMusic(MusicType type) {
    if (!data.MusicValue)
        return;
    engine::AudioSource* source = audioSourceSetting.MusicSource.Get();
    if (!source)
        return;
    std::shared_ptr<const engine::AudioClip> clip = soundSettings.MusicClip(type);
    if (!clip) {
        engine::Log::Warning("[MSound]: no clip for the music type {} in SoundSettings",
                             static_cast<int>(type));
        return;
    }
    source->SetClip(std::move(clip));
    source->Play();
}

void MSound::OnMusicToggled(bool on) {
    engine::AudioSource* source = audioSourceSetting.MusicSource.Get();
    if (!source)
        return;
    if (on)
        source->Play();
    else
        source->Stop();
}

void MSound::OnSoundToggled(bool on) {
    engine::AudioSource* source = audioSourceSetting.SoundSource.Get();
    // Switching on needs no action: effects are one-shots, and each request checks the switch
    // itself.
    if (source && !on)
        source->Stop();
}

} // namespace game
