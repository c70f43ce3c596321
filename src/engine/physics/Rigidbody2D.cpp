/*
 * Keeps a body's settings and velocities in the component and passes them to a Box2D body while
 * there is one in the simulation. Setters of settings go through `Change`, which hands the whole
 * component to the physics service; velocities and forces go straight to the body that
 * `SimulatedBody` finds. Live readings come from that body and otherwise fall back to the kept
 * values or the transform. Angles are degrees on this side and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody.h"

#include <cassert>

namespace engine {

namespace {

// 180 degrees become about 3.14 radians: multiply on the way into Box2D, divide on the way out.
constexpr float radiansPerDegree = static_cast<float>(M_PI) / 180.0f;

} // namespace

// The field is written before `ApplySettings`, which receives only the component and not the new
// value. An equal value returns early and leaves the simulation alone. Before registration the
// value is just stored.
template <typename T> void Rigidbody2D::Change(T& field, T value) {
    if (field == value)
        return;
    field = value;
    if (physics)
        physics->ApplySettings(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D value) {
    Change(settings.bodyType, value);
}

void Rigidbody2D::SetSimulated(bool value) {
    if (value == simulated)
        return;
    // Stored first, because `Reconcile` is given the body record and not the new value.
    simulated = value;
    if (physics)
        physics->Reconcile(*body);
}

// Both tests are needed: `body` is null until registration, and a registered record may still be
// outside the simulation.
b2Body* Rigidbody2D::SimulatedBody() const {
    return body && body->InSimulation() ? body->Body() : nullptr;
}

Vector2 Rigidbody2D::Velocity() const {
    if (b2Body* simulatedBody = SimulatedBody())
        return {simulatedBody->GetLinearVelocity().x, simulatedBody->GetLinearVelocity().y};
    return velocity;
}

void Rigidbody2D::SetVelocity(Vector2 value) {
    velocity = value;
    if (b2Body* simulatedBody = SimulatedBody())
        simulatedBody->SetLinearVelocity({value.x, value.y});
}

float Rigidbody2D::AngularVelocity() const {
    if (b2Body* simulatedBody = SimulatedBody())
        return simulatedBody->GetAngularVelocity() / radiansPerDegree;
    return angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float value) {
    angularVelocity = value;
    if (b2Body* simulatedBody = SimulatedBody())
        simulatedBody->SetAngularVelocity(value * radiansPerDegree);
}

float Rigidbody2D::Mass() const {
    if (b2Body* simulatedBody = SimulatedBody())
        return simulatedBody->GetMass();
    return settings.useAutoMass ? 0.0f : settings.mass;
}

void Rigidbody2D::SetMass(float value) {
    // Written as a negation so that NaN is refused too; `value <= 0.0f` would let it through.
    if (!(value > 0.0f)) {
        Log::Warning("Rigidbody2D on '{}': mass {} kg ignored, a mass must be above 0", gameObject().Name(),
                     value);
        return;
    }
    Change(settings.mass, value);
}

void Rigidbody2D::SetUseAutoMass(bool value) {
    Change(settings.useAutoMass, value);
}
void Rigidbody2D::SetGravityScale(float value) {
    Change(settings.gravityScale, value);
}
void Rigidbody2D::SetLinearDamping(float value) {
    Change(settings.linearDamping, value);
}
void Rigidbody2D::SetAngularDamping(float value) {
    Change(settings.angularDamping, value);
}
void Rigidbody2D::SetFreezeRotation(bool value) {
    Change(settings.freezeRotation, value);
}
void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D value) {
    Change(settings.collisionDetection, value);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    b2Body* simulatedBody = SimulatedBody();
    // The body type is tested here so that kinematic and static bodies ignore both modes alike.
    if (!simulatedBody || settings.bodyType != RigidbodyType2D::Dynamic)
        return;
    if (mode == ForceMode2D::Impulse)
        simulatedBody->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        simulatedBody->ApplyForceToCenter({force.x, force.y}, true);
}

Vector2 Rigidbody2D::Position() const {
    if (b2Body* simulatedBody = SimulatedBody())
        return {simulatedBody->GetPosition().x, simulatedBody->GetPosition().y};
    return transform().Position().XY();
}

float Rigidbody2D::Rotation() const {
    if (b2Body* simulatedBody = SimulatedBody())
        return simulatedBody->GetAngle() / radiansPerDegree;
    return transform().Rotation().ZDegrees();
}

bool Rigidbody2D::IsSleeping() const {
    b2Body* simulatedBody = SimulatedBody();
    return simulatedBody && !simulatedBody->IsAwake();
}

void Rigidbody2D::JoinBody(PhysicsBody& target) {
    assert(!target.Rigidbody() &&
           "Rigidbody2D: an object takes one rigidbody; remove the second AddComponent");
    target.SetRigidbody(this);
}

void Rigidbody2D::LeaveBody(PhysicsBody& target) {
    target.SetRigidbody(nullptr);
}

} // namespace engine
