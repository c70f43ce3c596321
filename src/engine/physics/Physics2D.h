#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/TransformSync.h"

#include <memory>
#include <unordered_map>
#include <vector>

class b2World;

namespace engine {

class Collider2D;
class ContactDispatcher;
class Engine;
class GameObject;
class PhysicsBody;
class PhysicsComponent;
class Rigidbody2D;

// The engine's 2D physics: a Box2D world in world units, stepped once per fixed step of the frame loop.
// Each step first takes the poses of transforms that code moved (and the scales that changed), then
// simulates, writes the moved bodies back into their transforms and finally delivers the collision and
// trigger callbacks gathered during the step to every component of both objects.
// A collider or body that leaves the simulation (its object deactivated, disabled, not simulated) ends its
// trigger contacts at once: both sides receive OnTriggerExit2D right then, or, when it happens during a
// delivery, after the callbacks already gathered. A trigger enter whose contact ended before it was
// delivered is dropped together with its exit. Collision enters are delivered even when one side was
// deactivated by an earlier callback; components check their own state.
class Physics2D {
public:
    // Registers the step with `engine`'s fixed step phase.
    explicit Physics2D(Engine& engine);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    static constexpr Vector2 defaultGravity{0.0f, -9.81f}; // world units per second squared

    Vector2 Gravity() const; // world units per second squared
    void SetGravity(Vector2 value);
    // Bodies at rest stop being simulated until something touches them; on by default.
    bool AllowSleeping() const;
    void SetAllowSleeping(bool value);
    int velocityIterations = 8; // solver passes per step
    int positionIterations = 3;
    // Frames are drawn with every moving body between its poses before and after the last step, by the
    // fraction of a step that time has run since; the transforms hold the stepped poses again after the
    // frame, so what the simulation and the game compute does not change.
    bool interpolation = true;

    // Every collider in the simulation whose shape overlaps the circle (world units), triggers included,
    // each once. Poses are those of the last step (or of entering the simulation since).
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius) const;

    // Bodies in the simulation now.
    size_t SimulatedBodyCount() const { return simulated.size(); }

private:
    friend class Collider2D;
    friend class PhysicsComponent;
    friend class Rigidbody2D;

    PhysicsBody& BodyOf(GameObject& object);
    void Attach(PhysicsComponent& component);
    void Detach(PhysicsComponent& component);
    // Puts the body in or out of the simulation and matches its fixtures to its enabled colliders.
    void Reconcile(PhysicsBody& body);
    void Rebuild(Collider2D& collider);
    void ApplySettings(Rigidbody2D& rigidbody);
    // Drops the record of a body none of whose components is left, or reconciles it.
    void ForgetIfUnused(PhysicsBody& body);
    void TakeOut(PhysicsBody& body);
    void FixedStep(float seconds);
    // How far scaled time has run into the next step, 0 to 1.
    float StepFraction() const;
    void Interpolate(float fraction);
    void EndInterpolation();
    // Calls `visit` with every simulated body, in order.
    template <typename Visit> void ForEachSimulated(Visit visit);

    Engine& engine;
    std::unique_ptr<ContactDispatcher> contacts; // outlives the world, which reports to it
    std::unique_ptr<b2World> world;
    TransformSync sync; // outlives the bodies, which report to it
    std::unordered_map<GameObject*, std::unique_ptr<PhysicsBody>> bodies;
    std::vector<PhysicsBody*> simulated; // in the simulation now; each knows its index
};

} // namespace engine
