#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

#include <box2d/box2d.h>

#include <vector>

namespace engine {

class Collider2D;
class GameObject;
class ParentFrame;
class Rigidbody2D;
class TransformSync;

// Owns one Box2D body, and with it the body's fixtures; destroys it through its world.
class BodyHandle {
public:
    BodyHandle() = default;
    BodyHandle(b2World& world, const b2BodyDef& definition)
        : world(&world), body(world.CreateBody(&definition)) {}
    ~BodyHandle() { reset(); }
    BodyHandle(BodyHandle&& other) noexcept : world(other.world), body(other.body) { other.body = nullptr; }
    BodyHandle& operator=(BodyHandle&& other) noexcept {
        if (this != &other) {
            reset();
            world = other.world;
            body = other.body;
            other.body = nullptr;
        }
        return *this;
    }
    BodyHandle(const BodyHandle&) = delete;
    BodyHandle& operator=(const BodyHandle&) = delete;

    b2Body* get() const { return body; }
    b2Body* operator->() const { return body; }
    void reset() {
        if (body)
            world->DestroyBody(body);
        body = nullptr;
    }

private:
    b2World* world = nullptr;
    b2Body* body = nullptr;
};

// The physics of one scene object: its rigidbody and colliders, and the Box2D body that stands for them while
// the object is in the simulation (active, and its rigidbody, if any, enabled and simulated). Without a
// rigidbody the body is static. It watches its transform, so that the step reads only transforms code set.
class alignas(64) PhysicsBody final : private TransformWatcher {
public:
    PhysicsBody(b2World& world, TransformSync& sync, GameObject& object);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    GameObject& Object() const { return *object; }
    Transform& ObjectTransform() const { return *transform; }
    Rigidbody2D* Rigidbody() const { return rigidbody; }
    void SetRigidbody(Rigidbody2D* value) { rigidbody = value; }
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    bool HasComponents() const { return rigidbody || !colliders.empty(); }

    bool WantsSimulation() const;
    bool InSimulation() const { return body.get() != nullptr; }
    b2Body* Body() const { return body.get(); }
    // Creates the Box2D body at the transform's pose with the rigidbody's settings and velocity.
    void Enter();
    // Keeps the rigidbody's velocity and destroys the Box2D body; its contacts end now.
    void Leave();
    // Gives every enabled collider its fixtures and takes them from disabled ones.
    void MatchFixtures();
    void RebuildFixtures(Collider2D& collider);
    // Copies the rigidbody's settings (type, damping, mass...) into the Box2D body.
    void ApplySettings();

    // Before a step: follows the transform where code moved, turned or scaled it since the last step.
    // `frame` is that of the object's parent.
    void PullTransform(const ParentFrame& frame);
    // After a step: keeps the pose before it, and writes a pose the simulation changed into the transform.
    // Returns whether it moved a transform with children (whose frames are then out of date).
    bool PushTransform(const ParentFrame& frame);
    // Between steps, for drawing: puts the transform at `fraction` of the way from the body's pose before the
    // last step to its pose after it, when the body moved in that step and code has not moved the transform
    // since. Returns whether it moved a transform with children.
    bool Interpolate(const ParentFrame& frame, float fraction);
    // Puts the stepped pose back into a transform that `Interpolate` moved, unless code moved it meanwhile.
    void EndInterpolation();

    // Asks the processor to fetch what the two calls above read: the record's first lines, then, once those
    // are in, the transform.
    void PrefetchRecord() const {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
    }
    void PrefetchTransform() const {
        __builtin_prefetch(transform);
        __builtin_prefetch(reinterpret_cast<const char*>(transform) + 64);
    }

    size_t simulatedIndex = 0; // place in the world's list of simulated bodies

private:
    friend class TransformSync;

    struct ColliderSlot {
        Collider2D* collider;
        std::vector<b2Fixture*> fixtures; // owned by `body`
        bool built = false;               // the fixtures stand for the collider now (a tiny one has none)
    };
    // Writes a world pose into the transform, through the parent's frame. Returns whether the transform has
    // children.
    bool WritePose(const ParentFrame& frame, b2Vec2 position, Quaternion rotation);
    void OnTransformSet() override;
    // Runs `write`, which sets the transform to the body's own pose: the watcher is off meanwhile, so that
    // this does not count as code moving the transform.
    template <typename Write> void WriteOwnPose(Write write);
    void BuildFixtures(ColliderSlot& slot);
    void DestroyFixtures(ColliderSlot& slot);
    void ApplyMass();

    // What every step and frame reads and writes comes first, on the record's first two cache lines.
    Transform* transform; // the object's
    BodyHandle body;
    // The last pose body and transform agreed on, as each of them holds it.
    b2Vec2 bodyPosition;
    float bodyAngle = 0.0f; // radians, not wrapped
    // The body's pose before the last step.
    float previousAngle = 0.0f; // radians, not wrapped
    b2Vec2 previousPosition;
    Vector2 transformPosition; // world units
    Quaternion transformRotation;
    // The local pose the last step wrote into the transform, and the one drawn between steps.
    Vector3 steppedLocalPosition;
    Quaternion steppedLocalRotation;
    bool interpolated = false;
    Vector3 drawnLocalPosition;
    Quaternion drawnLocalRotation;

    b2World* world;
    TransformSync* sync;
    GameObject* object;
    Rigidbody2D* rigidbody = nullptr;
    std::vector<ColliderSlot> colliders;
    Vector2 builtScale; // lossy x and y scale the fixtures were made for
    // Kept by the sync while the body is in the simulation:
    const Transform* watchedParent = nullptr;
    bool marked = false; // to be read before the next step
    bool onRect;         // read before every step
};

} // namespace engine
