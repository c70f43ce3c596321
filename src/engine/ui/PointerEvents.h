#pragma once

#include "engine/math/Vector.h"

namespace engine {

// What the event system tells a handler about the primary pointer.
struct PointerEventData {
    Vector2 position;      // window pixels, y downward
    Vector2 worldPosition; // world units
    Vector2 delta;         // window pixels moved since the previous frame
};

// Interfaces a component implements to receive the primary pointer's events from the `EventSystem`. The
// event system sends them to the enabled components of the nearest object, up from the UI element under the
// pointer, that has one.

// The pointer was pressed over this object.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// The pointer that was pressed over this object was released (or canceled), wherever it is now.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// The pointer was pressed and released over this object.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// The pointer that was pressed over this object moved; once per frame in which it moved, up to its release.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

} // namespace engine
