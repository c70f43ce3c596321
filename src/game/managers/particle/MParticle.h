#pragma once

#include "engine/core/Component.h"

namespace game {

// The fly-to-counter effect and the registry of the resource counters, a component of the project-wide
// object. Minimal for now: it exists so the composition binds it in its place.
class MParticle : public engine::Component {};

} // namespace game
