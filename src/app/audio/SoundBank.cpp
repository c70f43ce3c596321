/*
 * Synthesises the game's sounds and music when a bank is made, with no audio files. Each maker
 * renders tones into signals, filters and mixes them, and ends in a PcmClip brought to a set peak.
 * The constructor stores the clips, and Named ties them to the names that Find and SharedClip look
 * up. SharedClip builds a bank of its own once per process and turns its clips into shared engine
 * clips.
 */
#include "app/audio/SoundBank.h"

#include "engine/audio/Sequencer.h"
#include "engine/audio/Synth.h"

#include <cassert>
#include <future>
#include <map>

namespace app {

using engine::Envelope;
using engine::PcmClip;
using engine::SequenceNote;
using engine::SequenceTrack;
using engine::Signal;
using engine::Tone;
using engine::Waveform;
namespace Synth = engine::Synth;

namespace {

// Fills a Tone in one call. Effects use the frequency and held time given here, while the theme's
// voices pass 440 and 0, since each of its notes has its own pitch and length.
Tone MakeTone(Waveform waveform, float frequency, float endFrequency, float held, Envelope envelope,
              float volume, std::uint32_t seed = 1) {
    Tone tone;
    tone.waveform = waveform;
    tone.frequency = frequency;
    tone.endFrequency = endFrequency;
    tone.held = held;
    tone.envelope = envelope;
    tone.volume = volume;
    tone.seed = seed;
    return tone;
}

// A struck sound: an instant attack, then a fall to silence over `decaySeconds`.
Tone Strike(Waveform waveform, float frequency, float endFrequency, float decaySeconds, float volume,
            std::uint32_t seed = 1) {
    // The tone is held for the attack plus the decay, so the fall reaches zero before the short
    // release begins. A decay of 0.035 gives a held time of 0.036 seconds.
    constexpr float attack = 0.001f;
    return MakeTone(waveform, frequency, endFrequency, attack + decaySeconds,
                    {attack, decaySeconds, 0.0f, 0.004f}, volume, seed);
}

// A struck metal sound: a few inharmonic partials, each dying away faster than the one below.
Signal Bell(float frequency, float decaySeconds, float volume) {
    const float partials[][2] = {{1.0f, 1.0f}, {2.76f, 0.5f}, {5.4f, 0.25f}, {8.93f, 0.12f}};
    Signal out;
    for (const auto& partial : partials) {
        // The decay is divided by the partial's ratio. For 0.45 seconds the lowest partial gets
        // 0.72 and the next, at 2.76 times the pitch, about 0.26, so the sound is bright at first
        // and then mellows.
        float decay = decaySeconds / partial[0] * 1.6f;
        Synth::MixInto(
            out,
            Synth::Render(Strike(Waveform::Sine, frequency * partial[0], 0.0f, decay, volume * partial[1])),
            0.0f);
    }
    return out;
}

PcmClip Finish(Signal signal, float peak) {
    // Brings the loudest sample to `peak`, so the volumes inside a maker set only the balance
    // between its layers. The loudness against other sounds is decided by the peak passed here.
    Synth::Normalize(signal, peak);
    return Synth::ToClip(signal);
}

PcmClip MakeClick() {
    Signal click = Synth::Render(Strike(Waveform::Sine, 1900.0f, 1100.0f, 0.035f, 0.8f));
    Signal tick = Synth::Render(Strike(Waveform::Noise, 1000.0f, 0.0f, 0.008f, 0.5f));
    // Filtered before the mix, so that the cut at 2500 does not remove the click's own tone
    // between 1900 and 1100. The low-pass further down is meant for both.
    Synth::HighPass(tick, 2500.0f);
    Synth::MixInto(click, tick, 0.0f);
    Synth::LowPass(click, 6000.0f);
    return Finish(std::move(click), 0.35f);
}

PcmClip MakePopupWhoosh() {
    Signal whoosh =
        Synth::Render(MakeTone(Waveform::Noise, 1000.0f, 0.0f, 0.08f, {0.07f, 0.0f, 1.0f, 0.14f}, 0.5f, 7));
    // The two filters leave a band from about 500 to 2600 hertz, which turns plain noise into a
    // rush of air.
    Synth::LowPass(whoosh, 2600.0f);
    Synth::HighPass(whoosh, 500.0f);
    Signal pop =
        Synth::Render(MakeTone(Waveform::Sine, 330.0f, 990.0f, 0.02f, {0.004f, 0.05f, 0.3f, 0.08f}, 0.6f));
    // The pop enters at 0.09 seconds, just after the noise is let go at 0.08, so it sounds like
    // the end of the rush.
    Synth::MixInto(whoosh, pop, 0.09f);
    return Finish(std::move(whoosh), 0.35f);
}

PcmClip MakeSpinRatchet() {
    // Ticks slowing down like a wheel's pawl, about 1.6 seconds in all.
    Signal ratchet;
    float at = 0.0f;
    float gap = 0.045f;
    for (int i = 0; i < 18; ++i) {
        // The seed changes with each tick, from 11 to 28, so the bursts of noise are not copies of
        // one another.
        Signal tick = Synth::Render(
            Strike(Waveform::Noise, 1000.0f, 0.0f, 0.012f, 0.6f, 11u + static_cast<std::uint32_t>(i)));
        Synth::HighPass(tick, 1800.0f);
        Signal knock = Synth::Render(Strike(Waveform::Triangle, 2200.0f, 1500.0f, 0.02f, 0.4f));
        Synth::MixInto(tick, knock, 0.0f);
        Synth::MixInto(ratchet, tick, at);
        at += gap;
        // The pause grows by 7 percent a tick: ticks start at 0, 0.045 and 0.093 seconds, and the
        // last pause is about 0.133.
        gap *= 1.07f;
    }
    Synth::LowPass(ratchet, 7000.0f);
    return Finish(std::move(ratchet), 0.4f);
}

PcmClip MakeMergeChime() {
    Signal chime = Bell(Synth::MidiToHertz(88.0f), 0.45f, 0.5f);                // E6
    Synth::MixInto(chime, Bell(Synth::MidiToHertz(95.0f), 0.5f, 0.45f), 0.07f); // B6
    Signal glint = Synth::Render(Strike(Waveform::Sine, 5200.0f, 6400.0f, 0.09f, 0.15f));
    Synth::MixInto(chime, glint, 0.07f);
    Synth::LowPass(chime, 9000.0f);
    return Finish(std::move(chime), 0.45f);
}

PcmClip MakeThump() {
    Signal thump =
        Synth::Render(MakeTone(Waveform::Sine, 130.0f, 38.0f, 0.03f, {0.002f, 0.08f, 0.5f, 0.3f}, 0.9f));
    Signal rumble =
        Synth::Render(MakeTone(Waveform::Noise, 1000.0f, 0.0f, 0.02f, {0.002f, 0.05f, 0.4f, 0.2f}, 0.5f, 5));
    // Takes the hiss off the noise alone, before it joins the falling tone.
    Synth::LowPass(rumble, 700.0f);
    Synth::MixInto(thump, rumble, 0.0f);
    Synth::LowPass(thump, 2000.0f);
    return Finish(std::move(thump), 0.6f);
}

PcmClip MakeCoinDrop() {
    Signal clink = Bell(2600.0f, 0.12f, 0.5f);
    Synth::MixInto(clink, Bell(3150.0f, 0.08f, 0.25f), 0.075f); // the bounce
    Synth::HighPass(clink, 800.0f);
    return Finish(std::move(clink), 0.35f);
}

// The theme: 8 bars at 128 beats a minute in F major (F Dm Bb C F Am Bb C): soft pads, a round bass,
// a quiet arpeggio and a bell melody with an echo.
PcmClip MakeTheme() {
    // 32 beats at 128 a minute last 15 seconds. Beats has to match the eight bars of four beats
    // written out below.
    constexpr float Tempo = 128.0f;
    constexpr float Beats = 32.0f;
    // MIDI note numbers, one row per bar. The chords are voiced close together, so the pads move
    // by small steps from bar to bar.
    const float chords[8][3] = {{57, 60, 65}, {57, 62, 65}, {58, 62, 65}, {55, 60, 64},
                                {57, 60, 65}, {57, 60, 64}, {58, 62, 65}, {55, 58, 64}};
    const float roots[8] = {41, 38, 46, 48, 41, 45, 46, 48};

    SequenceTrack padLeft;
    padLeft.voice = MakeTone(Waveform::Triangle, 440.0f, 0.0f, 0.0f, {0.35f, 0.6f, 0.7f, 0.9f}, 0.16f);
    padLeft.pan = -0.45f;
    padLeft.lowPassHertz = 1100.0f;
    // Copied before any notes are added, so it takes over the voice and filter; only the pan and,
    // later, the detuning differ.
    SequenceTrack padRight = padLeft;
    padRight.pan = 0.45f;
    SequenceTrack bass;
    bass.voice = MakeTone(Waveform::Sine, 440.0f, 0.0f, 0.0f, {0.01f, 0.3f, 0.6f, 0.25f}, 0.42f);
    SequenceTrack arp;
    arp.voice = MakeTone(Waveform::Triangle, 440.0f, 0.0f, 0.0f, {0.004f, 0.25f, 0.0f, 0.2f}, 0.12f);
    arp.pan = -0.3f;
    arp.lowPassHertz = 2400.0f;
    SequenceTrack shaker;
    shaker.voice = MakeTone(Waveform::Noise, 440.0f, 0.0f, 0.0f, {0.003f, 0.04f, 0.0f, 0.03f}, 0.1f, 3);
    for (int bar = 0; bar < 8; ++bar) {
        float start = 4.0f * static_cast<float>(bar);
        for (float note : chords[bar]) {
            // The two pads play 0.06 of a semitone below and above the note, on opposite sides,
            // which makes the chord sound wide.
            padLeft.notes.push_back({start, 3.6f, note - 0.06f, 1.0f});
            padRight.notes.push_back({start, 3.6f, note + 0.06f, 1.0f});
        }
        bass.notes.push_back({start, 1.8f, roots[bar], 1.0f});
        bass.notes.push_back({start + 2.0f, 1.3f, roots[bar], 0.8f});
        // A short fifth above the root on the last half beat leads into the next bar.
        bass.notes.push_back({start + 3.5f, 0.4f, roots[bar] + 7.0f, 0.6f});
        // Indexes into the chord's three notes, up and down in half beats. The second bar gives
        // 69, 74, 77, 74 once the octave is added.
        const int pattern[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int step = 0; step < 8; ++step)
            arp.notes.push_back({start + 0.5f * static_cast<float>(step), 0.3f,
                                 chords[bar][pattern[step]] + 12.0f, step % 2 == 0 ? 1.0f : 0.7f});
        for (int beat = 0; beat < 4; ++beat)
            shaker.notes.push_back(
                {start + static_cast<float>(beat) + 0.5f, 0.05f, 60.0f, beat % 2 == 0 ? 1.0f : 0.7f});
    }

    SequenceTrack melody;
    melody.voice = MakeTone(Waveform::Sine, 440.0f, 0.0f, 0.0f, {0.006f, 0.35f, 0.35f, 0.35f}, 0.3f);
    melody.pan = 0.2f;
    melody.notes = {
        {0.0f, 1.0f, 72},  {1.0f, 0.5f, 69},  {1.5f, 0.5f, 72},  {2.0f, 1.5f, 77},  {3.5f, 0.5f, 76},
        {4.0f, 1.5f, 74},  {5.5f, 0.5f, 72},  {6.0f, 2.0f, 69},  {8.0f, 1.0f, 70},  {9.0f, 1.0f, 74},
        {10.0f, 1.5f, 77}, {11.5f, 0.5f, 76}, {12.0f, 1.0f, 76}, {13.0f, 0.5f, 74}, {13.5f, 0.5f, 72},
        {14.0f, 2.0f, 67}, {16.0f, 0.5f, 69}, {16.5f, 0.5f, 72}, {17.0f, 1.0f, 77}, {18.0f, 1.5f, 81},
        {19.5f, 0.5f, 79}, {20.0f, 1.5f, 76}, {21.5f, 0.5f, 72}, {22.0f, 1.0f, 69}, {23.0f, 1.0f, 72},
        {24.0f, 1.0f, 74}, {25.0f, 1.0f, 77}, {26.0f, 0.5f, 74}, {26.5f, 0.5f, 70}, {27.0f, 1.0f, 72},
        {28.0f, 1.5f, 79}, {29.5f, 0.5f, 76}, {30.0f, 1.0f, 74}, {31.0f, 1.0f, 76},
    };
    // A second, quieter voice an octave up gives the melody a bell's shimmer.
    SequenceTrack shimmer = melody;
    // The shimmer keeps the melody's notes and pan but has a sustain of zero, so each note rings
    // out even under a long melody note.
    shimmer.voice = MakeTone(Waveform::Sine, 440.0f, 0.0f, 0.0f, {0.003f, 0.2f, 0.0f, 0.2f}, 0.07f);
    for (SequenceNote& note : shimmer.notes)
        note.midiNote += 12.0f;

    // The echoed voices are rendered on a thread of their own, beside the dry ones.
    auto echoed = std::async(std::launch::async, [&] {
        // The lambda reads locals by reference, so they must outlive it; get() below waits for it.
        // Meanwhile this thread leaves melody, shimmer and arp alone.
        engine::StereoSignal signal = engine::Sequencer::Render({melody, shimmer, arp}, Tempo, Beats);
        float echoSeconds = 0.75f * 60.0f / Tempo; // a dotted eighth
        Synth::Echo(signal.left, echoSeconds, 0.3f, true);
        // The right echo comes after about 0.47 seconds against 0.35 on the left, so the repeats
        // don't fall together.
        Synth::Echo(signal.right, echoSeconds * 1.33f, 0.3f, true);
        return signal;
    });
    engine::StereoSignal dry = engine::Sequencer::Render({padLeft, padRight, bass, shaker}, Tempo, Beats);
    engine::StereoSignal wet = echoed.get();
    // The dry length is used to index the wet signal too, so both have to be rendered with the
    // same tempo and beats.
    for (std::size_t i = 0; i < dry.left.size(); ++i) {
        dry.left[i] += wet.left[i];
        dry.right[i] += wet.right[i];
    }
    // One peak for both channels keeps the stereo balance. With a peak of 1.25 the scale is 0.4,
    // and a silent mix gets 0, which avoids dividing by zero.
    float peak = std::max(Synth::Peak(dry.left), Synth::Peak(dry.right));
    float scale = peak > 0.0f ? 0.5f / peak : 0.0f;
    for (std::size_t i = 0; i < dry.left.size(); ++i) {
        dry.left[i] *= scale;
        dry.right[i] *= scale;
    }
    return Synth::ToClip(dry);
}

} // namespace

// Returns only when the clips are finished. MakeTheme touches no member, so it can run beside the
// effects without a lock, and its result is stored here after get() has waited. Slots that get no
// clip here, such as None, keep an empty one.
SoundBank::SoundBank() {
    auto music = std::async(std::launch::async, MakeTheme); // the longest, beside the effects
    sounds[static_cast<std::size_t>(game::SoundType::SimpleClick)] = MakeClick();
    sounds[static_cast<std::size_t>(game::SoundType::OpenPopup)] = MakePopupWhoosh();
    sounds[static_cast<std::size_t>(game::SoundType::Spin)] = MakeSpinRatchet();
    sounds[static_cast<std::size_t>(game::SoundType::Merge)] = MakeMergeChime();
    sounds[static_cast<std::size_t>(game::SoundType::Explosion)] = MakeThump();
    coinDrop = MakeCoinDrop();
    theme = music.get();
}

// The reference points into the bank and is good only as long as the bank lives. The assert
// vanishes in builds with NDEBUG, so callers must keep to the range themselves.
const PcmClip& SoundBank::Sound(game::SoundType type) const {
    auto index = static_cast<std::size_t>(type);
    assert(index < sounds.size() && "SoundBank::Sound needs a SoundType from None to Explosion");
    return sounds[index];
}

const PcmClip& SoundBank::Music(game::MusicType type) const {
    return type == game::MusicType::Theme ? theme : silence;
}

std::shared_ptr<const engine::AudioClip> SoundBank::SharedClip(std::string_view name) {
    using Clips = std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>>;
    // The first call pays for the whole synthesis; later ones only search. The language lets one
    // thread initialise the map while others wait.
    static const Clips clips = [] {
        // The bank is needed only while the map is filled, so its samples are moved out and not
        // copied.
        SoundBank bank;
        Clips made;
        for (const auto& [clipName, pcm] : bank.Named())
            made.emplace(clipName, std::make_shared<const engine::AudioClip>(std::string(clipName),
                                                                             std::move(pcm->samples),
                                                                             pcm->rate, pcm->channels));
        return made;
    }();
    // std::less<> in the map's type allows a search by string_view without building a string. An
    // unknown name gives null.
    auto found = clips.find(name);
    return found != clips.end() ? found->second : nullptr;
}

// Named is not const because SharedClip moves samples through its pointers. Here the cast only
// serves to share the list: nothing is changed, and the result is const again. Names must match
// exactly.
const PcmClip* SoundBank::Find(std::string_view name) const {
    for (const auto& [clipName, clip] : const_cast<SoundBank&>(*this).Named())
        if (clipName == name)
            return clip;
    return nullptr;
}

// The single place where names meet clips. A new sound needs a line here and a larger count in the
// type, since an array with too few entries would be filled up with empty names and null pointers.
std::array<std::pair<std::string_view, PcmClip*>, 7> SoundBank::Named() {
    using game::SoundType;
    auto sound = [this](SoundType type) { return &sounds[static_cast<std::size_t>(type)]; };
    return {{
        {"Click", sound(SoundType::SimpleClick)},
        {"PopupWhoosh", sound(SoundType::OpenPopup)},
        {"SpinRatchet", sound(SoundType::Spin)},
        {"MergeChime", sound(SoundType::Merge)},
        {"Thump", sound(SoundType::Explosion)},
        {"CoinDrop", &coinDrop},
        {"Theme", &theme},
    }};
}

} // namespace app
