#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/constants/ResourceType.h"

#include <vector>

namespace game {

class MPool;
class ResourceView;

// The sprite the fly-to-counter effect shows for one resource type.
struct ResourseSprite {
    ResourceType resourceType = ResourceType::Money;
    engine::Sprite sprite;
};

// The fly-to-counter effect and the registry of the resource counters, a component of the project-wide
// object: a burst of pooled particles scatters from a point and then flies to the first active counter of
// its type, where each particle goes back to its pool.
class MParticle : public engine::Component {
public:
    static constexpr const char* particleTemplate = "ParticleItem";
    static constexpr float scatterRadius = 0.5f;       // world units
    static constexpr float scatterSeconds = 0.5f;      // scaled, for the first particle
    static constexpr float scatterStepSeconds = 0.05f; // scaled, added for each further particle
    static constexpr float flightSeconds = 0.8f;       // scaled

    // The sprite of each resource type the effect is started for; the first entry of a type is used. Set by
    // whoever builds the project-wide object.
    std::vector<ResourseSprite> resourseSprites;

    void Inject(engine::DiContainer& container) override;

    // Registers a counter, after those registered before; a counter is never removed.
    void SetResourceView(ResourceView& view);
    // The world x and y of the first registered counter of `type` that is active in the hierarchy and not
    // destroyed; (0, 0) when there is none.
    engine::Vector2 GetCounterPosition(ResourceType type) const;
    // Starts `count` particles at the world point `position` (none for a count of 0 or less). Particle i
    // scatters for scatterSeconds + i * scatterStepSeconds, then flies for flightSeconds to the counter that
    // is the target at that moment. A type without a sprite raises engine::Error before any particle starts.
    void StartParticle(ResourceType type, int count, engine::Vector2 position);

private:
    const engine::Sprite& SpriteOf(ResourceType type) const;
    void Fly(engine::Transform& particle, ResourceType type);

    MPool* pool = nullptr;
    std::vector<engine::ObjectRef<ResourceView>> counterViews;
};

} // namespace game
