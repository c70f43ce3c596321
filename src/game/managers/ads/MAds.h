#pragma once

#include "engine/di/DiContainer.h"

namespace game {

// The rewarded-ad service: shows rewarded videos through its provider and books every granted reward.
// Minimal for now: it exists so the composition binds it in its place; its hooks do nothing yet.
class MAds : public engine::IInitializable, public engine::IDisposableService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace game
