#pragma once

#include "engine/di/DiContainer.h"

#include <functional>
#include <string>

namespace game {

// The rewarded-ad service: shows rewarded videos through its provider and books every granted reward.
// Minimal for now: it exists so the composition binds it in its place; its hooks do nothing yet.
class MAds : public engine::IInitializable, public engine::IDisposableService {
public:
    void Initialize() override {}
    void Dispose() override {}

    // Asks for a rewarded video: `onRewarded` runs when the reward is granted, `onFailed` (may be empty)
    // when the video fails. No provider yet, so every request fails at once.
    void ShowRewarded(std::function<void()> onRewarded, std::function<void()> onFailed = {},
                      std::string placement = {}) {
        (void)onRewarded;
        (void)placement;
        if (onFailed)
            onFailed();
    }
};

} // namespace game
