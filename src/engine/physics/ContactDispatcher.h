#pragma once

#include "engine/math/Vector.h"

#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Collider2D;

// Collects the contacts Box2D reports, once per pair of colliders however many fixtures touch, and hands them
// to the components of both objects outside Box2D: collision enter, trigger enter and trigger exit.
class ContactDispatcher final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Delivers what was collected, in the order Box2D reported it, including what the callbacks cause.
    // Called during a delivery, it returns at once: the running delivery picks the new events up.
    void Deliver();

private:
    enum class Kind { CollisionEnter, TriggerEnter, TriggerExit };
    struct Event {
        Kind kind;
        Collider2D* a;
        Collider2D* b;
        std::weak_ptr<const void> aLifetime;
        std::weak_ptr<const void> bLifetime;
        std::array<Vector2, 2> points;
        int pointCount = 0;
        Vector2 relativeVelocity; // a's body velocity minus b's
        bool dropped = false;
    };
    struct PairHash {
        size_t operator()(const std::pair<const Collider2D*, const Collider2D*>& pair) const;
    };

    void Queue(Kind kind, Collider2D& a, Collider2D& b);
    // Drops an undelivered trigger enter of the pair; returns whether there was one.
    bool DropPendingEnter(const Collider2D& a, const Collider2D& b);
    void Send(const Event& event);

    std::vector<Event> queue;
    size_t next = 0; // first event not yet delivered
    bool delivering = false;
    std::unordered_map<std::pair<const Collider2D*, const Collider2D*>, int, PairHash> touching;
};

} // namespace engine
