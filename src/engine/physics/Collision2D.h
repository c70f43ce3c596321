#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <span>

namespace engine {

class Collider2D;
class Rigidbody2D;

// What one side of a collision learns about it: the other collider and body, where they touched and how fast
// they met. Valid only during the OnCollisionEnter2D call that receives it.
struct Collision2D {
    Collider2D* collider = nullptr;   // the other collider
    Rigidbody2D* rigidbody = nullptr; // the other collider's rigidbody; nullptr for a static collider
    std::array<Vector2, 2> contacts;  // world units; the first `contactCount` are set
    int contactCount = 0;
    Vector2
        relativeVelocity; // world units per second: this side's body velocity minus the other's, at contact

    std::span<const Vector2> Contacts() const { return {contacts.data(), static_cast<size_t>(contactCount)}; }
};

} // namespace engine
