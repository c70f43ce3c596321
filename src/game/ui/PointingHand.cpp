/*
 * Runs two endless tweens on the hand's transform, one for position and one for scale. Enabling
 * starts them and disabling stops them, and both paths go through Stop, which puts the hand back
 * at the pose saved in Awake.
 */
#include "game/ui/PointingHand.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void PointingHand::Awake() {
    // Saved before any tween moves the hand, because Stop writes this value back.
    restPosition = transform().LocalPosition();
}

void PointingHand::OnEnable() {
    Restart();
}

void PointingHand::OnDisable() {
    Stop();
}

void PointingHand::Restart() {
    // Clears the running pair first, so that repeated restarts neither stack loops nor start from
    // a half-pressed pose.
    Stop();
    engine::Transform& hand = transform();
    // With the default offset, a rest position of (100, 50) gives a pressed one of (74, 76).
    const engine::Vector3 pressed = restPosition + engine::Vector3{pressOffset.x, pressOffset.y, 0.0f};
    auto loop = [&](engine::Tween tween) {
        tween.SetTarget(&hand)
            .SetLink(gameObject().Lifetime())
            .SetUpdate(true)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    };
    loop(engine().Tweens().To([&hand] { return hand.LocalPosition(); },
                              [&hand](engine::Vector3 position) { hand.SetLocalPosition(position); }, pressed,
                              tapSeconds));
    loop(engine().Tweens().To([&hand] { return hand.LocalScale(); },
                              [&hand](engine::Vector3 scale) { hand.SetLocalScale(scale); },
                              engine::Vector3{pressScale, pressScale, 1.0f}, tapSeconds));
}

void PointingHand::Stop() {
    // Finds both tweens by the target that Restart gave them.
    engine().Tweens().Kill(&transform(), false);
    transform().SetLocalPosition(restPosition);
    transform().SetLocalScale(engine::Vector3::One());
}

} // namespace game
