#pragma once

#include "engine/reactive/ReactiveProperty.h"

namespace game {

// The analytics backend's state: whether it is ready. Nothing in the game sets it.
class FirebaseAnalytics {
public:
    engine::ReactiveProperty<bool> Initialized{false};
};

} // namespace game
