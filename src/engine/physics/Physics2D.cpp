/*
 * Ties a Box2D world to the engine's frame: the fixed step reads moved transforms, simulates and
 * writes poses back, late update puts in-between poses into the transforms, and the end of the
 * frame takes them out again. Components enter through Attach and leave through Detach, which
 * bring the object's body record in line with what is left on it. `bodies` owns the records, while
 * `simulated` lists those that have a Box2D body now. Operations that can end or start contacts
 * finish with a delivery, after their own bookkeeping is done.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ParentFrame.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cassert>
#include <optional>

namespace engine {

namespace {

// The frame of a body's parent, made again only when the next body has another parent: the bodies of a
// board are all its children.
class SharedFrame {
public:
    // The returned reference lasts until a call for a body with another parent, or until Reset.
    const ParentFrame& Of(const PhysicsBody& body) {
        const Transform* parent = body.ObjectTransform().Parent();
        if (!frame || frame->Parent() != parent)
            frame.emplace(parent);
        return *frame;
    }
    // Needed after moving a transform that has children: the kept frame may have been computed
    // through that transform.
    void Reset() { frame.reset(); }

private:
    std::optional<ParentFrame> frame;
};

} // namespace

Physics2D::Physics2D(Engine& owner)
    : engine(owner), contacts(std::make_unique<ContactDispatcher>()),
      world(std::make_unique<b2World>(b2Vec2(defaultGravity.x, defaultGravity.y))) {
    world->SetContactListener(contacts.get());
    world->SetAllowSleeping(true);
    engine.AddPhaseHandler(FramePhase::FixedStep, [this] { FixedStep(engine.time().fixedDeltaTime); });
    engine.AddPhaseHandler(FramePhase::LateUpdate, [this] { Interpolate(StepFraction()); });
    engine.AddPhaseHandler(FramePhase::EndOfFrame, [this] { EndInterpolation(); });
}

Physics2D::~Physics2D() {
    assert(bodies.empty() &&
           "Physics2D: destroy the scene objects before the physics service (Engine's teardown does)");
    world->SetContactListener(nullptr);
}

Vector2 Physics2D::Gravity() const {
    b2Vec2 gravity = world->GetGravity();
    return {gravity.x, gravity.y};
}

void Physics2D::SetGravity(Vector2 value) {
    world->SetGravity({value.x, value.y});
}

bool Physics2D::AllowSleeping() const {
    return world->GetAllowSleeping();
}

void Physics2D::SetAllowSleeping(bool value) {
    world->SetAllowSleeping(value);
}

PhysicsBody& Physics2D::BodyOf(GameObject& object) {
    // The lookup inserts an empty entry for a new object, which is filled right below.
    auto& body = bodies[&object];
    if (!body)
        body = std::make_unique<PhysicsBody>(*world, sync, object);
    return *body;
}

void Physics2D::Attach(PhysicsComponent& component) {
    PhysicsBody& body = BodyOf(component.gameObject());
    component.JoinBody(body);
    // Both pointers are set before Reconcile, whose delivery can already run callbacks on
    // components.
    component.physics = this;
    component.body = &body;
    Reconcile(body);
}

void Physics2D::Detach(PhysicsComponent& component) {
    PhysicsBody& body = *component.body;
    component.LeaveBody(body);
    component.physics = nullptr;
    component.body = nullptr;
    ForgetIfUnused(body);
}

void Physics2D::ForgetIfUnused(PhysicsBody& body) {
    if (body.HasComponents()) {
        Reconcile(body);
        return;
    }
    // The Box2D body goes first, while the record is still there to be unlisted; the erase then
    // destroys the record, so `body` must not be used after it.
    if (body.InSimulation())
        TakeOut(body);
    bodies.erase(&body.Object());
    contacts->Deliver();
}

void Physics2D::Reconcile(PhysicsBody& body) {
    // Three cases: a body that should not be simulated is taken out if it is in, one that should
    // be is entered and listed, and one already in gets its fixtures and settings refreshed.
    // Repeating the call with nothing changed leaves the body's membership as it is.
    if (!body.WantsSimulation()) {
        if (body.InSimulation())
            TakeOut(body);
    } else if (!body.InSimulation()) {
        body.Enter();
        // The index is the size before the push, which is the slot the body is about to get.
        body.simulatedIndex = simulated.size();
        simulated.push_back(&body);
        sync.Watch(body);
    } else {
        body.MatchFixtures();
        body.ApplySettings();
    }
    contacts->Deliver();
}

void Physics2D::TakeOut(PhysicsBody& body) {
    sync.Forget(body);
    body.Leave();
    // Fills the gap with the last entry, so removal costs the same at any length: with five bodies
    // and index 1, the body from slot 4 moves to slot 1 and its index becomes 1. The order of the
    // list changes. If the body is itself the last, it is written onto itself and popped.
    simulated[body.simulatedIndex] = simulated.back();
    simulated[body.simulatedIndex]->simulatedIndex = body.simulatedIndex;
    simulated.pop_back();
}

void Physics2D::Rebuild(Collider2D& collider) {
    collider.body->RebuildFixtures(collider);
    contacts->Deliver();
}

void Physics2D::ApplySettings(Rigidbody2D& rigidbody) {
    rigidbody.body->ApplySettings();
    contacts->Deliver();
}

template <typename Visit> void Physics2D::ForEachSimulated(Visit visit) {
    // Records and transforms lie apart in memory and are cold after a render: fetch a few bodies ahead.
    constexpr size_t ahead = 8;
    for (size_t i = 0; i < simulated.size(); ++i) {
        // Visiting body 0 fetches record 8 and the transform of body 4. Finding a transform means
        // reading its record, which was asked for four visits earlier.
        if (i + ahead < simulated.size())
            simulated[i + ahead]->PrefetchRecord();
        if (i + ahead / 2 < simulated.size())
            simulated[i + ahead / 2]->PrefetchTransform();
        visit(*simulated[i]);
    }
}

void Physics2D::FixedStep(float seconds) {
    // Must come before the world step, or the simulation would run on old poses and the write-back
    // could cover what code had set.
    for (PhysicsBody* body : sync.TakeBodiesToRead(simulated))
        body->PullTransform(sync.FrameOf(*body));
    world->Step(seconds, velocityIterations, positionIterations);
    SharedFrame frame;
    ForEachSimulated([&](PhysicsBody& body) {
        if (body.PushTransform(frame.Of(body)))
            frame.Reset();
    });
    // Delivered after the loop, as callbacks may attach or detach components and so change
    // `simulated`.
    contacts->Deliver();
}

float Physics2D::StepFraction() const {
    const float step = engine.time().fixedDeltaTime;
    // With a step of 0.02 and 0.005 run since, the result is 0.25. A step of zero gives 0 instead
    // of a division by zero.
    return step > 0.0f ? std::clamp(static_cast<float>(engine.SinceFixedStep() / step), 0.0f, 1.0f) : 0.0f;
}

void Physics2D::Interpolate(float fraction) {
    if (!interpolation)
        return;
    SharedFrame frame;
    ForEachSimulated([&](PhysicsBody& body) {
        if (body.Interpolate(frame.Of(body), fraction))
            frame.Reset();
    });
}

void Physics2D::EndInterpolation() {
    // Does not look at `interpolation`, so switching it off in mid-frame still brings back the
    // stepped poses.
    ForEachSimulated([](PhysicsBody& body) { body.EndInterpolation(); });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius) const {
    struct Query final : b2QueryCallback {
        b2CircleShape circle;
        b2Transform origin;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* fixture) override {
            // Every shape a collider makes has a single child.
            if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, origin,
                              fixture->GetBody()->GetTransform())) {
                auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
                // One collider can own several fixtures, such as the segments of an edge, and
                // would otherwise be listed once for each that overlaps.
                if (std::find(found.begin(), found.end(), collider) == found.end())
                    found.push_back(collider);
            }
            // Returning true tells Box2D to go on with the query.
            return true;
        }
    } query;
    // A negative radius counts as zero, which keeps the lower bound of the box from passing the
    // upper one.
    radius = std::max(radius, 0.0f);
    query.circle.m_p = {center.x, center.y};
    query.circle.m_radius = radius;
    query.origin.SetIdentity();
    b2AABB bounds;
    bounds.lowerBound = {center.x - radius, center.y - radius};
    bounds.upperBound = {center.x + radius, center.y + radius};
    // The box only preselects fixtures; the exact circle test is made in ReportFixture.
    world->QueryAABB(&query, bounds);
    return std::move(query.found);
}

} // namespace engine
