/*
 * Adds scale animation, click feedback and keyed locking to the engine's button. Start derives
 * three scales from the target's own scale; pointer events then run ScaleRoutine between them, one
 * routine at a time through `scaleRoutine`. Each step also shifts the target so that
 * `AnimationPivot` stays in place, and disabling the button puts an interrupted target back at
 * rest.
 */
#include "game/ui/specialbutton/SpecialButton.h"

#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/QualitySettings.h"
#include "engine/routine/Wait.h"
#include "game/managers/MSound.h"

#include <algorithm>
#include <cassert>

namespace game {

void SpecialButton::Inject(engine::DiContainer& container) {
    audioService = &container.Resolve<MSound>();
}

void SpecialButton::Awake() {
    engine::Button::Awake();
    // A target set by the scene wins. The cast gives null for an object without a rectangle
    // transform, which the assert below reports.
    if (!ScaleTarget.Get())
        ScaleTarget = dynamic_cast<engine::RectTransform*>(&transform());
    assert(ScaleTarget.Get() &&
           "SpecialButton: create the button's object with a rectangle transform (rect = true) "
           "or set ScaleTarget");
}

void SpecialButton::Start() {
    if (auto* quality = engine().TryService<engine::QualitySettings>(); quality && quality->Level() == 0)
        EnableAnimation = false;
    // Taken now, not at the first press: a press that did not animate would leave the rest scale at zero.
    baseScale = engine::Vector3::Scale(ScaleTarget.Get()->LocalScale(), normalFactor);
    // Factors multiply per component: with the default factors, a target found at scale 2 rests at
    // 2, is pressed to 1.9 and overshoots to 2.1.
    pressedScale = engine::Vector3::Scale(baseScale, pressFactor);
    releaseScale = engine::Vector3::Scale(baseScale, releaseFactor);
}

// Keys are only compared as addresses, never read through. Unlocking with a key that holds no lock
// removes nothing, so one owner cannot release another's lock.
void SpecialButton::Lock(bool lock, const void* key) {
    auto held = std::find(lockKeys.begin(), lockKeys.end(), key);
    if (lock && held == lockKeys.end())
        lockKeys.push_back(key);
    else if (!lock && held != lockKeys.end())
        lockKeys.erase(held);
    SetEnabled(lockKeys.empty());
}

void SpecialButton::OnPointerDown(const engine::PointerEventData& data) {
    engine::Button::OnPointerDown(data);
    if (!Animates())
        return;
    isAnimating = true;
    AnimateScale(baseScale, pressedScale, stepSeconds);
}

void SpecialButton::OnPointerUp(const engine::PointerEventData& data) {
    engine::Button::OnPointerUp(data);
    if (!Animates())
        return;
    // The settle starts from the overshoot's finish action, so a new press during the bounce
    // cancels the rest of the chain and `isAnimating` stays true.
    AnimateScale(pressedScale, releaseScale, stepSeconds, [this] {
        AnimateScale(releaseScale, baseScale, stepSeconds, [this] { isAnimating = false; });
    });
}

void SpecialButton::OnPointerClick(const engine::PointerEventData& data) {
    engine::Button::OnPointerClick(data);
    assert(audioService &&
           "SpecialButton: inject the button's object (InjectGameObject) before it becomes active");
    audioService->PlaySound(ClickSound);
    if (auto* haptics = engine().TryService<engine::Haptics>())
        haptics->Play(VibroType);
}

void SpecialButton::OnDisable() {
    engine::Button::OnDisable();
    // A squash cut short by a lock or a hidden screen leaves the target at rest, not half pressed.
    StopScaleAnimation();
    engine::RectTransform* target = ScaleTarget.Get();
    if (isAnimating && target) {
        // The position must be set before the scale: it is worked out from the current scale, and
        // after the reset the difference would be zero.
        target->SetAnchoredPosition(PivotCompensatedPosition(target->LocalScale(), baseScale));
        target->SetLocalScale(baseScale);
    }
}

void SpecialButton::OnDestroy() {
    releasedEvent = nullptr;
}

void SpecialButton::AnimateScale(engine::Vector3 from, engine::Vector3 to, float seconds,
                                 std::function<void()> onFinish) {
    StopScaleAnimation();
    scaleRoutine =
        engine().Routines().Start(ScaleRoutine(from, to, seconds, std::move(onFinish)), Lifetime());
}

void SpecialButton::StopScaleAnimation() {
    engine().Routines().Stop(scaleRoutine);
    scaleRoutine = 0;
}

engine::Vector2 SpecialButton::PivotCompensatedPosition(engine::Vector3 currentScale,
                                                        engine::Vector3 targetScale) const {
    const engine::RectTransform& target = *ScaleTarget.Get();
    engine::Vector2 size = target.SizeDelta();
    engine::Vector2 lever = AnimationPivot - target.Pivot();
    engine::Vector2 position = target.AnchoredPosition();
    // For a width of 200, a target pivot of 0 and an animation pivot of 0.5, shrinking from 1 to
    // 0.95 moves x by 0.05 * 200 * 0.5 = 5.
    return {position.x + (currentScale.x - targetScale.x) * size.x * lever.x,
            position.y + (currentScale.y - targetScale.y) * size.y * lever.y};
}

engine::Routine SpecialButton::ScaleRoutine(engine::Vector3 scaleFrom, engine::Vector3 scaleTo, float time,
                                            std::function<void()> onFinish) {
    // Held as a reference and looked up again each frame, since the target may be destroyed while
    // the routine waits.
    engine::ObjectRef<engine::RectTransform> target = ScaleTarget;
    if (!target.Get())
        co_return;
    float passed = 0.0f;
    float progress = 0.0f;
    engine::Vector3 current = target.Get()->LocalScale();
    engine::Vector2 start = PivotCompensatedPosition(current, scaleFrom);
    engine::Vector2 end = PivotCompensatedPosition(current, scaleTo);
    engine::Vector2 travel = end - start;
    // Compares a squared length, so travel under about 0.03 units leaves the position untouched.
    bool moves = engine::Vector2::Dot(travel, travel) >= 0.001f;
    // Runs until progress passes 1, so the last pass, clamped to t = 1, lands exactly on the end
    // scale. A time of zero gives progress 2 and gets there in one pass.
    while (progress <= 1.0f) {
        engine::RectTransform* rect = target.Get();
        if (!rect)
            co_return;
        progress = time > 0.0f ? passed / time : 2.0f;
        float t = std::clamp(progress, 0.0f, 1.0f);
        rect->SetLocalScale(scaleFrom + (scaleTo - scaleFrom) * t);
        if (moves)
            rect->SetAnchoredPosition(start + travel * t);
        passed += engine().time().deltaTime;
        co_await engine::NextFrame{};
    }
    // Cleared before the finish action, which may start the next animation: that first stops the
    // routine stored here, and it must not be this one, still running.
    scaleRoutine = 0;
    if (onFinish)
        onFinish();
}

} // namespace game
