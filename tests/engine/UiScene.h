#pragma once

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/platform/EventHub.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

#include <string>

// An engine with the input services and one canvas of the reference size, for tests of input and UI.
// Canvas points are canvas pixels from the canvas's centre, y upward.
struct UiScene {
    engine::Engine engine;
    engine::Screen& screen = engine.EmplaceService<engine::Screen>();
    engine::Camera& camera = engine.EmplaceService<engine::Camera>(screen);
    engine::EventHub& hub = engine.EmplaceService<engine::EventHub>();
    engine::Input& input = engine.EmplaceService<engine::Input>(engine, hub, camera);
    engine::EventSystem& events = engine.EmplaceService<engine::EventSystem>(engine, input, camera);
    engine::Canvas& canvas = MakeCanvas();

    // An object with a rectangle centred at `centre` (in its parent's units) and a graphic.
    engine::GameObject& AddElement(std::string name, engine::Vector2 centre, engine::Vector2 size,
                                   engine::Transform* parent = nullptr) {
        engine::GameObject& object =
            engine.world().CreateObject(std::move(name), parent ? parent : &canvas.transform(), true);
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        rect.SetAnchoredPosition(centre);
        rect.SetSizeDelta(size);
        object.AddComponent<engine::Graphic>();
        return object;
    }

    static engine::Vector2 WorldOf(engine::Vector2 canvasPoint) {
        return canvasPoint * engine::Canvas::referenceScale;
    }
    void Tap(engine::Vector2 canvasPoint) { input.TapWorld(WorldOf(canvasPoint)); }
    void PressAt(engine::Vector2 canvasPoint) { input.PressAtWorld(WorldOf(canvasPoint)); }
    void MoveTo(engine::Vector2 canvasPoint) { input.MoveToWorld(WorldOf(canvasPoint)); }
    void Frames(int count) { engine.RunFrames(count); }
    // A tap and the two frames that see its press and its release.
    void Click(engine::Vector2 canvasPoint) {
        Tap(canvasPoint);
        Frames(2);
    }

private:
    engine::Canvas& MakeCanvas() {
        engine::GameObject& root = engine.world().CreateObject("Canvas", nullptr, true);
        auto& result = root.AddComponent<engine::Canvas>();
        result.FitReferenceArea();
        return result;
    }
};
