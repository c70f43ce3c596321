#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Time;

// Plays clips through SDL2_mixer on a fixed pool of mixer channels. What plays is tracked against the
// engine's unscaled clock, so what the system reports does not depend on the device: a real one, SDL's
// dummy driver or none. A device that cannot be opened is logged once; every sound is then silent but is
// still tracked as playing for its length.
class AudioSystem {
public:
    using VoiceId = std::uint64_t; // one started sound; 0 is none

    static constexpr int channelCount = 32;      // sounds that can play at once
    static constexpr double drainSeconds = 0.25; // seconds, unscaled: how long a channel may lag its sound

    // Opens the default audio device; `clock` is the engine's and must outlive the system.
    explicit AudioSystem(const Time& clock);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool DeviceOpen() const { return deviceOpen; }

    // Starts `clip` from its beginning at `volume` (0 to 1) on a free channel, taking the oldest sound's
    // channel when none is free. A looping sound plays until stopped. A clip of length 0 gives no voice.
    VoiceId Start(std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void Stop(VoiceId voice);
    bool IsPlaying(VoiceId voice) const;
    // Whether the voice still holds its channel: it plays, or it ended a moment ago and the mixer is still
    // finishing it (at most `drainSeconds`). Stop cuts such a tail too.
    bool HoldsChannel(VoiceId voice) const { return Find(voice) != nullptr; }
    // Seconds into the clip of a playing voice; 0 when it does not play.
    float PlaybackTime(VoiceId voice) const;
    void SetVolume(VoiceId voice, float volume);

    // Sounds that play now, as tracked.
    int PlayingVoiceCount() const;
    // Mixer channels that SDL_mixer is playing now; 0 without a device.
    int MixerChannelsPlaying() const;

private:
    struct Voice {
        VoiceId id = 0;
        int channel = 0;
        std::shared_ptr<const AudioClip> clip;
        double startTime = 0.0; // seconds, unscaled
        bool loop = false;
    };

    double Now() const;
    bool Sounding(const Voice& voice) const;
    const Voice* Find(VoiceId id) const;
    // Frees the channels of voices that have ended and that the mixer no longer plays (or lags too long).
    void ReleaseEnded();
    int FreeChannel();
    std::vector<Voice>::iterator Halt(std::vector<Voice>::iterator voice);

    const Time& clock;
    bool deviceOpen = false;
    AudioDeviceFormat device;
    std::vector<Voice> voices; // in start order
    VoiceId nextId = 1;
};

} // namespace engine
