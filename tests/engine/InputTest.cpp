/*
 * Feeds Input with pointer events and checks what it reports frame by frame. Events reach it
 * through its own calls, such as PressAt and Tap, or as SDL events published on the hub. The order
 * is the same throughout: queue the events, run a frame, then read the state. One frame may take
 * in just a part of what is queued, so some tests run two before they look.
 */
#include "engine/input/Input.h"

#include "engine/UiScene.h"

#include <SDL_touch.h>
#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// x and y are fractions of the window size, as SDL reports fingers. The default device is simply a
// number other than SDL_MOUSE_TOUCHID, which marks touches that SDL made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = device;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// Here x and y are whole window pixels, unlike in Finger, and a which of SDL_TOUCH_MOUSEID marks a
// click that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.which = which;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event FocusLost() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

} // namespace

// Pressed and released are edges that last one frame, while held is a level: already true in the
// frame of the press and already false in the frame of the release.
TEST(Input, PressedAndReleasedHoldForTheOneFrameTheyHappenIn) {
    UiScene scene;
    Input& input = scene.input;
    input.PressAt({100, 200});
    scene.Frames(1);
    EXPECT_TRUE(input.PointerPressedThisFrame());
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), (Vector2{100, 200}));

    scene.Frames(1);
    EXPECT_FALSE(input.PointerPressedThisFrame());
    EXPECT_TRUE(input.PointerHeld());

    input.Release();
    scene.Frames(1);
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_FALSE(input.PointerCanceledThisFrame());
    EXPECT_FALSE(input.PointerHeld());

    scene.Frames(1);
    EXPECT_FALSE(input.PointerReleasedThisFrame());
    EXPECT_FALSE(input.PointerHeld());
}

// Taken in one frame, press and release would cancel out and code that polls PointerHeld would
// miss the tap, so the release has to wait for the next frame.
TEST(Input, ATapQueuedAtOnceIsAPressInOneFrameAndAReleaseInTheNext) {
    UiScene scene;
    scene.input.Tap({300, 400});
    scene.Frames(1);
    EXPECT_TRUE(scene.input.PointerPressedThisFrame());
    EXPECT_FALSE(scene.input.PointerReleasedThisFrame());
    scene.Frames(1);
    EXPECT_TRUE(scene.input.PointerReleasedThisFrame());
    EXPECT_EQ(scene.input.PointerPosition(), (Vector2{300, 400}));
}

TEST(Input, MovesQueuedWithAPressAreSeenInTheFrameAfterThePress) {
    UiScene scene;
    Input& input = scene.input;
    input.PressAt({100, 100});
    input.MoveTo({160, 180});
    scene.Frames(1);
    EXPECT_EQ(input.PointerPosition(), (Vector2{100, 100})); // where the press happened
    EXPECT_EQ(input.PointerDelta(), (Vector2{0, 0}));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

    scene.Frames(1);
    EXPECT_EQ(input.PointerPosition(), (Vector2{160, 180}));
    // The move waited a frame, so the delta runs from the press point: 160 - 100 and 180 - 100.
    EXPECT_EQ(input.PointerDelta(), (Vector2{60, 80}));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{60, 80}));
}

TEST(Input, AFingerGoesThroughItsPhasesAcrossFramesInWindowPixels) {
    UiScene scene;
    scene.screen.SetWindowSize(540, 960);
    Input& input = scene.input;

    scene.hub.Publish(Finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f));
    scene.Frames(1);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // Input numbers fingers itself, starting at 0; the id from SDL is 3 here.
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    // 0.25 x 540 = 135 and 0.75 x 960 = 720, so the window size set above goes into the
    // conversion.
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{135, 720}));
    EXPECT_TRUE(input.PointerPressedThisFrame());

    scene.Frames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{0, 0}));

    scene.hub.Publish(Finger(SDL_FINGERMOTION, 3, 0.5f, 0.5f));
    scene.Frames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{135, -240}));
    EXPECT_EQ(input.PointerPosition(), (Vector2{270, 480}));

    scene.Frames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    scene.hub.Publish(Finger(SDL_FINGERUP, 3, 0.5f, 0.5f));
    scene.Frames(1);
    // An ended touch stays in the list for this one frame so that its Ended phase can be read.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.PointerReleasedThisFrame());

    scene.Frames(1);
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST(Input, TheHeldMouseIsTheFirstTouch) {
    UiScene scene;
    Input& input = scene.input;
    EXPECT_EQ(input.TouchCount(), 0);
    input.PressAt({10, 20});
    scene.Frames(1);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.Release();
    scene.Frames(1);
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    scene.Frames(1);
    EXPECT_EQ(input.TouchCount(), 0);

    input.MoveTo({50, 60}); // hovering is no touch, but moves the pointer
    scene.Frames(1);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.PointerPosition(), (Vector2{50, 60}));
}

