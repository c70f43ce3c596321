/*
 * Keeps one Box2D body and one scene transform in agreement, in both directions. Enter creates the
 * body with its fixtures and Leave destroys them; in between, PullTransform carries moves made by
 * code to the body before a step, and PushTransform carries the simulated pose back after it.
 * Interpolate lays a drawn pose over the stepped one until EndInterpolation removes it. Each
 * direction remembers the pose last agreed on, and that memory decides what counts as a move.
 * Writes of the body's own pose bypass the transform watcher, so they are not mistaken for moves
 * by code.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ParentFrame.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TransformSync.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

constexpr float radiansPerDegree = static_cast<float>(M_PI) / 180.0f;
// Differences between a transform and its body below these are rounding from writing the pose back.
constexpr float positionTolerance = 1e-4f; // world units
constexpr float rotationTolerance = 1e-5f; // quaternion components, about 0.001 degrees
// Shapes smaller than this (a collider scaled down to nothing) are left out: Box2D cannot hold them.
constexpr float minimumExtent = b2_linearSlop; // world units

b2BodyType ToBox2D(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        // Static shares the final return with any value outside the enumerators.
        break;
    }
    return b2_staticBody;
}

b2Vec2 ToBox2D(Vector2 v) {
    return {v.x, v.y};
}

bool SamePosition(Vector2 a, Vector2 b) {
    return std::abs(a.x - b.x) <= positionTolerance && std::abs(a.y - b.y) <= positionTolerance;
}

// q and -q are the same rotation.
bool SameRotation(Quaternion a, Quaternion b) {
    auto near = [](Quaternion p, Quaternion q) {
        return std::abs(p.x - q.x) <= rotationTolerance && std::abs(p.y - q.y) <= rotationTolerance &&
               std::abs(p.z - q.z) <= rotationTolerance && std::abs(p.w - q.w) <= rotationTolerance;
    };
    return near(a, b) || near(a, {-b.x, -b.y, -b.z, -b.w});
}

// Makes a fixture on `body` for each shape a collider describes.
class FixtureSink final : public ShapeSink {
public:
    FixtureSink(b2Body& body, b2FixtureDef definition, std::vector<b2Fixture*>& fixtures)
        : body(body), definition(definition), fixtures(fixtures) {}

    void AddCircle(Vector2 center, float radius) override {
        if (radius < minimumExtent)
            return;
        b2CircleShape shape;
        shape.m_p = ToBox2D(center);
        shape.m_radius = radius;
        Add(shape);
    }
    void AddBox(Vector2 center, Vector2 halfExtents) override {
        if (halfExtents.x < minimumExtent || halfExtents.y < minimumExtent)
            return;
        b2PolygonShape shape;
        shape.SetAsBox(halfExtents.x, halfExtents.y, ToBox2D(center), 0.0f);
        Add(shape);
    }
    void AddEdge(Vector2 from, Vector2 to) override {
        // Two neighbouring points that coincide lose only the edge between them; the other edges
        // of the polyline are still made.
        if (Vector2::Distance(from, to) < minimumExtent)
            return;
        b2EdgeShape shape;
        shape.SetTwoSided(ToBox2D(from), ToBox2D(to));
        Add(shape);
    }

private:
    void Add(const b2Shape& shape) {
        definition.shape = &shape;
        // Box2D clones the shape, so a shape local to the caller is enough. The pointer left in
        // `definition` is replaced before its next use.
        fixtures.push_back(body.CreateFixture(&definition));
    }

    b2Body& body;
    b2FixtureDef definition;
    std::vector<b2Fixture*>& fixtures;
};

} // namespace

PhysicsBody::PhysicsBody(b2World& owner, TransformSync& transformSync, GameObject& bodyObject)
    : transform(&bodyObject.transform()), world(&owner), sync(&transformSync), object(&bodyObject),
      onRect(dynamic_cast<const RectTransform*>(transform) != nullptr) {
    // The transform keeps the address of this record, so the record must stay in place until the
    // destructor unhooks it. No Box2D body exists yet; Enter makes it.
    transform->SetWatcher(this);
}

PhysicsBody::~PhysicsBody() {
    transform->SetWatcher(nullptr);
}

void PhysicsBody::OnTransformSet() {
    // Moves outside the simulation need no note, because Enter reads the pose afresh.
    if (InSimulation())
        sync->OnSet(*this);
}

template <typename Write> void PhysicsBody::WriteOwnPose(Write write) {
    transform->SetWatcher(nullptr);
    write();
    transform->SetWatcher(this);
}

void PhysicsBody::AddCollider(Collider2D& collider) {
    colliders.push_back({&collider, {}, false});
}

void PhysicsBody::RemoveCollider(Collider2D& collider) {
    auto slot = std::find_if(colliders.begin(), colliders.end(),
                             [&](const ColliderSlot& entry) { return entry.collider == &collider; });
    assert(slot != colliders.end() && "PhysicsBody: the collider was not added to this body");
    // Read first, since DestroyFixtures clears the flag and the slot is erased after it.
    bool hadFixtures = slot->built;
    DestroyFixtures(*slot);
    colliders.erase(slot);
    if (hadFixtures)
        ApplyMass();
}

bool PhysicsBody::WantsSimulation() const {
    if (!object->ActiveInHierarchy())
        return false;
    // Without a rigidbody an active object is simulated even if all its colliders are disabled;
    // its body then has no fixtures.
    return !rigidbody || (rigidbody->IsActiveAndEnabled() && rigidbody->Simulated());
}

void PhysicsBody::Enter() {
    ParentFrame::Pose pose = ParentFrame(transform->Parent()).WorldPoseOf(*transform);
    b2BodyDef definition;
    definition.position = ToBox2D(pose.position);
    definition.angle = pose.rotation.ZDegrees() * radiansPerDegree;
    definition.type = rigidbody ? ToBox2D(rigidbody->settings.bodyType) : b2_staticBody;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body = BodyHandle(*world, definition);
    builtScale = pose.scale;
    // Read back from the body, not from the definition, because PushTransform compares for exact
    // equality with what the body returns.
    bodyPosition = body->GetPosition();
    bodyAngle = body->GetAngle();
    // Equal poses before and after make Interpolate skip the body until a step moves it.
    previousPosition = bodyPosition;
    previousAngle = bodyAngle;
    transformPosition = pose.position;
    transformRotation = pose.rotation;

    // Fixtures come before the settings, which end by working out the mass from those fixtures.
    MatchFixtures();
    ApplySettings();
    if (rigidbody) {
        // Velocity goes in last: fixing the rotation clears the angular velocity, and recomputing
        // the mass can alter the linear one. Rigidbodies hold degrees, Box2D radians: 90 per
        // second becomes about 1.571.
        body->SetLinearVelocity(ToBox2D(rigidbody->velocity));
        body->SetAngularVelocity(rigidbody->angularVelocity * radiansPerDegree);
    }
}

void PhysicsBody::Leave() {
    // Takes a drawn pose out of the transform first, so that the object does not leave the
    // simulation between two steps' poses.
    EndInterpolation();
    if (rigidbody) {
        b2Vec2 velocity = body->GetLinearVelocity();
        rigidbody->velocity = {velocity.x, velocity.y};
        rigidbody->angularVelocity = body->GetAngularVelocity() / radiansPerDegree;
    }
    for (ColliderSlot& slot : colliders) {
        slot.fixtures.clear(); // destroyed with the body
        slot.built = false;
    }
    body.reset();
}

void PhysicsBody::MatchFixtures() {
    if (!InSimulation())
        return;
    // Acts only where wanted and built differ, so a repeated call does nothing. The mass is left
    // to the caller: Enter and Reconcile both go on to ApplySettings.
    for (ColliderSlot& slot : colliders) {
        bool wanted = slot.collider->IsActiveAndEnabled();
        if (wanted && !slot.built)
            BuildFixtures(slot);
        else if (!wanted && slot.built)
            DestroyFixtures(slot);
    }
}

void PhysicsBody::RebuildFixtures(Collider2D& collider) {
    for (ColliderSlot& slot : colliders)
        if (slot.collider == &collider && slot.built) {
            DestroyFixtures(slot);
            BuildFixtures(slot);
            ApplyMass();
        }
}

void PhysicsBody::BuildFixtures(ColliderSlot& slot) {
    const Collider2D& collider = *slot.collider;
    b2FixtureDef definition;
    definition.friction = collider.material.friction;
    definition.restitution = collider.material.bounciness;
    definition.density = collider.density;
    definition.isSensor = collider.isTrigger;
    // Leads from a fixture back to its collider, as the overlap query does.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(slot.collider);
    FixtureSink sink(*body.get(), definition, slot.fixtures);
    collider.DescribeShapes(builtScale, sink);
    // Set even if every shape was too small, so MatchFixtures does not try again on each call.
    slot.built = true;
}

void PhysicsBody::DestroyFixtures(ColliderSlot& slot) {
    // Without a body the fixtures are already gone, and only the list is emptied.
    if (InSimulation())
        for (b2Fixture* fixture : slot.fixtures)
            body->DestroyFixture(fixture);
    slot.fixtures.clear();
    slot.built = false;
}

void PhysicsBody::ApplySettings() {
    if (!InSimulation())
        return;
    // Without a rigidbody the default settings apply, with the type forced to static.
    Rigidbody2D::Settings settings;
    if (rigidbody)
        settings = rigidbody->settings;
    else
        settings.bodyType = RigidbodyType2D::Static;
    // The type must be set before ApplyMass, which reads it back from the body and acts on dynamic
    // ones only.
    body->SetType(ToBox2D(settings.bodyType));
    body->SetGravityScale(settings.gravityScale);
    body->SetLinearDamping(settings.linearDamping);
    body->SetAngularDamping(settings.angularDamping);
    body->SetFixedRotation(settings.freezeRotation);
    body->SetBullet(settings.collisionDetection == CollisionDetectionMode2D::Continuous);
    ApplyMass();
}

void PhysicsBody::ApplyMass() {
    if (!InSimulation() || !rigidbody || body->GetType() != b2_dynamicBody)
        return;
    // Starts again from the fixtures' densities, so repeated calls do not scale an already scaled
    // mass.
    body->ResetMassData();
    if (rigidbody->settings.useAutoMass)
        return;
    b2MassData data;
    body->GetMassData(&data);
    float mass = rigidbody->settings.mass;
    float centerOffset = b2Dot(data.center, data.center);
    // The inertia about the centre scales with the mass; Box2D keeps it about the body's origin.
    float centerInertia = data.I - data.mass * centerOffset;
    // Moves the inertia to the centre, scales it, and moves it back. With mass 2, inertia 10 and a
    // squared centre distance of 4, the centre inertia is 10 - 8 = 2; a new mass of 6 gives 2 * 3
    // + 6 * 4 = 30.
    data.I = centerInertia * (mass / data.mass) + mass * centerOffset;
    data.mass = mass;
    body->SetMassData(&data);
}

void PhysicsBody::PullTransform(const ParentFrame& frame) {
    ParentFrame::Pose pose = frame.WorldPoseOf(*transform);
    // Box2D shapes cannot be rescaled in place, so a new scale means new fixtures, and then a new
    // mass. Slots of disabled colliders stay empty and use the new scale when built.
    if (pose.scale != builtScale) {
        builtScale = pose.scale;
        for (ColliderSlot& slot : colliders)
            if (slot.built) {
                DestroyFixtures(slot);
                BuildFixtures(slot);
            }
        ApplyMass();
    }
    // Compared with the remembered pose, which a skipped difference leaves alone, so tiny moves
    // add up: while the body rests, two moves of 0.00006 along x make 0.00012 and pass the
    // tolerance.
    if (!SamePosition(pose.position, transformPosition) || !SameRotation(pose.rotation, transformRotation)) {
        transformPosition = pose.position;
        transformRotation = pose.rotation;
        body->SetTransform(ToBox2D(pose.position), pose.rotation.ZDegrees() * radiansPerDegree);
        // SetTransform does not wake a sleeping body, which would then ignore its new
        // surroundings.
        body->SetAwake(true);
        // Taken over here so that PushTransform does not see the move as the step's work, and so
        // that drawing starts at the new place instead of sweeping over from the old one.
        bodyPosition = body->GetPosition();
        bodyAngle = body->GetAngle();
    }
}

bool PhysicsBody::PushTransform(const ParentFrame& frame) {
    // Done before the early returns: a body that did not move then has equal poses, and
    // Interpolate leaves it alone.
    previousPosition = bodyPosition;
    previousAngle = bodyAngle;
    if (body->GetType() == b2_staticBody)
        return false;
    b2Vec2 position = body->GetPosition();
    float angle = body->GetAngle();
    // Exact comparison is enough, as a body that sleeps keeps its values unchanged.
    if (position == bodyPosition && angle == bodyAngle)
        return false;
    bodyPosition = position;
    bodyAngle = angle;
    transformPosition = {position.x, position.y};
    transformRotation = Quaternion::AboutZ(angle / radiansPerDegree);
    const bool hasChildren = WritePose(frame, position, transformRotation);
    // Read back as the transform holds them, for the exact comparison in Interpolate.
    steppedLocalPosition = transform->LocalPosition();
    steppedLocalRotation = transform->LocalRotation();
    return hasChildren;
}

bool PhysicsBody::WritePose(const ParentFrame& frame, b2Vec2 position, Quaternion rotation) {
    WriteOwnPose([&] {
        // The frame's inverse divides by the determinant, so a parent scaled to nothing goes
        // through the transform's world setters instead. Both ways keep the z position.
        if (frame.Invertible()) {
            Vector2 local = frame.LocalPositionOf({position.x, position.y});
            transform->SetLocalPosition({local.x, local.y, transform->LocalPosition().z});
            transform->SetLocalRotation(frame.LocalRotationOf(rotation));
        } else {
            transform->SetPosition({position.x, position.y, transform->Position().z});
            transform->SetRotation(rotation);
        }
    });
    return transform->ChildCount() > 0;
}

bool PhysicsBody::Interpolate(const ParentFrame& frame, float fraction) {
    if ((previousPosition == bodyPosition && previousAngle == bodyAngle) || body->GetType() == b2_staticBody)
        return false;
    // The transform no longer holds the stepped pose, so code has moved it, for example in a
    // contact callback; that pose is left for the next step to read.
    if (transform->LocalPosition() != steppedLocalPosition ||
        transform->LocalRotation() != steppedLocalRotation)
        return false;
    // Angles are not wrapped, so a turn from 350 to 370 degrees passes 360 at half way instead of
    // spinning back.
    const float angle = previousAngle + fraction * (bodyAngle - previousAngle);
    const bool hasChildren = WritePose(frame, previousPosition + fraction * (bodyPosition - previousPosition),
                                       Quaternion::AboutZ(angle / radiansPerDegree));
    drawnLocalPosition = transform->LocalPosition();
    drawnLocalRotation = transform->LocalRotation();
    interpolated = true;
    return hasChildren;
}

void PhysicsBody::EndInterpolation() {
    if (!interpolated)
        return;
    // Cleared even if code has moved the transform meanwhile: its pose then stays, and nothing is
    // left to restore.
    interpolated = false;
    if (transform->LocalPosition() != drawnLocalPosition || transform->LocalRotation() != drawnLocalRotation)
        return;
    WriteOwnPose([&] {
        transform->SetLocalPosition(steppedLocalPosition);
        transform->SetLocalRotation(steppedLocalRotation);
    });
}

} // namespace engine
