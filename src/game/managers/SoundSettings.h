#pragma once

namespace game {

// The sound and music clip lists, a data asset.
// Minimal for now: it exists so the composition binds it in its place; the lists come with the audio layer.
class SoundSettings {};

} // namespace game
