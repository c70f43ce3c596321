/*
 * Mixes tracks of notes into one stereo loop: each note is rendered alone by Synth, filtered, then
 * added at its beat with its track's left and right gains. The sums are not limited here, so
 * overlapping notes can pass 1.
 */
#include "engine/audio/Sequencer.h"

#include <cassert>
#include <cmath>
#include <numbers>

namespace engine {

StereoSignal Sequencer::Render(const std::vector<SequenceTrack>& tracks, float beatsPerMinute,
                               float loopBeats) {
    assert(beatsPerMinute > 0.0f && loopBeats > 0.0f &&
           "Sequencer::Render needs a positive tempo and length");
    float secondsPerBeat = 60.0f / beatsPerMinute;
    // 8 beats at 120 beats per minute are 4 seconds, or 176400 frames.
    auto frames = static_cast<std::size_t>(Synth::Frames(loopBeats * secondsPerBeat));
    StereoSignal out{Signal(frames, 0.0f), Signal(frames, 0.0f)};
    for (const SequenceTrack& track : tracks) {
        // Constant-power pan.
        float angle = (track.pan + 1.0f) * 0.25f * std::numbers::pi_v<float>;
        // Centre gives both sides about 0.707 and full left gives 1 and 0.
        float leftGain = std::cos(angle);
        float rightGain = std::sin(angle);
        for (const SequenceNote& note : track.notes) {
            Tone tone = track.voice;
            // Taken before the note replaces the frequency, to keep the glide's interval: a voice
            // from 440 to 220 has ratio 0.5, so a note at 880 ends at 440.
            float ratio = tone.endFrequency > 0.0f ? tone.endFrequency / tone.frequency : 1.0f;
            tone.frequency = Synth::MidiToHertz(note.midiNote);
            tone.endFrequency = tone.endFrequency > 0.0f ? tone.frequency * ratio : 0.0f;
            tone.held = note.beats * secondsPerBeat;
            tone.volume *= note.velocity;
            Signal sound = Synth::Render(tone);
            Synth::LowPass(sound, track.lowPassHertz);
            auto start = static_cast<std::size_t>(Synth::Frames(note.beat * secondsPerBeat));
            for (std::size_t i = 0; i < sound.size(); ++i) {
                std::size_t at = (start + i) % frames;
                out.left[at] += sound[i] * leftGain;
                out.right[at] += sound[i] * rightGain;
            }
        }
    }
    return out;
}

} // namespace engine
