#pragma once

#include "engine/di/DiContainer.h"
#include "game/managers/SoundType.h"

namespace game {

// The sound service: music on one source, effects on the other, each while its switch is on.
// Minimal for now: it exists so the composition binds it in its place; its hooks do nothing yet.
class MSound : public engine::IInitializable, public engine::IDisposableService {
public:
    void Initialize() override {}
    void Dispose() override {}

    // Plays the effect once over what already plays, while sound is on. Silent for now.
    void PlaySound(SoundType) {}
};

} // namespace game
