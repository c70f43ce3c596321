/*
 * Checks the sound service against the two audio sources it drives, one for effects and one for
 * music, and the asset that maps sound and music types to clips. SoundGame starts a whole headless
 * game, optionally with a stored music switch, and the tests then change the switches in the save
 * model or call the service and look at the sources. Music follows its switch by starting and
 * stopping the theme, while the effect switch only cuts or blocks sounds. The asset test needs no
 * game: it parses JSON with a lookup of its own.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/platform/Haptics.h"
#include "game/managers/AudioSourceSetting.h"
#include "game/managers/MSound.h"
#include "game/managers/SoundSettings.h"
#include "support/HeadlessGame.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

using game::MusicType;
using game::SoundType;

// The game started and on the main screen, with its sound service and the two sources.
struct SoundGame {
    HeadlessGame game;

    // The store has to be edited before Start, because the save model is loaded from it
    // afterwards. Without an argument the store is left alone and the game uses its default, which
    // is music on.
    explicit SoundGame(std::optional<bool> storedMusic = std::nullopt) {
        if (storedMusic)
            game.EditStore(
                [&](engine::KeyValueStore& store) { store.SetInt("MusicValue", *storedMusic ? 1 : 0); });
        game.Start();
    }
    game::MSound& Sound() { return game.Resolve<game::MSound>(); }
    // Effects and music have separate sources, which is what lets the tests check that one switch
    // leaves the other kind of sound alone.
    engine::AudioSource& Effects() { return *game.Resolve<game::AudioSourceSetting>().SoundSource.Get(); }
    engine::AudioSource& Music() { return *game.Resolve<game::AudioSourceSetting>().MusicSource.Get(); }
    std::shared_ptr<const engine::AudioClip> Theme() {
        return game.Resolve<game::SoundSettings>().MusicClip(MusicType::Theme);
    }
};

TEST(Sound, EveryTypeTheGamePlaysHasAShortClipAndTheThemeLoops) {
    SoundGame sound;
    const auto& settings = sound.game.Resolve<game::SoundSettings>();
    for (SoundType type : {SoundType::SimpleClick, SoundType::OpenPopup, SoundType::Spin, SoundType::Merge,
                           SoundType::Explosion}) {
        std::shared_ptr<const engine::AudioClip> clip = settings.SoundClip(type);
        // Fatal, since the clip is dereferenced next. The cast gives the message a number, as a
        // scoped enum has no stream output of its own.
        ASSERT_NE(clip, nullptr) << "sound type " << static_cast<int>(type);
        EXPECT_GT(clip->Length(), 0.02f) << clip->Name();
        // The upper bound is relied on further down, where two seconds are enough for the effects
        // to run out.
        EXPECT_LT(clip->Length(), 2.0f) << clip->Name();
    }
    ASSERT_NE(sound.Theme(), nullptr);
    EXPECT_GT(sound.Theme()->Length(), 5.0f);
    EXPECT_EQ(sound.Music().Clip(), sound.Theme()) << "the music source holds the theme from the start";
    EXPECT_TRUE(sound.Music().Loop());
}

TEST(Sound, ThemePlaysFromTheStartWithMusicOn) {
    SoundGame sound;
    ASSERT_TRUE(sound.game.RunUntilMainLoaded());
    EXPECT_TRUE(sound.Music().IsPlaying());
    // Exactly one, so the theme was not started a second time on top of itself while the game
    // loaded.
    EXPECT_EQ(sound.Music().PlayingSoundCount(), 1);
    // The theme's position must match the game's unscaled clock, so it began with the game and was
    // not restarted when the main screen appeared.
    EXPECT_NEAR(sound.Music().PlaybackTime(), sound.game.Engine().time().unscaledTime, 0.05);
}

// The hook of the game's service runs before the save model loads; a service made once the model has loaded
// sees the loaded value at once. Either way the music ends up following the stored switch.
TEST(Sound, MusicFollowsTheStoredSwitchWhicheverOfLoadAndHookRunsFirst) {
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored on" : "stored off");
        SoundGame sound(stored);
        // Gives the save model its chance to load, so the checks below see the stored value and
        // not the default.
        sound.game.RunFrames(2);
        EXPECT_EQ(sound.game.Data().MusicValue.Value(), stored);
        EXPECT_EQ(sound.Music().IsPlaying(), stored) << "hook first, then the load";

        // Load first, then the hook: a second service on the same sources.
        engine::DiContainer later;
        // The second container borrows the sources, settings and save data of the running game;
        // only the service is new. Its hook therefore meets a model that is already loaded.
        later.BindInstance(sound.game.Resolve<game::AudioSourceSetting>());
        later.BindInstance(sound.game.Resolve<game::SoundSettings>());
        later.BindInstance(sound.game.Data());
        later.BindSingle<game::MSound, engine::IInitializable, engine::IDisposableService>();
        // Silences the first service's music, so with the switch stored on, only the new service
        // can make the source play again. With it stored off, the source has to remain silent.
        sound.Music().Stop();
        later.Build();
        EXPECT_EQ(sound.Music().IsPlaying(), stored) << "load first, then the hook";
        // Ends the second service while the game whose sources and data it uses is still alive.
        later.Teardown();
    }
}

TEST(Sound, SwitchingMusicOffAndOnRestartsTheThemeFromTheBeginning) {
    SoundGame sound;
    sound.game.RunSeconds(3.0f);
    // The theme has to be well past its beginning, or a position of zero later could not tell a
    // restart from a resume.
    ASSERT_GT(sound.Music().PlaybackTime(), 2.5f);
    sound.game.Data().MusicValue.SetValue(false);
    EXPECT_FALSE(sound.Music().IsPlaying());
    sound.game.RunSeconds(1.0f);
    sound.Sound().PlayMusic(MusicType::Theme);
    EXPECT_FALSE(sound.Music().IsPlaying()) << "music off: PlayMusic starts nothing";
    sound.game.Data().MusicValue.SetValue(true);
    EXPECT_TRUE(sound.Music().IsPlaying());
    // No frame runs between the switch and this check, so the position must be exactly zero.
    EXPECT_FLOAT_EQ(sound.Music().PlaybackTime(), 0.0f);
    EXPECT_EQ(sound.Music().Clip(), sound.Theme());
}

TEST(Sound, TwoSoundsInOneFramePlayOverEachOtherOnTheEffectSource) {
    SoundGame sound;
    // Both calls come before the next frame. A source that replaced its clip would count one
    // sound; the expected two show that they overlap.
    sound.Sound().PlaySound(SoundType::Merge);
    sound.Sound().PlaySound(SoundType::SimpleClick);
    EXPECT_EQ(sound.Effects().PlayingSoundCount(), 2);
    EXPECT_EQ(sound.Music().PlayingSoundCount(), 1) << "effects leave the music alone";
    // The clips of both types are held under two seconds by the clip test above, so both have
    // ended by now.
    sound.game.RunSeconds(2.0f);
    EXPECT_FALSE(sound.Effects().IsPlaying()) << "effects play once";
}

TEST(Sound, WithSoundOffNothingPlaysAndSwitchingItOffCutsAPlayingEffect) {
    SoundGame sound;
    sound.Sound().PlaySound(SoundType::Spin);
    sound.game.RunFrames(3);
    // Without this, a clip that had already ended would make the cut below look successful.
    ASSERT_TRUE(sound.Effects().IsPlaying());

    sound.game.Data().SoundValue.SetValue(false);
    EXPECT_FALSE(sound.Effects().IsPlaying()) << "the playing effect is cut";
    for (SoundType type : {SoundType::SimpleClick, SoundType::Merge, SoundType::Explosion})
        sound.Sound().PlaySound(type);
    EXPECT_FALSE(sound.Effects().IsPlaying());
    EXPECT_TRUE(sound.Music().IsPlaying()) << "the sound switch leaves the music alone";

    sound.game.Data().SoundValue.SetValue(true);
    EXPECT_FALSE(sound.Effects().IsPlaying()) << "switching on starts nothing";
    // The switch by itself resumed nothing, so a new request is needed to show that effects work
    // again.
    sound.Sound().PlaySound(SoundType::Merge);
    EXPECT_TRUE(sound.Effects().IsPlaying());
}

TEST(Sound, ATypeWithoutAClipIsLoggedAndPlaysNothing) {
    SoundGame sound;
    // Empties the list in the settings instance that the running service uses, so its next lookup
    // finds no clip.
    sound.game.Resolve<game::SoundSettings>().sounds.clear();
    engine::LogCapture log;
    sound.Sound().PlaySound(SoundType::Merge);
    EXPECT_FALSE(sound.Effects().IsPlaying());
    // The message carries the enum's number: 4 is Merge, as the JSON test below also shows.
    EXPECT_TRUE(log.ContainsSubstring("no clip for the sound type 4"));
}

TEST(Sound, TheGameRunsWithoutAnAudioDevice) {
    // SDL reads this variable when it opens its audio driver, so it must be set before the game is
    // made. Being declared first, it also outlives the game.
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    SoundGame sound;
    ASSERT_TRUE(sound.game.RunUntilMainLoaded());
    EXPECT_FALSE(sound.game.Engine().Service<engine::AudioSystem>().DeviceOpen());
    sound.Sound().PlaySound(SoundType::Merge);
    EXPECT_TRUE(sound.Effects().IsPlaying()) << "silent, but tracked as playing";
    // The failed audio device must not keep the game from setting up its other services, such as
    // the haptics.
    EXPECT_NE(sound.game.Engine().TryService<engine::Haptics>(), nullptr);
}

TEST(SoundSettingsAsset, EntriesFindTheirClipsByNameAndUnknownNamesAreLeftOut) {
    // The samples do not matter; the checks below compare clip pointers only.
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> clips;
    for (const char* name : {"Bell", "Tune"})
        clips[name] =
            std::make_shared<const engine::AudioClip>(name, std::vector<std::int16_t>(100), 44100, 1);
    // Uses find and not the index operator, which would insert an empty entry for an unknown name.
    auto find = [&](const std::string& name) -> std::shared_ptr<const engine::AudioClip> {
        auto found = clips.find(name);
        return found == clips.end() ? nullptr : found->second;
    };
    engine::LogCapture log;
    // Sound entry 0 names a clip that does not exist and entry 1 gives the same type a real one.
    // Dropping entry 0 leaves two of the three entries, and type 4 resolves to Bell.
    auto settings = game::SoundSettings::FromJson(
        R"({"music": [{"MusicType": 1, "AudioClip": "Tune"}],
            "sounds": [{"SoundType": 4, "AudioClip": "Missing"}, {"SoundType": 4, "AudioClip": "Bell"},
                       {"SoundType": 1, "AudioClip": "Tune"}]})",
        find);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->MusicClip(MusicType::Theme), clips["Tune"]);
    EXPECT_EQ(settings->sounds.size(), 2u);
    EXPECT_EQ(settings->SoundClip(SoundType::Merge), clips["Bell"]);
    EXPECT_EQ(settings->SoundClip(SoundType::SimpleClick), clips["Tune"]);
    // A type with no entry yields null instead of some other clip.
    EXPECT_EQ(settings->SoundClip(SoundType::Spin), nullptr);
    EXPECT_TRUE(log.ContainsSubstring("no clip named \"Missing\" for entry 0 of \"sounds\""));
    // Valid JSON whose top level is an array is refused as a whole, with null and not with empty
    // settings.
    EXPECT_EQ(game::SoundSettings::FromJson("[1, 2]", find), nullptr);
}

} // namespace
