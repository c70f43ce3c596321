/*
 * Turns the platform's safe rectangle into panel anchors. Awake finds the panel, Start launches a
 * routine bound to the component's lifetime, and that routine waits for the end of the frame,
 * reads the rectangle and applies it.
 */
#include "game/ui/SafeArea.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/routine/Wait.h"

namespace game {

void SafeArea::Awake() {
    panel = dynamic_cast<engine::RectTransform*>(&transform());
    if (!panel.Get()) {
        engine::Log::Error("Cannot apply safe area - no RectTransform found on {}", gameObject().Name());
        gameObject().world().Destroy(gameObject());
    }
}

void SafeArea::Start() {
    // Awake leaves the panel empty when the object has no RectTransform, and then no routine
    // starts.
    if (panel.Get())
        engine().Routines().Start(ApplyAfterFirstFrame(), Lifetime());
}

engine::Routine SafeArea::ApplyAfterFirstFrame() {
    co_await engine::EndOfFrame{};
    // Without a screen service the whole reference area is used, which gives anchors from 0 to 1.
    const auto* screen = engine().TryService<engine::Screen>();
    ApplySafeArea(
        screen ? screen->SafeArea()
               : engine::Rect{0.0f, 0.0f, engine::Screen::referenceSize.x, engine::Screen::referenceSize.y});
}

void SafeArea::ApplySafeArea(engine::Rect area) {
    engine::RectTransform* rect = panel.Get();
    if (!rect)
        return;
    lastSafeArea = area;
    const engine::Vector2 screen = engine::Screen::referenceSize;
    // Anchors are fractions of the reference size: on a height of 2000, an area at y 100 with
    // height 1800 gives 0.05 and 0.95.
    rect->SetAnchorMin({area.x / screen.x, area.y / screen.y});
    rect->SetAnchorMax({(area.x + area.width) / screen.x, (area.y + area.height) / screen.y});
}

} // namespace game
