/*
 * Turns Box2D's contact callbacks into engine events and delivers them later. `BeginContact` and
 * `EndContact` count touching fixtures per collider pair and queue an event when a pair starts
 * touching or a trigger pair stops. `Deliver` then walks the queue and `Send` calls the components
 * on both sides. Events hold weak lifetimes beside raw pointers, because a callback may destroy a
 * collider that a later event names.
 */
#include "engine/physics/ContactDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <functional>

namespace engine {

namespace {

Collider2D& ColliderOf(b2Fixture* fixture) {
    // Relies on each fixture's user data holding the address of its `Collider2D`.
    return *reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

std::pair<const Collider2D*, const Collider2D*> PairKey(const Collider2D& a, const Collider2D& b) {
    // Ordering the addresses gives one key whichever way round Box2D reports the pair. `std::less`
    // is used because a plain `<` on unrelated pointers has no guaranteed order.
    return std::less<const Collider2D*>()(&a, &b) ? std::pair{&a, &b} : std::pair{&b, &a};
}

bool IsSensorContact(const b2Contact& contact) {
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

Vector2 ToVector(b2Vec2 v) {
    return {v.x, v.y};
}

// Calls `send` on each component of `target`'s object, stopping as soon as either side of the event is
// destroyed. Callbacks may add components or destroy objects: the list and the lifetimes are read at each
// step.
template <typename Send>
void SendToComponents(const Collider2D& target, const std::weak_ptr<const void>& first,
                      const std::weak_ptr<const void>& second, Send send) {
    for (size_t i = 0; !first.expired() && !second.expired(); ++i) {
        const auto& components = target.gameObject().Components();
        if (i >= components.size())
            return;
        send(*components[i]);
    }
}

} // namespace

size_t
ContactDispatcher::PairHash::operator()(const std::pair<const Collider2D*, const Collider2D*>& pair) const {
    size_t first = std::hash<const Collider2D*>()(pair.first);
    return first ^ (std::hash<const Collider2D*>()(pair.second) + 0x9e3779b97f4a7c15ULL + (first << 6) +
                    (first >> 2));
}

void ContactDispatcher::BeginContact(b2Contact* contact) {
    Collider2D& a = ColliderOf(contact->GetFixtureA());
    Collider2D& b = ColliderOf(contact->GetFixtureB());
    // Only the first touching fixture pair reports: if two fixtures of `a` touch `b`, the count
    // goes to 1 and then 2, and the second call returns here.
    if (++touching[PairKey(a, b)] > 1)
        return;
    if (IsSensorContact(*contact)) {
        Queue(Kind::TriggerEnter, a, b);
        return;
    }
    Queue(Kind::CollisionEnter, a, b);
    // This reference is good only until the next push into the queue, which may move the storage.
    Event& event = queue.back();
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    event.pointCount = contact->GetManifold()->pointCount;
    for (int i = 0; i < event.pointCount; ++i)
        event.points[static_cast<size_t>(i)] = ToVector(manifold.points[i]);
    // The order, A minus B, has to match the `a` and `b` of the event, since `Send` negates the
    // value for `b`.
    event.relativeVelocity = ToVector(contact->GetFixtureA()->GetBody()->GetLinearVelocity() -
                                      contact->GetFixtureB()->GetBody()->GetLinearVelocity());
}

void ContactDispatcher::EndContact(b2Contact* contact) {
    Collider2D& a = ColliderOf(contact->GetFixtureA());
    Collider2D& b = ColliderOf(contact->GetFixtureB());
    auto it = touching.find(PairKey(a, b));
    // The pair has parted only when its last fixture contact ends; the entry is then erased, so a
    // new touch counts from 1 again.
    if (it == touching.end() || --it->second > 0)
        return;
    touching.erase(it);
    // A trigger entered and left before delivery reports neither event. If the enter was already
    // delivered, the exit is queued. Solid pairs queue nothing on parting.
    if (IsSensorContact(*contact) && !DropPendingEnter(a, b))
        Queue(Kind::TriggerExit, a, b);
}

void ContactDispatcher::Queue(Kind kind, Collider2D& a, Collider2D& b) {
    Event event{kind, &a, &b, a.Lifetime(), b.Lifetime(), {}, 0, {}, false};
    queue.push_back(std::move(event));
}

bool ContactDispatcher::DropPendingEnter(const Collider2D& a, const Collider2D& b) {
    // Starts at `next` because earlier events have already been handed out.
    for (size_t i = next; i < queue.size(); ++i) {
        Event& event = queue[i];
        bool samePair = (event.a == &a && event.b == &b) || (event.a == &b && event.b == &a);
        if (samePair && event.kind == Kind::TriggerEnter && !event.dropped) {
            // Marked rather than erased, so the positions of the other events and `next` stay
            // valid during a delivery.
            event.dropped = true;
            return true;
        }
    }
    return false;
}

void ContactDispatcher::Deliver() {
    if (delivering)
        return;
    delivering = true;
    // Resets the state even when a callback throws. Events still waiting then stay queued, and the
    // next `Deliver` resumes after the one that threw.
    struct Finish {
        ContactDispatcher& owner;
        ~Finish() {
            owner.delivering = false;
            if (owner.next >= owner.queue.size()) {
                owner.queue.clear();
                owner.next = 0;
            }
        }
    } finish{*this};
    // The size is read again each round, so events queued by callbacks are delivered in this same
    // loop.
    while (next < queue.size()) {
        Event event = queue[next++]; // a copy: callbacks may queue more and move the storage
        if (!event.dropped)
            Send(event);
    }
}

void ContactDispatcher::Send(const Event& event) {
    Collider2D& a = *event.a;
    Collider2D& b = *event.b;
    if (event.aLifetime.expired() || event.bLifetime.expired())
        return;
    switch (event.kind) {
    case Kind::CollisionEnter: {
        Collision2D forA{&b, b.AttachedRigidbody(), event.points, event.pointCount, event.relativeVelocity};
        SendToComponents(a, event.aLifetime, event.bLifetime,
                         [&](Component& component) { component.OnCollisionEnter2D(forA); });
        // Callbacks on `a` may have destroyed either collider, and building `forB` reads `a`
        // again.
        if (event.aLifetime.expired() || event.bLifetime.expired())
            return;
        // Each side sees its own velocity relative to the other: if `a` moves at (3, 0) into a
        // resting `b`, `a` gets (3, 0) and `b` gets (-3, 0).
        Collision2D forB{&a, a.AttachedRigidbody(), event.points, event.pointCount, -event.relativeVelocity};
        SendToComponents(b, event.aLifetime, event.bLifetime,
                         [&](Component& component) { component.OnCollisionEnter2D(forB); });
        break;
    }
    case Kind::TriggerEnter:
    case Kind::TriggerExit: {
        auto method =
            event.kind == Kind::TriggerEnter ? &Component::OnTriggerEnter2D : &Component::OnTriggerExit2D;
        SendToComponents(a, event.aLifetime, event.bLifetime,
                         [&](Component& component) { (component.*method)(b); });
        // No check is needed in between, as `SendToComponents` tests both lifetimes before it
        // touches the target.
        SendToComponents(b, event.aLifetime, event.bLifetime,
                         [&](Component& component) { (component.*method)(a); });
        break;
    }
    }
}

} // namespace engine
