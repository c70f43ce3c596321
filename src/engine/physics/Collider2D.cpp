/*
 * Routes each property change through `ChangeShape`, so an equal value costs no rebuild, and lets
 * a body add or remove the collider through the join and leave hooks.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

void Collider2D::SetIsTrigger(bool value) {
    ChangeShape(isTrigger, value);
}
void Collider2D::SetOffset(Vector2 value) {
    ChangeShape(offset, value);
}
void Collider2D::SetMaterial(PhysicsMaterial2D value) {
    ChangeShape(material, value);
}
void Collider2D::SetDensity(float value) {
    ChangeShape(density, value);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return body ? body->Rigidbody() : nullptr;
}

void Collider2D::ShapeChanged() {
    // Without a physics service the new value is just stored.
    if (physics)
        physics->Rebuild(*this);
}

void Collider2D::JoinBody(PhysicsBody& target) {
    target.AddCollider(*this);
}

void Collider2D::LeaveBody(PhysicsBody& target) {
    target.RemoveCollider(*this);
}

} // namespace engine
