/*
 * Turns SDL's mouse and finger events into a per-frame list of touches and one pointer that
 * follows the primary touch. QueueEvent only stores events in `pending`; RollFrame, run in the
 * input phase, ages the last frame's touches and then applies stored events through Apply until
 * one starts or ends a touch. The rest wait for later frames, so a quick tap shows its press and
 * its release in separate frames. PressAt, Tap and the other synthetic calls queue mouse events
 * into the same path.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/platform/EventHub.h"
#include "engine/render/Camera.h"

#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Filters events before they are queued. Without the checks for SDL's duplicates, one finger could
// start two touches, its own and a mouse one.
bool Relevant(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return event.motion.which != SDL_TOUCH_MOUSEID; // SDL's copy of a finger: the finger itself counts
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return event.tfinger.touchId != SDL_MOUSE_TOUCHID; // SDL's copy of the mouse: the mouse itself counts
    case SDL_WINDOWEVENT:
        return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
    default:
        return false;
    }
}

bool Over(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

} // namespace

Input::Input(Engine& engine, EventHub& hub, const Camera& camera) : camera(&camera) {
    std::weak_ptr<const void> token = alive;
    hub.Subscribe([this, token](const SDL_Event& event) {
        if (!token.expired())
            QueueEvent(event);
    });
    engine.AddPhaseHandler(FramePhase::Input, [this, token] {
        if (!token.expired())
            RollFrame();
    });
}

Input::~Input() = default;

// False already in the frame of the release, although the ended touch is still listed then.
bool Input::PointerHeld() const {
    for (const Tracked& entry : tracked)
        if (entry.touch.fingerId == primaryFingerId)
            return !Over(entry.touch.phase);
    return false;
}

Vector2 Input::PointerWorldPosition() const {
    return camera->ScreenToWorld(pointerPosition);
}

// The reference points into `tracked`, so use it only until the next RollFrame, which erases and
// adds entries.
const Touch& Input::GetTouch(int index) const {
    assert(index >= 0 && index < TouchCount() &&
           "Input::GetTouch: index out of range; check TouchCount() first");
    return tracked[static_cast<size_t>(index)].touch;
}

void Input::QueueEvent(const SDL_Event& event) {
    if (Relevant(event))
        pending.push_back(event);
}

void Input::RollFrame() {
    // A finished touch stays listed for the frame it ended in, so readers can see its last phase,
    // and goes here. If it was the primary, no other finger still down takes its place; the next
    // press does.
    std::erase_if(tracked, [](const Tracked& entry) { return Over(entry.touch.phase); });
    if (!FindPrimary())
        primaryFingerId = -1;
    for (Tracked& entry : tracked) {
        entry.touch.phase = TouchPhase::Stationary;
        entry.frameStart = entry.touch.position;
    }
    pressedThisFrame = releasedThisFrame = canceledThisFrame = false;
    pointerFrameStart = pointerPosition;

    while (!pending.empty()) {
        SDL_Event event = pending.front();
        pending.pop_front();
        // True means that a touch began or ended. With a queued Tap, this frame applies the motion
        // and the press and stops; the next applies the release.
        if (Apply(event))
            break;
    }

    // Only Stationary becomes Moved, so Began, Ended and Canceled survive a move in the same
    // frame. Several motions add up: x going 10, 12, 15 gives a delta of 5, while 10, 12, 10 gives
    // none and stays Stationary.
    for (Tracked& entry : tracked) {
        Touch& touch = entry.touch;
        touch.deltaPosition = touch.position - entry.frameStart;
        if (touch.phase == TouchPhase::Stationary && touch.deltaPosition != Vector2{})
            touch.phase = TouchPhase::Moved;
    }
}

bool Input::Apply(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: {
        Vector2 position{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
        if (Tracked* mouse = FindMouse())
            MoveTracked(mouse, position);
        else if (primaryFingerId < 0)
            pointerPosition = position; // hovering
        return false;
    }
    case SDL_MOUSEBUTTONDOWN: {
        if (FindMouse())
            return false;
        Begin(true, 0, 0, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        return true;
    }
    case SDL_MOUSEBUTTONUP: {
        Tracked* mouse = FindMouse();
        if (!mouse)
            return false; // pressed outside the window
        MoveTracked(mouse, {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        End(mouse, TouchPhase::Ended);
        return true;
    }
    case SDL_FINGERDOWN: {
        if (FindFinger(event.tfinger.touchId, event.tfinger.fingerId))
            return false;
        Begin(false, event.tfinger.touchId, event.tfinger.fingerId,
              FingerPosition(event.tfinger.x, event.tfinger.y));
        return true;
    }
    case SDL_FINGERMOTION: {
        if (Tracked* finger = FindFinger(event.tfinger.touchId, event.tfinger.fingerId))
            MoveTracked(finger, FingerPosition(event.tfinger.x, event.tfinger.y));
        return false;
    }
    case SDL_FINGERUP: {
        Tracked* finger = FindFinger(event.tfinger.touchId, event.tfinger.fingerId);
        if (!finger)
            return false;
        MoveTracked(finger, FingerPosition(event.tfinger.x, event.tfinger.y));
        End(finger, TouchPhase::Ended);
        return true;
    }
    // Relevant lets through only focus loss. The releases may not arrive after it, so every live
    // touch is canceled; with none live, RollFrame goes on to the next event.
    case SDL_WINDOWEVENT: {
        bool canceled = false;
        for (Tracked& entry : tracked)
            if (!Over(entry.touch.phase)) {
                End(&entry, TouchPhase::Canceled);
                canceled = true;
            }
        return canceled;
    }
    default:
        return false;
    }
}

void Input::Begin(bool mouse, SDL_TouchID device, SDL_FingerID finger, Vector2 position) {
    Tracked entry;
    entry.touch.fingerId = FreeFingerId();
    entry.touch.phase = TouchPhase::Began;
    entry.touch.position = position;
    entry.mouse = mouse;
    entry.device = device;
    entry.finger = finger;
    entry.frameStart = position;
    tracked.push_back(entry);
    // Only a touch that starts when none is primary drives the pointer. The frame start moves with
    // it, so the jump from the old position does not count as movement.
    if (primaryFingerId < 0) {
        primaryFingerId = entry.touch.fingerId;
        pressedThisFrame = true;
        pointerPosition = pointerFrameStart = position;
    }
}

void Input::MoveTracked(Tracked* entry, Vector2 position) {
    entry->touch.position = position;
    if (entry->touch.fingerId == primaryFingerId)
        pointerPosition = position;
}

void Input::End(Tracked* entry, TouchPhase phase) {
    entry->touch.phase = phase;
    // Other fingers end without touching the pointer's flags. A cancel sets both flags, so code
    // that reads releasedThisFrame alone sees it as a release.
    if (entry->touch.fingerId == primaryFingerId) {
        releasedThisFrame = true;
        canceledThisFrame = phase == TouchPhase::Canceled;
    }
}

Input::Tracked* Input::FindMouse() {
    for (Tracked& entry : tracked)
        if (entry.mouse && !Over(entry.touch.phase))
            return &entry;
    return nullptr;
}

Input::Tracked* Input::FindFinger(SDL_TouchID device, SDL_FingerID finger) {
    for (Tracked& entry : tracked)
        if (!entry.mouse && entry.device == device && entry.finger == finger && !Over(entry.touch.phase))
            return &entry;
    return nullptr;
}

Input::Tracked* Input::FindPrimary() {
    for (Tracked& entry : tracked)
        if (entry.touch.fingerId == primaryFingerId)
            return &entry;
    return nullptr;
}

// Returns the lowest id not in use: with 0 and 2 tracked it gives 1. The list is finite, so the
// loop ends.
int Input::FreeFingerId() const {
    for (int id = 0;; ++id)
        if (std::none_of(tracked.begin(), tracked.end(),
                         [id](const Tracked& entry) { return entry.touch.fingerId == id; }))
            return id;
}

// SDL gives finger positions as 0 to 1 across the window; 0.5 in a window 1280 wide becomes 640,
// the unit mouse events use.
Vector2 Input::FingerPosition(float normalizedX, float normalizedY) const {
    const Screen& screen = camera->screenInfo();
    return {normalizedX * static_cast<float>(screen.WindowWidth()),
            normalizedY * static_cast<float>(screen.WindowHeight())};
}

void Input::QueueMouse(Uint32 type, Vector2 screenPoint) {
    SDL_Event event{};
    event.type = type;
    int x = static_cast<int>(std::lround(screenPoint.x));
    int y = static_cast<int>(std::lround(screenPoint.y));
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        // Both ends are rounded before subtracting, so the steps add up to the pixel positions:
        // 10.4 to 12.6 gives 13 - 10 = 3.
        event.motion.xrel = x - static_cast<int>(std::lround(syntheticPosition.x));
        event.motion.yrel = y - static_cast<int>(std::lround(syntheticPosition.y));
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    syntheticPosition = screenPoint;
    QueueEvent(event);
}

void Input::PressAt(Vector2 screenPoint) {
    QueueMouse(SDL_MOUSEMOTION, screenPoint);
    QueueMouse(SDL_MOUSEBUTTONDOWN, screenPoint);
}

void Input::MoveTo(Vector2 screenPoint) {
    QueueMouse(SDL_MOUSEMOTION, screenPoint);
}

// Goes up at the last queued point, so a drag is PressAt, MoveTo, Release.
void Input::Release() {
    QueueMouse(SDL_MOUSEBUTTONUP, syntheticPosition);
}

void Input::Tap(Vector2 screenPoint) {
    PressAt(screenPoint);
    Release();
}

// Converted with the camera as it is now; if the camera moves before RollFrame applies the event,
// the press lands on another world point.
void Input::PressAtWorld(Vector2 worldPoint) {
    PressAt(camera->WorldToScreen(worldPoint));
}

void Input::MoveToWorld(Vector2 worldPoint) {
    MoveTo(camera->WorldToScreen(worldPoint));
}

void Input::TapWorld(Vector2 worldPoint) {
    Tap(camera->WorldToScreen(worldPoint));
}

} // namespace engine
