#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine

namespace game {

// One sprite of the fly-to-counter effect, on the pooled template "ParticleItem".
class ParticleItem : public engine::Component {
public:
    // Set by the template.
    engine::ObjectRef<engine::SpriteRenderer> spriteRenderer;

    // Shows `sprite`.
    void Init(const engine::Sprite& sprite);
};

} // namespace game
