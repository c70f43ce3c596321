#pragma once

#include "engine/core/ObjectRef.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class Button;
}

namespace game {

class MAds;
class MData;

// The out-of-energy dialog the board opens when a throw finds no energy and no endless-energy window: ten
// minutes of endless energy for a rewarded advertisement, or a turn of the spin wheel.
class LowEnergy : public Popup {
public:
    static constexpr int adsRewardSeconds = 600; // of endless energy

    // Set up by the scene before the popup starts:
    engine::ObjectRef<engine::Button> adsButton;
    engine::ObjectRef<engine::Button> spinButton;

    void Inject(engine::DiContainer& container) override;

    // The advertisement's reward: 600 s added to the endless-energy window, then the close.
    void AdsReward();

protected:
    void Start() override;

private:
    // Asks for the advertisement; each request grants its reward or closes on its failure, once.
    void OnAdsClicked();
    // Opens the spin wheel, then closes.
    void OnSpinClicked();

    MAds* ads = nullptr;
    MData* data = nullptr;
};

} // namespace game
