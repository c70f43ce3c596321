#pragma once

#include "engine/core/GameObject.h"
#include "engine/reactive/Disposable.h"

#include <memory>

namespace engine {

// Ends the subscription when the object is destroyed.
inline void AddTo(Disposable subscription, GameObject& object) {
    auto held = std::make_shared<Disposable>(std::move(subscription));
    object.OnDestroyed([held] { held->Dispose(); });
}

} // namespace engine
