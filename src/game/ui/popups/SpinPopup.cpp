/*
 * Picks a random sector, turns the wheel to it and pays the matching energy amount when the turn
 * ends. The result is settled at the click and kept in `spinResult`; the animation merely shows
 * it. The button stays off from the click until OnSpinComplete, so one spin at a time uses that
 * field.
 */
#include "game/ui/popups/SpinPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "game/managers/MData.h"
#include "game/managers/MSound.h"
#include "game/managers/particle/MParticle.h"

#include <cassert>
#include <cmath>

namespace game {

void SpinPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
    particles = &container.Resolve<MParticle>();
}

void SpinPopup::Start() {
    assert(spinButton.Get() && spinBody.Get() &&
           "SpinPopup: set the spin button and the wheel before it starts");
    assert(rewards.size() == rewardCount && "SpinPopup: set four energy amounts in `rewards`");
    Popup::Start();
    spinButton.Get()->onClick.AddListener([this] { OnSpinClicked(); });
}

float SpinPopup::WheelAngle() const {
    const float degrees = std::fmod(spinBody.Get()->LocalRotation().ZDegrees(), 360.0f);
    // std::fmod keeps the sign of its first argument: a wheel at -450 degrees gives -90, which
    // becomes 270.
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

void SpinPopup::OnSpinClicked() {
    const int sector = engine().random().Range(0, sectorCount);
    spinResult = sector + sectorCount;
    spinButton.Get()->SetInteractable(false);
    audioService->PlaySound(SoundType::Spin);
    engine::Transform& wheel = *spinBody.Get();
    // From the wheel's angle now straight to the target, the long way round: it ends at 45 * sector.
    // Closing the dialog does not stop it: the reward still comes when it ends.
    engine()
        .Tweens()
        .To([this] { return WheelAngle(); },
            [&wheel](float degrees) { wheel.SetLocalRotation(engine::Quaternion::AboutZ(degrees)); },
            SpinTarget(sector), SpinSeconds(sector))
        .SetLink(wheel.gameObject().Lifetime())
        .OnComplete([this] { OnSpinComplete(); });
}

void SpinPopup::OnSpinComplete() {
    spinButton.Get()->SetInteractable(true);
    // Works like a remainder to bring the result into the range of `rewards`: with four amounts,
    // 13 goes to 9, 5, then 1.
    while (spinResult > rewardCount - 1)
        spinResult -= rewardCount;
    data->Energy.SetValue(data->Energy.Value() + rewards[static_cast<std::size_t>(spinResult)]);
    const engine::Vector3 from = spinBody.Get()->Position();
    particles->StartParticle(ResourceType::Energy, energyParticles, {from.x, from.y});
    // If the player closed the dialog during the spin, this close is still announced, as the base
    // does not test for a closed popup.
    Close(defaultDuration);
}

} // namespace game
