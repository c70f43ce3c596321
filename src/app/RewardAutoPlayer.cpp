/*
 * Chooses the test player's taps at the wheel and at the low-energy dialog. Each frame first
 * brings the visit count and the waiting time up to date, then lets LookThenTap run, which takes
 * its target from NextTap. NextTap is const and relies on the state that FollowVisits has just
 * stored.
 */
#include "app/RewardAutoPlayer.h"

#include "app/ProjectContext.h"
#include "engine/core/Engine.h"
#include "engine/di/DiContainer.h"
#include "game/managers/MPopup.h"
#include "game/managers/ads/MAds.h"
#include "game/ui/popups/LowEnergy.h"
#include "game/ui/popups/SpinPopup.h"
#include "native/AdOverlay.h"

namespace app {

namespace {
// Past this wait at the dialog the advertisement it asked for has not come: it takes the wheel.
constexpr float adWaitSeconds = 2.0f * LookThenTap::lookSeconds;
} // namespace

void RewardAutoPlayer::Inject(engine::DiContainer& container) {
    popupManager = &container.Resolve<game::MPopup>();
    ads = &container.Resolve<game::MAds>();
}

void RewardAutoPlayer::Update() {
    FollowVisits();
    LookThenTap::Update();
}

// Only the change from hidden to shown counts as a visit, so the count goes from -1 to 0 at the
// first opening and stays there until the dialog has closed and opened again.
void RewardAutoPlayer::FollowVisits() {
    const game::LowEnergy* lowEnergy = popupManager->Get<game::LowEnergy>();
    const bool shown = lowEnergy && lowEnergy->IsOpen();
    if (shown && !lowEnergyShown) {
        ++visit;
        waited = 0.0f;
    }
    lowEnergyShown = shown;
    // The wait stands still while an advertisement plays, so a long one does not use it up.
    if (shown && !AdPlays())
        waited += engine().time().deltaTime;
}

bool RewardAutoPlayer::AdPlays() const {
    const native::AdOverlay* overlay = native::AdOverlay::Find(engine());
    return overlay && overlay->State().Visible();
}

const engine::Transform* RewardAutoPlayer::NextTap() const {
    if (const auto* wheel = popupManager->Get<game::SpinPopup>(); wheel && wheel->IsOpen())
        return Pressable(wheel->spinButton.Get());
    if (lowEnergyShown && !AdPlays())
        return NextTapAtLowEnergy();
    return nullptr;
}

const engine::Transform* RewardAutoPlayer::NextTapAtLowEnergy() const {
    // Dereferenced without a test: NextTap comes here only while lowEnergyShown is set, which
    // implies that the dialog exists.
    const game::LowEnergy& dialog = *popupManager->Get<game::LowEnergy>();
    // Visits 0, 2 and 4 try the advertisement, visits 1 and 3 go straight to the wheel.
    const bool evenVisit = visit % 2 == 0;
    if (evenVisit && waited < adWaitSeconds && ads->IsRewardedReady())
        return Pressable(dialog.adsButton.Get());
    return Pressable(dialog.spinButton.Get());
}

void AddRewardAutoPlayer(engine::Engine& engine) {
    engine::GameObject& object = engine.world().CreateObject("RewardAutoPlayer");
    object.SetActive(false);
    object.AddComponent<RewardAutoPlayer>();
    engine.Service<ProjectContext>().Inject(object);
    object.SetActive(true);
}

} // namespace app
