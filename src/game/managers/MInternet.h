#pragma once

#include "engine/di/DiContainer.h"

namespace game {

// Network status and network time.
// Minimal for now: it exists so the composition binds it in its place; its hooks do nothing yet.
class MInternet : public engine::IInitializable, public engine::IDisposableService {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace game
