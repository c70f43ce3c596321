/*
 * Puts the given sprite on the particle's renderer, so that one pooled instance can show a
 * different sprite on each reuse.
 */
#include "game/managers/particle/ParticleItem.h"

#include "engine/render/SpriteRenderer.h"

#include <cassert>

namespace game {

void ParticleItem::Init(const engine::Sprite& sprite) {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    assert(renderer &&
           "ParticleItem: the template must set spriteRenderer to the particle's sprite renderer");
    renderer->sprite = sprite;
}

} // namespace game
