/*
 * Keeps a list of voices, each tied to one mixer channel and sharing ownership of its clip, and
 * judges by the engine clock whether a voice still sounds. Start gets its channel from
 * FreeChannel, which first clears out ended voices through ReleaseEnded; stopping, clearing and
 * stealing all end in Halt. An ended voice therefore stays listed until the next Start or its own
 * Stop. Without a device the same bookkeeping runs and the mixer calls are skipped.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// SDL_mixer has one device per process; a second system runs silent.
bool deviceTaken = false;

int MixerVolume(float volume) {
    // Maps 0 to 1 onto the mixer's integer scale of 0 to 128: 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

AudioSystem::AudioSystem(const Time& engineClock) : clock(engineClock) {
    if (deviceTaken) {
        Log::Warning("[Audio]: the audio device is held by another audio system; this one stays silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("[Audio]: couldn't start SDL audio, the game runs without sound: {}", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("[Audio]: couldn't open the audio device, the game runs without sound: {}",
                     Mix_GetError());
        // Balances the SDL_InitSubSystem above, because the destructor does nothing while
        // `deviceOpen` is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int channels = 0;
    // Reads back what the device really runs at, which can differ from the request; ChunkFor
    // converts clips to this.
    Mix_QuerySpec(&device.sampleRate, &device.format, &channels);
    device.channels = channels;
    Mix_AllocateChannels(channelCount);
    deviceOpen = true;
    deviceTaken = true;
}

AudioSystem::~AudioSystem() {
    if (!deviceOpen)
        return;
    // Silences every channel while `voices` still holds the clips, whose memory the mixer reads.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceTaken = false;
}

double AudioSystem::Now() const {
    return clock.unscaledTime;
}

bool AudioSystem::Sounding(const Voice& voice) const {
    // A 2 second clip started at 10 sounds until just before 12; a loop has no end of its own.
    return voice.loop || Now() < voice.startTime + voice.clip->Length();
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
    auto it = std::find_if(voices.begin(), voices.end(), [id](const Voice& voice) { return voice.id == id; });
    return it == voices.end() ? nullptr : &*it;
}

std::vector<AudioSystem::Voice>::iterator AudioSystem::Halt(std::vector<Voice>::iterator voice) {
    // The channel must stop first: erasing the voice may drop the last reference to the clip and
    // free the samples being played.
    if (deviceOpen)
        Mix_HaltChannel(voice->channel);
    return voices.erase(voice);
}

void AudioSystem::ReleaseEnded() {
    double now = Now();
    for (auto it = voices.begin(); it != voices.end();) {
        // The mixer can finish a little after the clock says so. A sound due to end at 11 keeps
        // its channel up to 11.25 while the mixer still plays it, then is cut.
        bool lagging =
            deviceOpen && Mix_Playing(it->channel) && now < it->startTime + it->clip->Length() + drainSeconds;
        it = Sounding(*it) || lagging ? it + 1 : Halt(it);
    }
}

int AudioSystem::FreeChannel() {
    ReleaseEnded();
    for (int channel = 0; channel < channelCount; ++channel)
        if (std::none_of(voices.begin(), voices.end(),
                         [channel](const Voice& v) { return v.channel == channel; }))
            return channel;
    // Every channel is taken: prefer a sound that has ended, then the oldest one-shot, then the oldest.
    auto victim = std::find_if(voices.begin(), voices.end(), [this](const Voice& v) { return !Sounding(v); });
    // Voices are in start order, so each search finds the oldest match. The first pass can only
    // hit a voice that is still draining, as ReleaseEnded has removed the other ended ones.
    if (victim == voices.end())
        victim = std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.loop; });
    if (victim == voices.end())
        victim = voices.begin();
    // Copied out before Halt, which invalidates the iterator.
    int channel = victim->channel;
    Halt(victim);
    return channel;
}

AudioSystem::VoiceId AudioSystem::Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    // Besides skipping silence, this keeps zero lengths out of the fmod in PlaybackTime.
    if (!clip || clip->Length() <= 0.0f)
        return 0;
    int channel = FreeChannel();
    if (deviceOpen) {
        if (Mix_Chunk* chunk = clip->ChunkFor(device)) {
            // Set before playing, because a mixer channel keeps the volume of its previous sound.
            Mix_Volume(channel, MixerVolume(volume));
            if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
                Log::Warning("[Audio]: couldn't play clip \"{}\": {}", clip->Name(), Mix_GetError());
        }
    }
    // Added even when the mixer could not play the chunk, so timing stays the same. Ids count up
    // and are not reused, so an old id cannot reach a newer sound on the same channel.
    Voice voice{nextId++, channel, std::move(clip), Now(), loop};
    voices.push_back(std::move(voice));
    return voices.back().id;
}

void AudioSystem::Stop(VoiceId id) {
    auto it = std::find_if(voices.begin(), voices.end(), [id](const Voice& voice) { return voice.id == id; });
    if (it != voices.end())
        Halt(it);
}

bool AudioSystem::IsPlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && Sounding(*voice);
}

float AudioSystem::PlaybackTime(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice || !Sounding(*voice))
        return 0.0f;
    double elapsed = Now() - voice->startTime;
    // A 2 second loop running for 5 seconds is at 1 second.
    return static_cast<float>(voice->loop ? std::fmod(elapsed, voice->clip->Length()) : elapsed);
}

void AudioSystem::SetVolume(VoiceId id, float volume) {
    const Voice* voice = Find(id);
    if (voice && deviceOpen)
        Mix_Volume(voice->channel, MixerVolume(volume));
}

int AudioSystem::PlayingVoiceCount() const {
    return static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [this](const Voice& v) { return Sounding(v); }));
}

int AudioSystem::MixerChannelsPlaying() const {
    return deviceOpen ? Mix_Playing(-1) : 0;
}

} // namespace engine
