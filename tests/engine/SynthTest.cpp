/*
 * Checks sound synthesis by measuring what it returns: signal lengths, peaks and tails, then the
 * 16-bit stereo samples and WAV bytes made from them. Tones are rendered to float signals, which
 * may be filtered or mixed before ToClip converts them. The final test renders a sequencer loop
 * and looks for a note's release at the loop's start.
 */
#include "engine/audio/Synth.h"
#include "engine/audio/Sequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using engine::Envelope;
using engine::PcmClip;
using engine::Signal;
using engine::Tone;
using engine::Waveform;
namespace Synth = engine::Synth;

TEST(Synth, EnvelopeRisesToFullThenEndsInSilence) {
    // Attack 0.01 s, decay 0.1 s, sustain level 0.5, release 0.2 s. Held for 1 s, the sound ends
    // at 1 + 0.2 = 1.2 s, and at 0.5 s it is well into its sustain.
    Envelope envelope{0.01f, 0.1f, 0.5f, 0.2f};
    EXPECT_EQ(envelope.LevelAt(0.0f, 1.0f), 0.0f);
    EXPECT_NEAR(envelope.LevelAt(0.01f, 1.0f), 1.0f, 0.01f);
    EXPECT_NEAR(envelope.LevelAt(0.5f, 1.0f), 0.5f, 0.001f);
    EXPECT_EQ(envelope.LevelAt(1.2f, 1.0f), 0.0f);
    EXPECT_EQ(envelope.LevelAt(5.0f, 1.0f), 0.0f);
    // Released during the attack, the release starts from where the level got to.
    EXPECT_LT(envelope.LevelAt(0.006f, 0.005f), 0.5f);
}

TEST(Synth, RenderedToneLastsHeldPlusReleaseAndFadesToZero) {
    for (Waveform waveform : {Waveform::Sine, Waveform::Triangle, Waveform::Square, Waveform::Noise}) {
        Tone tone;
        tone.waveform = waveform;
        tone.frequency = 440.0f;
        tone.endFrequency = 220.0f;
        tone.held = 0.25f;
        tone.envelope = {0.01f, 0.05f, 0.6f, 0.25f};
        tone.volume = 0.8f;
        Signal signal = Synth::Render(tone);
        // 0.25 s held plus 0.25 s of release make the 0.5 s.
        EXPECT_EQ(signal.size(), static_cast<std::size_t>(Synth::Frames(0.5f)));
        EXPECT_GT(Synth::Peak(signal), 0.3f);
        EXPECT_LE(Synth::Peak(signal), 0.8f * 1.01f);
        float tail = 0.0f;
        // The last 50 frames are about a millisecond at 44100 Hz. A tone cut off above silence
        // there would be heard as a click.
        for (std::size_t i = signal.size() - 50; i < signal.size(); ++i)
            tail = std::max(tail, std::abs(signal[i]));
        EXPECT_LT(tail, 0.001f);
    }
}

TEST(Synth, LowPassTamesHighNotesMoreThanLowOnes) {
    auto filteredPeak = [](float frequency) {
        // This envelope has no attack, decay or release and stays at full level, so the peak after
        // filtering shows the filter's gain.
        Tone tone{Waveform::Sine, frequency, 0.0f, 0.5f, {0.0f, 0.0f, 1.0f, 0.0f}, 1.0f};
        Signal signal = Synth::Render(tone);
        Synth::LowPass(signal, 500.0f);
        // Skips the first 2000 frames, about 45 ms, where the filter is still settling.
        return Synth::Peak(Signal(signal.begin() + 2000, signal.end()));
    };
    EXPECT_GT(filteredPeak(100.0f), 0.9f);
    EXPECT_LT(filteredPeak(8000.0f), 0.1f);
    Tone low{Waveform::Sine, 50.0f, 0.0f, 0.5f, {0.0f, 0.0f, 1.0f, 0.0f}, 1.0f};
    Signal signal = Synth::Render(low);
    Synth::HighPass(signal, 2000.0f);
    EXPECT_LT(Synth::Peak(Signal(signal.begin() + 2000, signal.end())), 0.1f);
}

TEST(Synth, ClipClampsLoudMixesInsteadOfWrappingAround) {
    Signal signal(100, 0.0f);
    Tone loud{Waveform::Square, 200.0f, 0.0f, 0.1f, {0.0f, 0.0f, 1.0f, 0.0f}, 1.0f};
    Signal square = Synth::Render(loud);
    // The target starts at 100 frames and must grow to the square wave's length. Two mixes at gain
    // 3 push the sum well past full scale.
    Synth::MixInto(signal, square, 0.0f, 3.0f);
    Synth::MixInto(signal, square, 0.0f, 3.0f);
    EXPECT_EQ(signal.size(), square.size());
    PcmClip clip = Synth::ToClip(signal);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.rate, 44100);
    EXPECT_EQ(clip.FrameCount(), signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        std::int16_t left = clip.samples[2 * i];
        EXPECT_EQ(left, clip.samples[2 * i + 1]);
        if (signal[i] > 1.0f) {
            EXPECT_EQ(left, 32767);
        } else if (signal[i] < -1.0f) {
            // The limits are symmetric, so the lowest sample is -32767 and not -32768.
            EXPECT_EQ(left, -32767);
        }
    }
}

TEST(Synth, WavHeaderDescribesTheClip) {
    Tone tone;
    PcmClip clip = Synth::ToClip(Synth::Render(tone));
    std::vector<std::uint8_t> wav = clip.ToWav();
    ASSERT_EQ(wav.size(), 44 + clip.samples.size() * 2);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    // Assembles a little-endian field byte by byte, whatever the host's byte order: 44 AC 00 00 in
    // hexadecimal reads as 0xAC44, which is 44100.
    auto read = [&](std::size_t at, int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= static_cast<std::uint32_t>(wav[at + i]) << (8 * i);
        return value;
    };
    EXPECT_EQ(read(22, 2), 2u);     // channels
    EXPECT_EQ(read(24, 4), 44100u); // rate
    EXPECT_EQ(read(34, 2), 16u);    // bits
    EXPECT_EQ(read(40, 4), clip.samples.size() * 2);
    // Sample 10 starts 10 x 2 = 20 bytes after the 44-byte header, and the cast restores its sign.
    EXPECT_EQ(static_cast<std::int16_t>(read(44 + 20, 2)), clip.samples[10]);
}

TEST(Sequencer, LoopHasItsExactLengthAndCarriesReleasesOverToTheStart) {
    engine::SequenceTrack track;
    track.voice.envelope = {0.01f, 0.1f, 0.5f, 1.0f};
    // At 120 beats a minute a beat lasts 0.5 s, so the note sounds from 1.75 s to 2 s, exactly the
    // end of the four-beat loop.
    track.notes = {{3.5f, 0.5f, 69.0f, 1.0f}}; // released on the last beat, rings a second past the end
    track.pan = -1.0f;
    engine::StereoSignal loop = engine::Sequencer::Render({track}, 120.0f, 4.0f);
    ASSERT_EQ(loop.left.size(), static_cast<std::size_t>(Synth::Frames(2.0f)));
    ASSERT_EQ(loop.right.size(), loop.left.size());
    EXPECT_GT(Synth::Peak(Signal(loop.left.begin(), loop.left.begin() + 4000)), 0.05f); // the tail, wrapped
    EXPECT_LT(Synth::Peak(loop.right), 0.001f);                                         // panned hard left
}
