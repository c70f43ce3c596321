#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/math/Vector.h"
#include "engine/platform/Haptics.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Scheduler.h"
#include "engine/ui/Button.h"
#include "game/managers/SoundType.h"

#include <functional>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class MSound;

// The game's button: squashes while pressed and bounces back when released, plays its click sound and its
// haptic pattern on every click, and is locked (disabled) while any of its owners holds a lock on it.
class SpecialButton : public engine::Button {
public:
    // seconds, scaled: each of the squash, the overshoot and the settle
    static constexpr float stepSeconds = 0.05f;

    // Set up by the scene:
    SoundType ClickSound = SoundType::SimpleClick;
    engine::HapticPreset VibroType = engine::HapticPreset::LightImpact;
    // What squashes and bounces; empty: the button's own rectangle.
    engine::ObjectRef<engine::RectTransform> ScaleTarget;
    // Declared for the scene; nothing raises it.
    engine::UiEvent<> onLongPress;
    // Cleared when the button is destroyed; nothing raises it.
    std::function<void()> releasedEvent;
    bool EnableAnimation = true;
    // The point of the target's rectangle, in its normalised coordinates, that stays put while it scales.
    engine::Vector2 AnimationPivot{0.5f, 0.5f};
    engine::Vector3 pressFactor{0.95f, 0.95f, 0.95f};   // pressed scale over the rest scale
    engine::Vector3 normalFactor{1.0f, 1.0f, 1.0f};     // rest scale over the scale found at the start
    engine::Vector3 releaseFactor{1.05f, 1.05f, 1.05f}; // overshoot scale over the rest scale

    void Inject(engine::DiContainer& container) override;

    // Adds (lock true) or removes `key` among the owners that lock the button; the button is enabled exactly
    // while no owner locks it. A key is held once, however often it locks.
    void Lock(bool lock, const void* key);
    // Scales the target from `from` to `to` over `seconds`, keeping `AnimationPivot` in place, then runs
    // `onFinish`; stops the running animation first, whose finish action then never runs.
    void AnimateScale(engine::Vector3 from, engine::Vector3 to, float seconds,
                      std::function<void()> onFinish = {});
    void StopScaleAnimation();
    // The target's anchored position that keeps `AnimationPivot` in place when its scale goes from
    // `currentScale` to `targetScale`.
    engine::Vector2 PivotCompensatedPosition(engine::Vector3 currentScale, engine::Vector3 targetScale) const;

    // The scales captured when the button starts; zero before it.
    engine::Vector3 BaseScale() const { return baseScale; }
    engine::Vector3 PressedScale() const { return pressedScale; }
    engine::Vector3 ReleaseScale() const { return releaseScale; }
    // From a press until the release bounce has ended.
    bool IsAnimating() const { return isAnimating; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnPointerClick(const engine::PointerEventData& data) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ScaleRoutine(engine::Vector3 scaleFrom, engine::Vector3 scaleTo, float time,
                                 std::function<void()> onFinish);
    bool Animates() const { return EnableAnimation && IsInteractable(); }

    MSound* audioService = nullptr;
    std::vector<const void*> lockKeys;
    engine::Vector3 pressedScale{0.0f, 0.0f, 0.0f};
    engine::Vector3 baseScale{0.0f, 0.0f, 0.0f};
    engine::Vector3 releaseScale{0.0f, 0.0f, 0.0f};
    bool isAnimating = false;
    engine::RoutineId scaleRoutine = 0;
};

} // namespace game
