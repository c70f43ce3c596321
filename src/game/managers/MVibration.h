#pragma once

#include "engine/di/DiContainer.h"

namespace game {

// The haptics service. Its hooks do nothing: the game's haptic pulses are played by their callers through
// the platform's haptics.
class MVibration : public engine::IInitializable, public engine::IDisposableService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace game
