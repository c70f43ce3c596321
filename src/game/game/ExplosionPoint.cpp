/*
 * Pushes 2D bodies away from a point, with a force that falls off linearly towards the rim.
 * Explode() gets the colliders in reach from the physics service and applies to each one's body
 * the push that ForceAt() computes from its arguments alone.
 */
#include "game/game/ExplosionPoint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace game {

namespace {

// Closer than this, a body counts as at the centre.
constexpr float centreDistance = 0.00001f; // world units

} // namespace

void ExplosionPoint::Explode() {
    Explode(transform().Position().XY());
}

void ExplosionPoint::Explode(engine::Vector2 center) {
    const auto& physics = engine().Service<engine::Physics2D>();
    for (engine::Collider2D* collider : physics.OverlapCircleAll(center, explosionRadius)) {
        auto* body = collider->gameObject().GetComponent<engine::Rigidbody2D>();
        if (!body)
            continue;
        body->AddForce(ForceAt(center, body->Position(), explosionRadius, explosionForce));
    }
}

engine::Vector2 ExplosionPoint::ForceAt(engine::Vector2 center, engine::Vector2 body, float radius,
                                        float force) {
    if (radius <= 0.0f)
        return {};
    const engine::Vector2 d = body - center;
    const float dist = d.Length();
    // The distance is a divisor below, so a body at the centre must leave here.
    if (dist <= centreDistance)
        return {};
    // A collider can overlap the circle while its body's position lies outside it; without the
    // clamp the factor would turn negative and pull that body inwards.
    const float t = std::clamp(dist / radius, 0.0f, 1.0f);
    // Dividing by `dist` makes `d` a pure direction. With radius 5 and force 700, a body 2 units
    // away has t = 0.4 and gets 700 * 0.6 = 420.
    return d * (force * (1.0f - t) / dist);
}

} // namespace game
