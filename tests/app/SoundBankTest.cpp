/*
 * Checks the clips of a sound bank by measuring their samples: length, loudness, how an effect
 * ends and how the theme's end meets its start. Each test makes its own bank and looks at clips
 * through references or pointers into it, so the bank has to outlive them. The last test also
 * writes the clips to disk for a person to hear.
 */
#include "app/audio/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using engine::PcmClip;

namespace {

// The peak is kept as an int because the sample -32768 has the magnitude 32768, which 16 bits
// cannot hold. An empty clip gives 0.
int PeakSample(const PcmClip& clip) {
    int peak = 0;
    for (std::int16_t sample : clip.samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    return peak;
}

} // namespace

TEST(SoundBank, EveryEffectIsShortAudibleAndEndsInSilence) {
    app::SoundBank bank;
    EXPECT_TRUE(bank.Sound(game::SoundType::None).samples.empty());
    // The addresses are collected before any clip is examined, so fetching a later clip must not
    // move an earlier one.
    const PcmClip* effects[] = {
        &bank.Sound(game::SoundType::SimpleClick), &bank.Sound(game::SoundType::OpenPopup),
        &bank.Sound(game::SoundType::Spin),        &bank.Sound(game::SoundType::Merge),
        &bank.Sound(game::SoundType::Explosion),   &bank.CoinDrop()};
    for (const PcmClip* clip : effects) {
        EXPECT_EQ(clip->rate, PcmClip::SampleRate);
        EXPECT_EQ(clip->channels, 2);
        EXPECT_GT(clip->DurationSeconds(), 0.02f);
        EXPECT_LT(clip->DurationSeconds(), 2.0f);
        int peak = PeakSample(*clip);
        // In whole numbers the peak has to lie between 6553 and 22936, both excluded.
        EXPECT_GT(peak, 32767 / 5);      // clearly heard
        EXPECT_LT(peak, 32767 * 7 / 10); // with room left for several at once
        EXPECT_LT(std::abs(clip->samples.back()), 60);
    }
}

TEST(SoundBank, ThemeIsACalmLoopThatJoinsWithoutAClick) {
    app::SoundBank bank;
    const PcmClip& theme = bank.Music(game::MusicType::Theme);
    EXPECT_TRUE(bank.Music(game::MusicType::None).samples.empty());
    EXPECT_GE(theme.DurationSeconds(), 8.0f);
    EXPECT_LE(theme.DurationSeconds(), 16.0f);
    EXPECT_LT(PeakSample(theme), 32767 * 6 / 10);
    // The largest step between neighbouring frames is no bigger across the loop's seam than inside it.
    int largestStep = 0;
    // The two channels alternate in the samples, so the same channel one frame earlier is two
    // places back, and the first frame has nothing to compare with.
    for (std::size_t i = 2; i < theme.samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(theme.samples[i] - theme.samples[i - 2]));
    for (int channel = 0; channel < 2; ++channel) {
        // Channel 0 compares sample 0 with sample size - 2, and channel 1 compares sample 1 with
        // size - 1: the first frame against the last, as they meet when the loop restarts.
        int seam = std::abs(theme.samples[static_cast<std::size_t>(channel)] -
                            theme.samples[theme.samples.size() - 2 + static_cast<std::size_t>(channel)]);
        EXPECT_LE(seam, largestStep);
    }
}

TEST(SoundBank, ClipsAreSavedAsWavFilesForListening) {
    app::SoundBank bank;
    // This folder is in the source tree rather than a temporary one, so the files stay after the
    // run and the next run overwrites them.
    std::filesystem::path folder = std::filesystem::path(COINMERGE_SOURCE_DIR) / "build" / "sounds";
    std::filesystem::create_directories(folder);
    const std::pair<const char*, const PcmClip*> clips[] = {
        {"SimpleClick", &bank.Sound(game::SoundType::SimpleClick)},
        {"OpenPopup", &bank.Sound(game::SoundType::OpenPopup)},
        {"Spin", &bank.Sound(game::SoundType::Spin)},
        {"Merge", &bank.Sound(game::SoundType::Merge)},
        {"Explosion", &bank.Sound(game::SoundType::Explosion)},
        {"CoinDrop", &bank.CoinDrop()},
        {"Theme", &bank.Music(game::MusicType::Theme)},
    };
    for (const auto& [name, clip] : clips) {
        std::vector<std::uint8_t> wav = clip->ToWav();
        std::ofstream file(folder / (std::string(name) + ".wav"), std::ios::binary);
        file.write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
        EXPECT_TRUE(file.good()) << name;
    }
}
