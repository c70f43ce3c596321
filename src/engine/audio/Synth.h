#pragma once

#include "engine/audio/PcmClip.h"

#include <cstdint>
#include <vector>

namespace engine {

// Mono audio being made: one float per frame at PcmClip::SampleRate, nominally within [-1, 1].
using Signal = std::vector<float>;

// Left and right channels of equal length.
struct StereoSignal {
    Signal left;
    Signal right;
};

enum class Waveform { Sine, Triangle, Square, Noise };

// Attack, decay, sustain, release: the loudness of a note over time, from 0 to 1.
struct Envelope {
    float attack = 0.005f; // seconds from 0 to full
    float decay = 0.1f;    // seconds from full to `sustain`
    float sustain = 0.0f;  // level held until the note is released
    float release = 0.05f; // seconds from the level at release to 0

    // Level `time` seconds after the start of a note released after `held` seconds; 0 from held + release on.
    float LevelAt(float time, float held) const;
};

// One synthesised note: an oscillator, an optional pitch sweep and an envelope.
struct Tone {
    Waveform waveform = Waveform::Sine;
    float frequency = 440.0f;  // Hz at the start
    float endFrequency = 0.0f; // Hz at the end, sweeping exponentially; 0 keeps `frequency`
    float held = 0.1f;         // seconds before the release starts
    Envelope envelope;
    float volume = 0.5f;    // peak amplitude
    float duty = 0.5f;      // square wave: the fraction of each period spent high
    std::uint32_t seed = 1; // noise: the same seed gives the same noise
};

// The small toolkit that makes the game's sounds: render tones, filter, mix, convert.
namespace Synth {

float MidiToHertz(float midiNote); // 69 is A4, 440 Hz
int Frames(float seconds);         // frames at PcmClip::SampleRate, rounded

// The tone from its start to the end of its release (held + release seconds).
Signal Render(const Tone& tone);
// Adds `source` times `gain` into `target` from `startSeconds` on, growing `target` as needed.
void MixInto(Signal& target, const Signal& source, float startSeconds, float gain = 1.0f);
// One-pole filters; a cutoff of 0 or less leaves the signal alone.
void LowPass(Signal& signal, float cutoffHertz);
void HighPass(Signal& signal, float cutoffHertz);
// Repeats the signal after `delaySeconds`, each repeat `feedback` times the previous one; the signal
// keeps its length. With `wrap` the echoes run past the end into the start, for seamless loops.
void Echo(Signal& signal, float delaySeconds, float feedback, bool wrap);
// Largest absolute sample.
float Peak(const Signal& signal);
// Scales the signal so that its peak is `peak` (a silent signal stays silent).
void Normalize(Signal& signal, float peak);

// Both channels carry the mono signal; samples beyond [-1, 1] are clamped.
PcmClip ToClip(const Signal& mono);
PcmClip ToClip(const StereoSignal& stereo);

} // namespace Synth

} // namespace engine
