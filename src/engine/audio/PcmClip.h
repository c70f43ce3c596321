#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A sound ready for the mixer: signed 16-bit samples, 44100 Hz, two channels interleaved (left, right),
// the mixer's default output format, so the samples can be handed over as they are.
struct PcmClip {
    static constexpr int SampleRate = 44100; // frames per second
    static constexpr int ChannelCount = 2;

    std::vector<std::int16_t> samples; // interleaved: left, right, left, right, ...
    int rate = SampleRate;
    int channels = ChannelCount;

    std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
    float DurationSeconds() const { return static_cast<float>(FrameCount()) / static_cast<float>(rate); }
    // The clip as a complete RIFF/WAVE file in memory (PCM, little-endian).
    std::vector<std::uint8_t> ToWav() const;
};

} // namespace engine
