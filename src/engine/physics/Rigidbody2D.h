#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/PhysicsComponent.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D {
    Dynamic,   // moved by gravity, forces and contacts
    Kinematic, // moved by its velocity only; pushes dynamic bodies
    Static,    // never moves
};

enum class ForceMode2D {
    Force,   // newtons, applied over the next step
    Impulse, // newton-seconds, an immediate change of momentum
};

enum class CollisionDetectionMode2D {
    Discrete,   // contacts at step positions; fast bodies may pass thin dynamic ones
    Continuous, // sweeps against dynamic bodies too, so fast bodies do not tunnel
};

// The body of its object's colliders: the physics moves the object's transform and reports its contacts.
// Settings may be made before the body is in the simulation; they apply when it enters. A body leaves the
// simulation while its object is inactive, the component is disabled or `Simulated` is false, and keeps its
// velocity for when it comes back. Adding one needs the engine's Physics2D service.
class Rigidbody2D : public PhysicsComponent {
public:
    RigidbodyType2D BodyType() const { return settings.bodyType; }
    void SetBodyType(RigidbodyType2D value);
    bool Simulated() const { return simulated; }
    void SetSimulated(bool value);

    Vector2 Velocity() const; // world units per second
    void SetVelocity(Vector2 value);
    float AngularVelocity() const; // degrees per second, counter-clockwise
    void SetAngularVelocity(float value);

    // kg: the body's mass in the simulation; outside it, the set mass (auto mass: 0 until it enters).
    float Mass() const;
    // kg; used while auto mass is off. Values of 0 or less are logged and ignored.
    void SetMass(float value);
    bool UseAutoMass() const { return settings.useAutoMass; }
    // On: the mass follows the colliders' areas and densities. Off (the default): the set mass, 1 kg at
    // first.
    void SetUseAutoMass(bool value);
    float GravityScale() const { return settings.gravityScale; }
    void SetGravityScale(float value);
    float LinearDamping() const { return settings.linearDamping; } // per second
    void SetLinearDamping(float value);
    float AngularDamping() const { return settings.angularDamping; } // per second
    void SetAngularDamping(float value);
    bool FreezeRotation() const { return settings.freezeRotation; }
    void SetFreezeRotation(bool value);
    CollisionDetectionMode2D CollisionDetection() const { return settings.collisionDetection; }
    void SetCollisionDetection(CollisionDetectionMode2D value);

    // World units. A force acts on the next step only; an impulse changes the velocity at once. Ignored
    // unless the body is dynamic and in the simulation.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

    // World units and degrees: the body's pose in the simulation, else its transform's.
    Vector2 Position() const;
    float Rotation() const;
    // Whether the simulation has put the body to rest; false while it is outside the simulation.
    bool IsSleeping() const;

    // The values the simulation reads when the body enters it and after every change.
    struct Settings {
        RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
        float mass = 1.0f; // kg
        bool useAutoMass = false;
        float gravityScale = 1.0f;
        float linearDamping = 0.0f;   // per second
        float angularDamping = 0.05f; // per second
        bool freezeRotation = false;
        CollisionDetectionMode2D collisionDetection = CollisionDetectionMode2D::Discrete;
    };

private:
    friend class PhysicsBody;

    template <typename T> void Change(T& field, T value);
    // The Box2D body while the rigidbody is in the simulation, else nullptr.
    b2Body* SimulatedBody() const;
    void JoinBody(PhysicsBody& target) override;
    void LeaveBody(PhysicsBody& target) override;

    Settings settings;
    bool simulated = true;
    Vector2 velocity;             // kept while the body is outside the simulation
    float angularVelocity = 0.0f; // degrees per second, kept likewise
};

} // namespace engine
