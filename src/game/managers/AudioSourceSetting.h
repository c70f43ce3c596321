#pragma once

namespace game {

// The two audio sources of the project-wide object: effects and music.
// Minimal for now: it exists so the composition binds it in its place; the sources come with the audio layer.
struct AudioSourceSetting {};

} // namespace game
