#pragma once

#include "engine/audio/Synth.h"

#include <vector>

namespace engine {

// One note of a track, placed in beats.
struct SequenceNote {
    float beat = 0.0f;      // start, in beats from the loop's start
    float beats = 1.0f;     // held length, in beats (the release follows)
    float midiNote = 60.0f; // 60 is middle C
    float velocity = 1.0f;  // 0 to 1, times the voice's volume
};

// A part of a piece: the voice that plays it (its frequency and held length are set per note),
// its notes, its place between the speakers and an optional low-pass.
struct SequenceTrack {
    Tone voice;
    std::vector<SequenceNote> notes;
    float pan = 0.0f;          // -1 left, 0 centre, 1 right
    float lowPassHertz = 0.0f; // 0: no filter
};

// Plays tracks into a loop of exactly `loopBeats` beats: what rings past the end (releases,
// echoes) comes back in at the start, so the loop repeats without a seam.
namespace Sequencer {

StereoSignal Render(const std::vector<SequenceTrack>& tracks, float beatsPerMinute, float loopBeats);

} // namespace Sequencer

} // namespace engine
