/*
 * Sends a burst of pooled sprites from a point to the on-screen counter of a resource.
 * StartParticle spawns them and scatters them around the point; as each one finishes its scatter,
 * Fly moves it to the counter and hands it back to the pool. The pool must have been injected
 * first, and counter views have to register themselves to be found as targets.
 */
#include "game/managers/particle/MParticle.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/helpers/Ext.h"
#include "game/managers/particle/ParticleItem.h"
#include "game/managers/particle/ResourceView.h"
#include "game/managers/pool/MPool.h"

#include <cassert>
#include <string>

namespace game {

namespace {

// Both lambdas keep a reference to the transform, so the tween is linked to the lifetime of the
// particle's object.
engine::Tween MoveTo(engine::Engine& engine, engine::Transform& particle, engine::Vector3 end,
                     float seconds) {
    return engine.Tweens()
        .To([&particle] { return particle.Position(); },
            [&particle](engine::Vector3 position) { particle.SetPosition(position); }, end, seconds)
        .SetLink(particle.gameObject().Lifetime());
}

} // namespace

void MParticle::Inject(engine::DiContainer& container) {
    pool = &container.Resolve<MPool>();
}

void MParticle::SetResourceView(ResourceView& view) {
    counterViews.emplace_back(&view);
}

engine::Vector2 MParticle::GetCounterPosition(ResourceType type) const {
    for (const engine::ObjectRef<ResourceView>& entry : counterViews) {
        const ResourceView* view = entry.Get();
        // Views that are gone, show another type or are inactive are passed over, and the first
        // match wins. Without a match the default position below becomes the target of the flight.
        if (view && view->ResourceType() == type && view->gameObject().ActiveInHierarchy()) {
            const engine::Vector3 position = view->transform().Position();
            return {position.x, position.y};
        }
    }
    return {};
}

const engine::Sprite& MParticle::SpriteOf(ResourceType type) const {
    for (const ResourseSprite& entry : resourseSprites)
        if (entry.resourceType == type)
            return entry.sprite;
    throw engine::Error("MParticle.StartParticle: no sprite for the resource type " +
                        std::to_string(static_cast<int>(type)) + "; add an entry to resourseSprites");
}

void MParticle::StartParticle(ResourceType type, int count, engine::Vector2 position) {
    if (count <= 0)
        return;
    assert(pool && "MParticle: inject the component before starting particles");
    // Looked up before the loop, so a type without a sprite throws before a particle has been
    // spawned.
    const engine::Sprite& sprite = SpriteOf(type);
    for (int i = 0; i < count; ++i) {
        engine::Transform& particle =
            pool->SpawnAt(particleTemplate, {position.x, position.y, 0.0f}, engine::Vector3::One(),
                          engine::Quaternion::Identity(), &transform());
        auto* item = particle.gameObject().GetComponent<ParticleItem>();
        assert(item && "MParticle: the template \"ParticleItem\" needs a ParticleItem component");
        item->Init(sprite);
        const float angle = engine().random().Range(0.0f, 360.0f); // degrees
        // The angle is random but the radius is fixed, so the particles land on a circle around
        // their start.
        const engine::Vector3 scattered = particle.Position() + Ext::PolarOffset(scatterRadius, angle);
        // Each particle scatters one step longer than the one before, so they leave for the
        // counter one after another. With a base of 0.5 and a step of 0.1, the first three would
        // take 0.5, 0.6 and 0.7 seconds.
        MoveTo(engine(), particle, scattered, scatterSeconds + scatterStepSeconds * static_cast<float>(i))
            .OnComplete([this, &particle, type] { Fly(particle, type); });
    }
}

void MParticle::Fly(engine::Transform& particle, ResourceType type) {
    // Read when this particle's flight begins, so a counter that moved during the scatter is still
    // met; movement during the flight is not followed.
    const engine::Vector2 target = GetCounterPosition(type);
    MoveTo(engine(), particle, {target.x, target.y, 0.0f}, flightSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this, &particle] { pool->Despawn(particle); });
}

} // namespace game
