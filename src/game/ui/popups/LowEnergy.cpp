/*
 * Offers two ways out of an energy shortage: endless energy for an advertisement, or the spin
 * popup. The advertisement's result comes back through callbacks, while the spin button switches
 * popups directly.
 */
#include "game/ui/popups/LowEnergy.h"

#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "game/managers/MData.h"
#include "game/managers/MPopup.h"
#include "game/managers/ads/MAds.h"
#include "game/ui/popups/RewardGrant.h"
#include "game/ui/popups/SpinPopup.h"

#include <cassert>

namespace game {

void LowEnergy::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    ads = &container.Resolve<MAds>();
    data = &container.Resolve<MData>();
}

void LowEnergy::Start() {
    assert(adsButton.Get() && spinButton.Get() && "LowEnergy: set both buttons before the popup starts");
    Popup::Start();
    adsButton.Get()->onClick.AddListener([this] { OnAdsClicked(); });
    spinButton.Get()->onClick.AddListener([this] { OnSpinClicked(); });
}

void LowEnergy::AdsReward() {
    data->AddTemporaryEnergy(adsRewardSeconds);
    Close(defaultDuration);
}

void LowEnergy::OnAdsClicked() {
    // The advertisement may end after the scene is gone.
    const RewardGrant request;
    // Both callbacks are wrapped by the same grant, so one request has one outcome: a reward or a
    // plain close. Each checks the popup's lifetime before using this.
    ads->ShowRewarded(request.Once([this, alive = Lifetime()] {
        if (!alive.expired())
            AdsReward();
    }),
                      request.Once([this, alive = Lifetime()] {
                          if (!alive.expired())
                              Close(defaultDuration);
                      }));
}

void LowEnergy::OnSpinClicked() {
    popupManager->Open<SpinPopup>(defaultDuration);
    Close(defaultDuration);
}

} // namespace game