TEST(Input, ASecondFingerNeitherMovesNorReleasesThePrimaryPointer) {
    UiScene scene;
    Input& input = scene.input;
    scene.hub.Publish(Finger(SDL_FINGERDOWN, 11, 0.1f, 0.1f));
    scene.hub.Publish(Finger(SDL_FINGERDOWN, 12, 0.9f, 0.9f));
    scene.Frames(2);
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_FALSE(input.PointerPressedThisFrame()); // the second finger's frame

    scene.hub.Publish(Finger(SDL_FINGERMOTION, 12, 0.8f, 0.8f));
    scene.hub.Publish(Finger(SDL_FINGERUP, 12, 0.8f, 0.8f));
    scene.Frames(1);
    // The first finger down owns the pointer until it lifts. Its 0.1 stands for (108, 192) in a
    // window of 1080 x 1920; had the second finger taken over, this would be (864, 1536).
    EXPECT_EQ(input.PointerPosition(), (Vector2{108, 192}));
    EXPECT_FALSE(input.PointerReleasedThisFrame());
    EXPECT_TRUE(input.PointerHeld());

    scene.hub.Publish(Finger(SDL_FINGERUP, 11, 0.1f, 0.1f));
    scene.Frames(1);
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    scene.Frames(1);
    EXPECT_EQ(input.TouchCount(), 0);
}

// SDL can report one finger both as a touch and as a mouse click, and the other way round. The
// marked copies are dropped, or one press would count as two touches.
TEST(Input, SdlCopiesOfTouchesAsMouseAndOfTheMouseAsTouchesAreNotCountedTwice) {
    UiScene scene;
    scene.hub.Publish(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID));
    scene.hub.Publish(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    scene.Frames(2);
    EXPECT_EQ(scene.input.TouchCount(), 0);
    EXPECT_FALSE(scene.input.PointerHeld());
}

// A window without focus may not hear of the button or finger coming up, so the touches end here.
// The pointer reports released and canceled together: code waiting for a release is not left
// hanging, and can still tell it from a real one.
TEST(Input, LosingFocusCancelsEveryTouchAndThePress) {
    UiScene scene;
    Input& input = scene.input;
    input.PressAt({10, 10});
    scene.hub.Publish(Finger(SDL_FINGERDOWN, 4, 0.5f, 0.5f));
    scene.Frames(2);
    ASSERT_EQ(input.TouchCount(), 2);

    input.QueueEvent(FocusLost());
    scene.Frames(1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Canceled);
    EXPECT_TRUE(input.PointerReleasedThisFrame());
    EXPECT_TRUE(input.PointerCanceledThisFrame());

    input.Release(); // the button comes up later: nothing is held any more
    scene.Frames(2);
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.PointerReleasedThisFrame());
}

// The platform's pump may be registered before or after the input service: events are never lost, and are
// seen in the same frame when the pump runs first.
TEST(Input, EventsPublishedBeforeTheInputPhaseHandlerAreSeenAtOnceAndLaterOnesOneFrameLater) {
    Engine engine;
    Screen& screen = engine.EmplaceService<Screen>();
    Camera& camera = engine.EmplaceService<Camera>(screen);
    EventHub& hub = engine.EmplaceService<EventHub>();
    std::vector<SDL_Event> early;
    std::vector<SDL_Event> late;
    auto pump = [&hub](std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events)
            hub.Publish(event);
        events.clear();
    };
    // Handlers of one phase run in the order they were added, so this pump runs before the input
    // service and the late one after it. The line that creates Input has to stay between the two.
    engine.AddPhaseHandler(FramePhase::Input, [&] { pump(early); });
    Input& input = engine.EmplaceService<Input>(engine, hub, camera);
    engine.AddPhaseHandler(FramePhase::Input, [&] { pump(late); });

    early.push_back(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
    engine.Step(0.016f);
    EXPECT_TRUE(input.PointerPressedThisFrame());

    late.push_back(MouseButton(SDL_MOUSEBUTTONUP, 1, 1));
    engine.Step(0.016f);
    EXPECT_FALSE(input.PointerReleasedThisFrame());
    engine.Step(0.016f);
    EXPECT_TRUE(input.PointerReleasedThisFrame());
}

TEST(Input, WorldTapsLandOnTheirWorldPointInAnyWindowShape) {
    struct Case {
        int width;
        int height;
    };
    for (Case window : {Case{1080, 1920}, Case{2000, 1920}, Case{540, 1500}, Case{333, 777}}) {
        SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
        UiScene scene;
        scene.screen.SetWindowSize(window.width, window.height);
        scene.input.TapWorld({3.0f, -5.0f});
        scene.Frames(1);
        // The tap goes from world to window and back and may be off by the rounding to a window
        // pixel. Dividing by Scale turns that pixel into canvas pixels, dividing by pixelsPerUnit
        // turns those into world units.
        float pixel = 1.0f / scene.screen.Scale() / Camera::pixelsPerUnit; // world units per window pixel
        Vector2 world = scene.input.PointerWorldPosition();
        EXPECT_NEAR(world.x, 3.0f, pixel);
        EXPECT_NEAR(world.y, -5.0f, pixel);
    }
}
