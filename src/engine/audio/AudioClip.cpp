/*
 * Holds decoded 16-bit samples and hands the mixer a chunk of them in the open device's format.
 * FromWav turns WAV bytes into native 16-bit samples at the file's own rate and channel count;
 * ChunkFor later converts those to the device format and keeps the result. Both conversions go
 * through ConvertPcm. The kept result is a mutable slot that the const ChunkFor fills without a
 * lock, so calls on one clip must not overlap.
 */
#include "engine/audio/AudioClip.h"

#include "engine/log/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cassert>
#include <cstring>

namespace engine {

namespace {

// Converts PCM between two SDL formats; false when SDL cannot build the conversion.
bool ConvertPcm(const std::uint8_t* data, size_t size, const AudioDeviceFormat& from,
                const AudioDeviceFormat& to, std::vector<std::uint8_t>& out) {
    SDL_AudioCVT cvt;
    int needed = SDL_BuildAudioCVT(&cvt, from.format, static_cast<Uint8>(from.channels), from.sampleRate,
                                   to.format, static_cast<Uint8>(to.channels), to.sampleRate);
    // A negative result is an error; 0 means the formats already match and the plain copy below is
    // the answer.
    if (needed < 0)
        return false;
    out.assign(data, data + size);
    if (needed == 0)
        return true;
    // SDL converts in place, so the buffer must have room for the largest intermediate step,
    // `len_mult` times the input, before the call. Afterwards `len_cvt` tells how many of those
    // bytes hold sound, and the rest is cut off.
    out.resize(size * static_cast<size_t>(cvt.len_mult));
    cvt.buf = out.data();
    cvt.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&cvt) != 0)
        return false;
    out.resize(static_cast<size_t>(cvt.len_cvt));
    return true;
}

// Deleter for the buffer SDL_LoadWAV_RW allocates, which has to go back through SDL_FreeWAV.
struct WavBuffer {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

} // namespace

// The clip's sound in one device format, as a chunk that points into `bytes`, or into the clip's own samples
// when the device takes them as they are.
// A conversion that failed is kept too (`ready` false), so it is logged once.
struct AudioClip::Converted {
    AudioDeviceFormat device;
    std::vector<std::uint8_t> bytes;
    Mix_Chunk chunk{};
    bool ready = false;
};

AudioClip::AudioClip(std::string clipName, std::vector<std::int16_t> pcm, int rate, int channelCount)
    : name(std::move(clipName)), samples(std::move(pcm)), sampleRate(rate), channels(channelCount) {
    assert(rate > 0 && "AudioClip needs a positive sample rate (frames per second)");
    assert(channelCount > 0 && channelCount <= 8 && "AudioClip takes 1 to 8 channels");
    assert(samples.size() % static_cast<size_t>(channelCount) == 0 &&
           "AudioClip samples must hold whole frames: one sample per channel, interleaved");
}

// Defined here because deleting `converted` needs the full Converted type, which the header only
// declares.
AudioClip::~AudioClip() = default;

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
    SDL_AudioSpec spec;
    Uint8* raw = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL close the stream, on failure too, so it is not closed here.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &spec, &raw, &length)) {
        Log::Error("[Audio]: couldn't read the WAV data of clip \"{}\": {}", name, SDL_GetError());
        // The rate and channel count of an empty clip only have to satisfy the constructor and
        // keep Length and FrameCount from dividing by zero.
        return std::make_shared<AudioClip>(std::move(name), std::vector<std::int16_t>{}, 44100, 1);
    }
    std::unique_ptr<Uint8, WavBuffer> owned(raw);
    std::vector<std::uint8_t> pcm;
    AudioDeviceFormat source{spec.freq, spec.format, spec.channels};
    AudioDeviceFormat target{spec.freq, AUDIO_S16SYS, spec.channels};
    if (spec.channels < 1 || spec.channels > 8 || !ConvertPcm(raw, length, source, target, pcm)) {
        Log::Error("[Audio]: couldn't convert the WAV data of clip \"{}\" to 16-bit samples", name);
        return std::make_shared<AudioClip>(std::move(name), std::vector<std::int16_t>{}, 44100, 1);
    }
    size_t frameBytes = sizeof(std::int16_t) * static_cast<size_t>(spec.channels);
    // Rounds down to whole frames, as the constructor demands: 10 bytes of stereo are 10 / 4 = 2
    // frames, so 4 samples, and the last 2 bytes are dropped. The copy below is sized by `samples`
    // for the same reason.
    std::vector<std::int16_t> samples(pcm.size() / frameBytes * static_cast<size_t>(spec.channels));
    std::memcpy(samples.data(), pcm.data(), samples.size() * sizeof(std::int16_t));
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), spec.freq, spec.channels);
}

float AudioClip::Length() const {
    return static_cast<float>(FrameCount()) / static_cast<float>(sampleRate);
}

Mix_Chunk* AudioClip::ChunkFor(const AudioDeviceFormat& device) const {
    if (samples.empty())
        return nullptr;
    // One conversion is kept at a time: a call with another format destroys the previous one
    // together with the chunk it returned.
    if (!converted || converted->device != device) {
        converted = std::make_unique<Converted>();
        converted->device = device;
        const auto* data = reinterpret_cast<const std::uint8_t*>(samples.data());
        const std::size_t size = samples.size() * sizeof(std::int16_t);
        const AudioDeviceFormat own{sampleRate, AUDIO_S16SYS, channels};
        // In the device's own format the chunk plays the samples themselves (the mixer only reads them).
        const bool asIs = own == device;
        converted->ready = asIs || ConvertPcm(data, size, own, device, converted->bytes);
        if (!converted->ready)
            Log::Error("[Audio]: couldn't convert clip \"{}\" to the device format: {}", name,
                       SDL_GetError());
        // Tells SDL_mixer that it does not own the sample memory; the clip frees it.
        converted->chunk.allocated = 0;
        // Taken only after ConvertPcm is done, since its resizing can move the bytes.
        converted->chunk.abuf = asIs ? const_cast<std::uint8_t*>(data) : converted->bytes.data();
        converted->chunk.alen = static_cast<Uint32>(asIs ? size : converted->bytes.size());
        converted->chunk.volume = MIX_MAX_VOLUME;
    }
    return converted->ready ? &converted->chunk : nullptr;
}

} // namespace engine
