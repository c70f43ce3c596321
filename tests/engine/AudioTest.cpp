/*
 * Plays clips made in memory through AudioSource and AudioSystem and steps the engine by fixed
 * frame times, so a sound's end follows from engine time rather than from the device. Two counts
 * are compared throughout: the sounds the system tracks, and the mixer channels really in use.
 * They agree while the device is open; without a device the tracked sounds still run their course
 * and the mixer count stays 0. The fixture tests need an SDL audio driver that opens, such as the
 * dummy one.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

using namespace engine;

namespace {

// A sine tone of `seconds` at 22050 frames per second, mono.
std::shared_ptr<const AudioClip> Tone(const char* name, float seconds) {
    // The sample count is seconds times rate, cut to a whole number: 0.5 s gives 11025 samples.
    // The amplitude of 8000 stays well inside the 16-bit range.
    constexpr int rate = 22050;
    std::vector<std::int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
    return std::make_shared<AudioClip>(name, std::move(samples), rate, 1);
}

// An engine with the audio service and one source on an object.
struct AudioFixture : testing::Test {
    // The order of the members matters: the service needs the engine's time, and the source is
    // created once the service exists. The two references point to objects the engine holds.
    Engine engine;
    AudioSystem& audio = engine.EmplaceService<AudioSystem>(engine.time());
    AudioSource& source = engine.world().CreateObject("speaker").AddComponent<AudioSource>();
};

// Builds a WAV file in memory: a 44-byte header followed by the samples. The put helper writes the
// low byte first, as the format demands, whatever the byte order of the host.
std::vector<std::uint8_t> WavBytes(const std::vector<std::int16_t>& samples, int rate, int channels) {
    auto put = [](std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
    // The RIFF size leaves out the tag and the size field itself, so it is 44 - 8 = 36 plus the
    // data. Eight samples make 16 data bytes and a size of 52.
    put(out, 36 + dataSize, 4);
    for (char c : std::string("WAVEfmt "))
        out.push_back(static_cast<std::uint8_t>(c));
    put(out, 16, 4);
    put(out, 1, 2); // PCM
    put(out, static_cast<std::uint32_t>(channels), 2);
    put(out, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: stereo at 8000 gives 32000 and 4.
    put(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
    put(out, static_cast<std::uint32_t>(channels * 2), 2);
    put(out, 16, 2);
    for (char c : std::string("data"))
        out.push_back(static_cast<std::uint8_t>(c));
    put(out, dataSize, 4);
    // Negative samples keep their two's complement bits: -1000 is 0xFC18 and is stored as 18 FC.
    for (std::int16_t sample : samples)
        put(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

} // namespace

TEST_F(AudioFixture, ASourcePlaysForTheLengthOfItsClipAndStops) {
    ASSERT_TRUE(audio.DeviceOpen()) << "run with SDL_AUDIODRIVER=dummy";
    source.SetClip(Tone("beep", 0.5f));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(audio.MixerChannelsPlaying(), 1);

    // 20 frames of 0.02 s reach 0.4 s of the 0.5 s clip. Six more reach 0.52 s, past its end, and
    // a source that has stopped reports a time of 0.
    engine.RunFrames(20, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.4f, 1e-4f);
    engine.RunFrames(6, 0.02f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0.0f);

    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.PlaybackTime(), 0.0f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio.MixerChannelsPlaying(), 0);
}

TEST_F(AudioFixture, PlayAgainRestartsTheClipFromItsBeginning) {
    source.SetClip(Tone("theme", 2.0f));
    source.Play();
    engine.RunFrames(50, 0.02f);
    EXPECT_NEAR(source.PlaybackTime(), 1.0f, 1e-4f);
    // Playing again replaces the running sound instead of adding a second, hence a count of 1.
    source.Play();
    EXPECT_EQ(source.PlaybackTime(), 0.0f);
    EXPECT_EQ(source.PlayingSoundCount(), 1);
}

TEST_F(AudioFixture, OneShotsOverlapEachOtherAndTheClipAndStopCutsThemAll) {
    source.SetClip(Tone("theme", 2.0f));
    source.Play();
    auto merge = Tone("merge", 0.2f);
    // Both one-shots share one clip object, yet each gets a mixer channel of its own.
    source.PlayOneShot(merge);
    source.PlayOneShot(merge, 0.5f);
    EXPECT_EQ(source.PlayingSoundCount(), 3);
    EXPECT_EQ(audio.MixerChannelsPlaying(), 3);

    engine.RunFrames(15, 0.02f);
    EXPECT_EQ(source.PlayingSoundCount(), 1) << "the one-shots end after 0.2 s, the clip plays on";
    EXPECT_NEAR(source.PlaybackTime(), 0.3f, 1e-4f);

    source.PlayOneShot(merge);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(audio.MixerChannelsPlaying(), 0);
}

TEST_F(AudioFixture, ALoopingClipPlaysUntilStoppedAndItsTimeWraps) {
    source.SetClip(Tone("loop", 0.3f));
    source.SetLoop(true);
    source.Play();
    // One second over a 0.3 s clip is three full rounds, 0.9 s, and 0.1 s into the fourth.
    engine.RunFrames(50, 0.02f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.1f, 1e-3f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, SoundsFollowUnscaledTime) {
    source.SetClip(Tone("beep", 0.5f));
    source.Play();
    engine.SetTimeScale(0.0f);
    // The 0.6 s given to RunFrames is unscaled time, so the 0.5 s clip ends even though scaled
    // time stands still.
    engine.RunFrames(30, 0.02f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioFixture, AnotherClipStopsTheClipButNotTheOneShots) {
    source.SetClip(Tone("a", 1.0f));
    source.Play();
    source.PlayOneShot(Tone("shot", 1.0f));
    // Changing the clip ends the sound of "a" but does not start "b", so the one-shot alone
    // remains and the time is 0.
    source.SetClip(Tone("b", 1.0f));
    EXPECT_EQ(source.PlayingSoundCount(), 1);
    EXPECT_EQ(source.PlaybackTime(), 0.0f);
}

TEST_F(AudioFixture, WhenEveryChannelIsTakenTheOldestOneShotMakesRoom) {
    AudioSource& music = engine.world().CreateObject("music").AddComponent<AudioSource>();
    music.SetClip(Tone("theme", 1.0f));
    music.SetLoop(true);
    // The music starts first and is the oldest sound of all, so its survival shows that one-shots
    // are the ones to give way.
    music.Play();
    auto shot = Tone("shot", 1.0f);
    // Beside the music, channelCount - 1 one-shots fit. The remaining nine of the channelCount + 8
    // requests each have to replace an older one.
    for (int i = 0; i < AudioSystem::channelCount + 8; ++i)
        source.PlayOneShot(shot);

    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(source.PlayingSoundCount(), AudioSystem::channelCount - 1);
    EXPECT_EQ(audio.PlayingVoiceCount(), AudioSystem::channelCount);
    EXPECT_EQ(audio.MixerChannelsPlaying(), AudioSystem::channelCount);
}

TEST_F(AudioFixture, DestroyingTheSourceCutsItsSounds) {
    source.SetClip(Tone("theme", 2.0f));
    source.Play();
    source.PlayOneShot(Tone("shot", 1.0f));
    // Takes effect without a frame. The source reference dangles from here on, so the checks go
    // through the system.
    engine.world().DestroyImmediate(source.gameObject());
    EXPECT_EQ(audio.PlayingVoiceCount(), 0);
    EXPECT_EQ(audio.MixerChannelsPlaying(), 0);
}

TEST_F(AudioFixture, PlayWithoutAClipIsLoggedAndPlaysNothing) {
    LogCapture log;
    source.Play();
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.ContainsSubstring("\"speaker\" has no clip to play"));
    EXPECT_TRUE(log.ContainsSubstring("\"speaker\" was asked to play a one-shot without a clip"));
}

// Expects a system without an open device. After 0.3 s the 0.2 s one-shot is over, and after 0.6 s
// the 0.5 s clip is too, just as with sound.
void ExpectSilentButTracked(Engine& engine, AudioSystem& audio) {
    EXPECT_FALSE(audio.DeviceOpen());
    AudioSource& source = engine.world().CreateObject("speaker").AddComponent<AudioSource>();
    source.SetClip(Tone("beep", 0.5f));
    source.Play();
    source.PlayOneShot(Tone("shot", 0.2f));
    EXPECT_EQ(source.PlayingSoundCount(), 2);
    EXPECT_EQ(audio.MixerChannelsPlaying(), 0);
    engine.RunFrames(15, 0.02f);
    EXPECT_EQ(source.PlayingSoundCount(), 1);
    engine.RunFrames(15, 0.02f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSystem, ADeviceThatCannotOpenLeavesSoundsSilentButTracked) {
    LogCapture log;
    Engine engine;
    AudioSystem* audio = nullptr;
    {
        // The bad driver name has to be set only while the service is constructed, since that is
        // when the device is opened.
        ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
        audio = &engine.EmplaceService<AudioSystem>(engine.time());
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.ContainsSubstring("the game runs without sound"));
    ExpectSilentButTracked(engine, *audio);
}

TEST(AudioSystem, ASecondSystemStaysSilentWhileTheFirstHoldsTheDevice) {
    Engine first;
    first.EmplaceService<AudioSystem>(first.time());
    // Starts after the first system is up, so the single line counted below comes from the second.
    LogCapture log;
    Engine engine;
    AudioSystem& audio = engine.EmplaceService<AudioSystem>(engine.time());
    EXPECT_EQ(log.Lines().size(), 1u);
    ExpectSilentButTracked(engine, audio);
}

TEST(AudioClip, HasTheLengthOfItsFrames) {
    // Samples are interleaved: 44100 of them over two channels are 22050 frames, one second at
    // this rate.
    AudioClip stereo("stereo", std::vector<std::int16_t>(44100, 0), 22050, 2);
    EXPECT_EQ(stereo.FrameCount(), 22050);
    EXPECT_FLOAT_EQ(stereo.Length(), 1.0f);
    EXPECT_EQ(stereo.Name(), "stereo");
}

TEST(AudioClip, ReadsSixteenBitWavBytes) {
    // Holds both ends of the 16-bit range and negative values, so a lost sign or swapped bytes
    // would show.
    std::vector<std::int16_t> samples{0, 1000, -1000, 32767, -32768, 42, 7, -7};
    auto clip = AudioClip::FromWav("click", WavBytes(samples, 8000, 2));
    EXPECT_EQ(clip->Name(), "click");
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Samples(), samples);
    EXPECT_FLOAT_EQ(clip->Length(), 4.0f / 8000.0f);
}

TEST(AudioClip, BytesThatAreNoWavGiveAnEmptyClipAndALogLine) {
    LogCapture log;
    // The tag is right but the data stops after seven bytes, so the header cannot be read.
    std::vector<std::uint8_t> junk{'R', 'I', 'F', 'F', 1, 2, 3};
    auto clip = AudioClip::FromWav("broken", junk);
    EXPECT_EQ(clip->Length(), 0.0f);
    EXPECT_TRUE(log.ContainsSubstring("clip \"broken\""));

    Engine engine;
    engine.EmplaceService<AudioSystem>(engine.time());
    AudioSource& source = engine.world().CreateObject("speaker").AddComponent<AudioSource>();
    // FromWav returned a clip object without frames, not null, and playing it must start nothing.
    source.PlayOneShot(clip);
    EXPECT_FALSE(source.IsPlaying());
}
