#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/PhysicsComponent.h"

#include <utility>

namespace engine {

class Rigidbody2D;

// How a collider's surface responds to contact. The defaults keep stacked coins and notes calm: no bounce,
// enough friction to stop sliding.
struct PhysicsMaterial2D {
    float friction = 0.4f;   // Coulomb coefficient; 0 slides like ice
    float bounciness = 0.0f; // restitution; 0 does not bounce, 1 bounces back at full speed

    constexpr bool operator==(const PhysicsMaterial2D&) const = default;
};

// Receives the shapes of a collider in its body's frame, in world units.
class ShapeSink {
public:
    virtual ~ShapeSink() = default;
    virtual void AddCircle(Vector2 center, float radius) = 0;
    virtual void AddBox(Vector2 center, Vector2 halfExtents) = 0;
    virtual void AddEdge(Vector2 from, Vector2 to) = 0;
};

// Base of the 2D colliders: shapes on the body of their object (its Rigidbody2D, or a static body when the
// object has none), solid or a trigger. Sizes and the offset are in the object's local units; in the
// simulation they are multiplied by the transform's lossy scale, and follow it when it changes.
// The collider is in the simulation while its object is active and it is enabled; adding one needs the
// engine's Physics2D service.
class Collider2D : public PhysicsComponent {
public:
    bool IsTrigger() const { return isTrigger; }
    // A trigger reports OnTriggerEnter2D/OnTriggerExit2D and lets bodies pass through.
    void SetIsTrigger(bool value);
    Vector2 Offset() const { return offset; } // local units, from the object's origin
    void SetOffset(Vector2 value);
    const PhysicsMaterial2D& Material() const { return material; }
    void SetMaterial(PhysicsMaterial2D value);
    float Density() const { return density; } // kg per square world unit; mass of an auto-mass rigidbody
    void SetDensity(float value);

    // The rigidbody on this collider's object, or nullptr when the collider is static.
    Rigidbody2D* AttachedRigidbody() const;

    // Describes the shapes at `scale` (the lossy x and y scale of the transform) to `sink`.
    virtual void DescribeShapes(Vector2 scale, ShapeSink& sink) const = 0;

protected:
    // Sets a field the shape depends on and rebuilds the collider in the simulation if it changed.
    template <typename T> void ChangeShape(T& field, T value) {
        if (field == value)
            return;
        field = std::move(value);
        ShapeChanged();
    }

private:
    friend class PhysicsBody;

    void ShapeChanged();
    void JoinBody(PhysicsBody& target) override;
    void LeaveBody(PhysicsBody& target) override;

    bool isTrigger = false;
    Vector2 offset;
    PhysicsMaterial2D material;
    float density = 1.0f;
};

} // namespace engine
