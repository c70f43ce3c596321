#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// The sample format of an open audio device, as SDL reports it.
struct AudioDeviceFormat {
    int sampleRate = 0;       // frames per second
    std::uint16_t format = 0; // an SDL AUDIO_* value
    int channels = 0;

    bool operator==(const AudioDeviceFormat&) const = default;
};

// A sound held in memory as interleaved 16-bit PCM, with a name and a length. Clips are shared by the
// sources that play them; a clip stays alive while any of its sounds still plays.
class AudioClip {
public:
    // `samples` interleaved by channel; `sampleRate` in frames per second.
    AudioClip(std::string name, std::vector<std::int16_t> samples, int sampleRate, int channels);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Decodes a WAV file held in memory. Bytes that are not a readable WAV give an empty clip (length 0)
    // and a log line naming the clip.
    static std::shared_ptr<const AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);

    const std::string& Name() const { return name; }
    float Length() const; // seconds
    int SampleRate() const { return sampleRate; }
    int Channels() const { return channels; }
    int FrameCount() const { return static_cast<int>(samples.size()) / channels; }
    const std::vector<std::int16_t>& Samples() const { return samples; }

    // The clip converted to the device's format, made on first use per format; nullptr (logged) when SDL
    // cannot convert it or the clip is empty. The chunk lives as long as the clip.
    Mix_Chunk* ChunkFor(const AudioDeviceFormat& device) const;

private:
    struct Converted;

    std::string name;
    std::vector<std::int16_t> samples;
    int sampleRate;
    int channels;
    mutable std::unique_ptr<Converted> converted;
};

} // namespace engine
