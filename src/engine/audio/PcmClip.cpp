/*
 * Writes a clip as a WAV file in memory: a 44-byte header, then the samples, with every number put
 * down lowest byte first whatever the machine's own byte order.
 */
#include "engine/audio/PcmClip.h"

#include <string_view>

namespace engine {

namespace {

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // 44100 is 0xAC44, so four bytes of it come out as 44 AC 00 00.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
}

} // namespace

std::vector<std::uint8_t> PcmClip::ToWav() const {
    constexpr std::uint32_t bytesPerSample = 2;
    auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
    auto channelCount = static_cast<std::uint32_t>(channels);
    auto frameRate = static_cast<std::uint32_t>(rate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // Counts what follows this field, the 44-byte header less its first 8 bytes, plus the data:
    // one stereo frame of 4 bytes gives 40.
    PutLittleEndian(out, 36 + dataBytes, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLittleEndian(out, 16, 4); // format chunk size
    PutLittleEndian(out, 1, 2);  // PCM
    PutLittleEndian(out, channelCount, 2);
    PutLittleEndian(out, frameRate, 4);
    // For 44100 Hz stereo this is 44100 * 2 * 2 = 176400.
    PutLittleEndian(out, frameRate * channelCount * bytesPerSample, 4); // bytes per second
    PutLittleEndian(out, channelCount * bytesPerSample, 2);             // bytes per frame
    PutLittleEndian(out, 8 * bytesPerSample, 2);                        // bits per sample
    PutText(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : samples)
        PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

} // namespace engine
