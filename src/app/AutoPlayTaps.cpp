/*
 * Holds the tapping helpers and a timer: Update asks NextTap afresh each frame and taps once the
 * look has lasted long enough.
 */
#include "app/AutoPlayTaps.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace app {

const engine::Transform* Pressable(const engine::Button* button) {
    if (!button || !button->gameObject().ActiveInHierarchy() || !button->IsInteractable() ||
        !button->Enabled())
        return nullptr;
    return &button->transform();
}

void TapCentre(engine::Engine& engine, const engine::Transform& part) {
    const auto corners = dynamic_cast<const engine::RectTransform&>(part).GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (0, 0) and (4, 2) give
    // (2, 1).
    engine.Service<engine::Input>().TapWorld(((corners[0] + corners[2]) * 0.5f).XY());
}

void LookThenTap::Update() {
    const engine::Transform* target = NextTap();
    if (!target) {
        // Frames without a target don't count towards the next look.
        looked = 0.0f;
        return;
    }
    looked += engine().time().deltaTime;
    if (looked < lookSeconds)
        return;
    looked = 0.0f;
    TapCentre(engine(), *target);
}

} // namespace app
