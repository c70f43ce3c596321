#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace game {

// A radial push of the 2D bodies around a point, the crowbar boost's: a body at the centre gets the full
// force, one at the rim none, each pushed straight away from the centre for one physics step.
class ExplosionPoint : public engine::Component {
public:
    // Set up by the scene:
    float explosionRadius = 5.0f;  // world units
    float explosionForce = 700.0f; // newtons at the centre, over the next physics step

    // Pushes at the object's own world (x, y).
    void Explode();
    // Pushes every body with a collider overlapping the circle of `explosionRadius` around `center` (world
    // units); a body reached through two colliders is pushed twice.
    void Explode(engine::Vector2 center);

    // The push on a body whose position is `body`: `force` * (1 - distance / `radius`, clamped to 0 ... 1)
    // away from `center`; no push for a body at the centre (it has no direction) or a radius of 0 or less.
    static engine::Vector2 ForceAt(engine::Vector2 center, engine::Vector2 body, float radius, float force);
};

} // namespace game
