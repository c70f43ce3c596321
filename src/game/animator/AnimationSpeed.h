#pragma once

#include "engine/reactive/ReactiveProperty.h"

namespace game {

// The two switches that set how fast animated objects play: the speed boost (1 is normal speed) and the
// game's pause. The composition binds one instance; the properties belong to their owners and outlive it.
struct AnimationSpeed {
    const engine::ReactiveProperty<float>& speedBoost;
    const engine::ReactiveProperty<bool>& pause;
};

} // namespace game
