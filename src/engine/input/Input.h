#pragma once

#include "engine/math/Vector.h"

#include <SDL_events.h>

#include <deque>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Engine;
class EventHub;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the held mouse) on the screen during the current frame.
struct Touch {
    int fingerId = 0; // the lowest id free when it began; stays with the finger
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;      // window pixels, y downward (Screen's convention)
    Vector2 deltaPosition; // window pixels moved since the previous frame
};

// The player's pointer and touches, rolled once a frame in the input phase from the SDL events of the frame.
// The mouse's left button counts as the first touch; the primary pointer is the touch that began while no
// primary pointer was down (the mouse, or the first finger) and stays with it until it ends. A frame takes
// its events up to and including the first press or release; later events wait for the next frame, so every
// press and every release is seen by polling code in a frame of its own, at the position where it happened.
// Tests and autoplay feed synthetic events with `QueueEvent` or the helpers below: they take the same path
// as the events of the window.
class Input {
public:
    // Subscribes to `hub` and rolls its state in the engine's input phase; add it as an engine service.
    Input(Engine& engine, EventHub& hub, const Camera& camera);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The primary pointer.
    bool PointerHeld() const;
    bool PointerPressedThisFrame() const { return pressedThisFrame; }
    // Also true when the press was canceled this frame (see `PointerCanceledThisFrame`).
    bool PointerReleasedThisFrame() const { return releasedThisFrame; }
    // The press ended without a release (the window lost focus): no click follows.
    bool PointerCanceledThisFrame() const { return canceledThisFrame; }
    // window pixels, y downward; the last known position while nothing is held
    Vector2 PointerPosition() const { return pointerPosition; }
    // window pixels moved since the previous frame
    Vector2 PointerDelta() const { return pointerPosition - pointerFrameStart; }
    // world units, through the camera
    Vector2 PointerWorldPosition() const;

    // Touches of this frame in the order they began; ended and canceled ones stay for the frame they end in.
    int TouchCount() const { return static_cast<int>(tracked.size()); }
    const Touch& GetTouch(int index) const;

    // Queues an event to be consumed on the next input phase, exactly like an event of the window.
    void QueueEvent(const SDL_Event& event);
    // Synthetic mouse: move to a point and press, move while held, release where the pointer is. Positions
    // are window pixels (rounded to whole pixels, as the mouse gives them).
    void PressAt(Vector2 screenPoint);
    void MoveTo(Vector2 screenPoint);
    void Release();
    // A press and a release at the point: the press is seen in the next frame, the release in the one after.
    void Tap(Vector2 screenPoint);
    void PressAtWorld(Vector2 worldPoint);
    void MoveToWorld(Vector2 worldPoint);
    void TapWorld(Vector2 worldPoint);

private:
    struct Tracked {
        Touch touch;
        bool mouse = false;
        SDL_TouchID device = 0;
        SDL_FingerID finger = 0;
        Vector2 frameStart; // position at the start of the frame
    };

    void RollFrame();
    // Applies one event; returns whether it pressed or released a touch.
    bool Apply(const SDL_Event& event);
    void Begin(bool mouse, SDL_TouchID device, SDL_FingerID finger, Vector2 position);
    void MoveTracked(Tracked* tracked, Vector2 position);
    void End(Tracked* tracked, TouchPhase phase);
    Tracked* FindMouse();
    Tracked* FindFinger(SDL_TouchID device, SDL_FingerID finger);
    Tracked* FindPrimary();
    int FreeFingerId() const;
    Vector2 FingerPosition(float normalizedX, float normalizedY) const;
    void QueueMouse(Uint32 type, Vector2 screenPoint);

    const Camera* camera;
    std::deque<SDL_Event> pending;
    std::vector<Tracked> tracked;
    int primaryFingerId = -1;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool canceledThisFrame = false;
    Vector2 pointerPosition;
    Vector2 pointerFrameStart;
    Vector2 syntheticPosition; // where the synthetic mouse was last sent
    // Expires with this object; the hub's listener and the phase handler check it.
    std::shared_ptr<const void> alive = std::make_shared<int>(0);
};

} // namespace engine
