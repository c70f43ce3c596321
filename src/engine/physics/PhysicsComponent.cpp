/*
 * A non-null `physics` marks a registered component: the first enable registers it, later ones
 * only reconcile, and disabling relies on that registration.
 */
#include "engine/physics/PhysicsComponent.h"

#include "engine/core/Engine.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void PhysicsComponent::OnEnable() {
    if (physics)
        physics->Reconcile(*body);
    else
        engine().Service<Physics2D>().Attach(*this);
}

void PhysicsComponent::OnDisable() {
    physics->Reconcile(*body);
}

void PhysicsComponent::OnDestroy() {
    if (physics)
        physics->Detach(*this);
}

} // namespace engine
