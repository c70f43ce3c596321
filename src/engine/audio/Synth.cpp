/*
 * Builds sounds as float signals and turns them into 16-bit clips. Render makes a tone sample by
 * sample from a running phase, shaped by Envelope::LevelAt; the mixing, filter, echo and level
 * functions then change signals in place, and ToClip clamps and rounds the result. Everything runs
 * at PcmClip's sample rate and nothing is kept between calls, so the same Tone gives the same
 * samples, noise included.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float Rate = static_cast<float>(PcmClip::SampleRate);
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Softens the jump of a square wave at each edge (polynomial band-limited step).
float EdgeCorrection(float phase, float step) {
    // Phase and step are in cycles. The correction climbs from 0 to 1 in the last step before an
    // edge and from -1 back to 0 in the first step after it, so both sides of a rising edge meet
    // near 0.
    if (phase < step) {
        float t = phase / step;
        return t + t - t * t - 1.0f;
    }
    if (phase > 1.0f - step) {
        float t = (phase - 1.0f) / step;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// A one-pole low-pass; keeps what lies below the cutoff, or with `keepLow` false what lies above it.
void OnePole(Signal& signal, float cutoffHertz, bool keepLow) {
    if (cutoffHertz <= 0.0f)
        return;
    // The share of the remaining distance that `low` covers per sample: about 0.13 for a 1000 Hz
    // cutoff.
    float k = 1.0f - std::exp(-TwoPi * cutoffHertz / Rate);
    float low = 0.0f;
    for (float& sample : signal) {
        low += k * (sample - low);
        sample = keepLow ? low : sample - low;
    }
}

std::int16_t ToSample(float value) {
    // Clamping first keeps the result within 16 bits; full scale is 32767 both ways.
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

} // namespace

float Envelope::LevelAt(float time, float held) const {
    // Level while the note is held. An attack or decay of 0 fails its comparison, so neither is
    // ever a divisor.
    auto holdLevel = [this](float t) {
        if (t < 0.0f)
            return 0.0f;
        if (t < attack)
            return t / attack;
        float intoDecay = t - attack;
        if (intoDecay < decay) {
            float remaining = 1.0f - intoDecay / decay;
            // Falls along a square curve: with sustain 0.5, halfway through the decay gives 0.5 +
            // 0.5 * 0.25 = 0.625.
            return sustain + (1.0f - sustain) * remaining * remaining;
        }
        return sustain;
    };
    if (time < held)
        return holdLevel(time);
    float intoRelease = time - held;
    if (intoRelease >= release)
        return 0.0f;
    float remaining = 1.0f - intoRelease / release;
    // The release starts from the level reached at `held`, so a note let go early does not jump.
    // With attack 0.1 and held 0.05 it starts at 0.5 and is at 0.125 halfway through.
    return holdLevel(held) * remaining * remaining;
}

namespace Synth {

float MidiToHertz(float midiNote) {
    // Note 69 is 440 Hz and 12 notes double the pitch, so 57 gives 220 Hz.
    return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f);
}

int Frames(float seconds) {
    return static_cast<int>(std::lround(std::max(seconds, 0.0f) * Rate));
}

Signal Render(const Tone& tone) {
    assert(tone.frequency > 0.0f && "Tone needs a positive frequency");
    float length = tone.held + tone.envelope.release;
    int frames = Frames(length);
    Signal out(static_cast<std::size_t>(frames), 0.0f);
    float endFrequency = tone.endFrequency > 0.0f ? tone.endFrequency : tone.frequency;
    // The glide is even in pitch, not in hertz: from 400 to 100 it passes 200 halfway. Equal ends
    // give 0, which skips the exponential below.
    float sweep = std::log(endFrequency / tone.frequency);
    float phase = 0.0f;
    // The shift-and-xor generator would stay at 0 forever if it started there.
    std::uint32_t noise = tone.seed == 0 ? 1u : tone.seed;
    for (int i = 0; i < frames; ++i) {
        float time = static_cast<float>(i) / Rate;
        float progress = length > 0.0f ? time / length : 0.0f;
        float frequency = sweep == 0.0f ? tone.frequency : tone.frequency * std::exp(sweep * progress);
        float step = frequency / Rate;
        float value = 0.0f;
        switch (tone.waveform) {
        case Waveform::Sine:
            value = std::sin(TwoPi * phase);
            break;
        case Waveform::Triangle:
            // Starts at its peak: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
            value = 4.0f * std::abs(phase - 0.5f) - 1.0f;
            break;
        case Waveform::Square: {
            value = phase < tone.duty ? 1.0f : -1.0f;
            value += EdgeCorrection(phase, step);
            // The falling edge lies at `duty`, so the phase is shifted to put that point at 0 and
            // the correction is subtracted.
            value -= EdgeCorrection(std::fmod(phase + 1.0f - tone.duty, 1.0f), step);
            break;
        }
        case Waveform::Noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Brings the 32-bit value into -1 to 1; the tone's frequency plays no part in noise.
            value = static_cast<float>(noise) / 2147483648.0f - 1.0f;
            break;
        }
        out[static_cast<std::size_t>(i)] = value * tone.volume * tone.envelope.LevelAt(time, tone.held);
        // Adding up steps, rather than multiplying time by frequency, keeps the wave continuous
        // while the pitch glides. The floor keeps the phase in one cycle.
        phase += step;
        phase -= std::floor(phase);
    }
    return out;
}

void MixInto(Signal& target, const Signal& source, float startSeconds, float gain) {
    auto start = static_cast<std::size_t>(Frames(startSeconds));
    // Grows the target with silence when the source reaches past its end, and does not shrink it.
    if (target.size() < start + source.size())
        target.resize(start + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i)
        target[start + i] += source[i] * gain;
}

void LowPass(Signal& signal, float cutoffHertz) {
    OnePole(signal, cutoffHertz, true);
}

void HighPass(Signal& signal, float cutoffHertz) {
    OnePole(signal, cutoffHertz, false);
}

void Echo(Signal& signal, float delaySeconds, float feedback, bool wrap) {
    auto delay = static_cast<std::size_t>(Frames(delaySeconds));
    if (delay == 0 || signal.empty())
        return;
    // Echoes are taken from this untouched copy; `signal` itself is rewritten only at the end.
    Signal dry = signal;
    // Each lap adds one more generation of echoes; a few laps leave only inaudible ones out.
    std::size_t laps = wrap ? 6 : 1;
    Signal wet(signal.size(), 0.0f);
    for (std::size_t lap = 0; lap < laps; ++lap) {
        for (std::size_t i = 0; i < signal.size(); ++i) {
            if (!wrap && i < delay)
                continue;
            // Adding the size before subtracting keeps the unsigned index from going below zero:
            // size 1000, delay 300 and i 100 read from 800.
            std::size_t from = (i + signal.size() - delay % signal.size()) % signal.size();
            // Reading `wet` as well as `dry` makes echoes of echoes. Without wrapping, `from` lies
            // earlier in the same pass, so one lap builds them all; with it, early samples need
            // values from the end, which only later laps supply.
            wet[i] = (dry[from] + wet[from]) * feedback;
        }
    }
    for (std::size_t i = 0; i < signal.size(); ++i)
        signal[i] = dry[i] + wet[i];
}

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (float sample : signal)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Normalize(Signal& signal, float peak) {
    float current = Peak(signal);
    // Silence has no peak to scale by.
    if (current <= 0.0f)
        return;
    float scale = peak / current;
    for (float& sample : signal)
        sample *= scale;
}

PcmClip ToClip(const Signal& mono) {
    return ToClip(StereoSignal{mono, mono});
}

PcmClip ToClip(const StereoSignal& stereo) {
    assert(stereo.left.size() == stereo.right.size() && "StereoSignal channels must have the same length");
    // Keeps PcmClip's default rate and two channels, which the left, right order below relies on.
    PcmClip clip;
    clip.samples.reserve(stereo.left.size() * 2);
    for (std::size_t i = 0; i < stereo.left.size(); ++i) {
        clip.samples.push_back(ToSample(stereo.left[i]));
        clip.samples.push_back(ToSample(stereo.right[i]));
    }
    return clip;
}

} // namespace Synth

} // namespace engine
