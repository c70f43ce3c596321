/*
 * Plays the safe-pick dialog with timed taps at the centre of a chosen control. Update keeps the
 * clocks and the count of finished games, NextTap picks the control from the dialog's progress,
 * and ClosedSafe picks among the safes still shut. A frame without a target leaves the look time
 * running, so the choice is tried again in the next frame.
 */
#include "app/SafePickAutoPlayer.h"

#include "app/ProjectContext.h"
#include "engine/core/Engine.h"
#include "engine/core/RectTransform.h"
#include "engine/di/DiContainer.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/managers/MPopup.h"
#include "game/managers/ads/MAds.h"
#include "game/ui/SafeItem.h"
#include "game/ui/popups/PerfectMatchPopup.h"

#include <vector>

namespace app {

namespace {

bool CanPress(const engine::Button* button) {
    return button && button->gameObject().ActiveInHierarchy() && button->IsInteractable() &&
           button->Enabled();
}

} // namespace

void SafePickAutoPlayer::Inject(engine::DiContainer& container) {
    popupManager = &container.Resolve<game::MPopup>();
    ads = &container.Resolve<game::MAds>();
}

void SafePickAutoPlayer::Update() {
    const game::PerfectMatchPopup* dialog = popupManager->Get<game::PerfectMatchPopup>();
    const bool open = dialog && dialog->IsOpen();
    if (!open) {
        // A game counts as finished when the dialog is first seen closed after being open; later
        // closed frames add nothing.
        if (dialogWasOpen)
            ++games;
        dialogWasOpen = false;
        // The next dialog starts afresh: no advertisement asked for, and a full look before the
        // first tap.
        waitedForAd = -1.0f;
        looked = 0.0f;
        return;
    }
    dialogWasOpen = true;
    const float delta = engine().time().deltaTime;
    looked += delta;
    // Runs only once the advertisement was asked for, since -1 marks that it was not.
    if (waitedForAd >= 0.0f)
        waitedForAd += delta;
    if (looked < lookSeconds)
        return;
    if (const engine::Transform* target = NextTap(*dialog)) {
        looked = 0.0f;
        // The midpoint of two opposite corners is the centre: (100, 40) and (300, 120) give (200,
        // 80). The cast throws if a target is not a RectTransform.
        const auto corners = dynamic_cast<const engine::RectTransform&>(*target).GetWorldCorners();
        engine().Service<engine::Input>().TapWorld(((corners[0] + corners[2]) * 0.5f).XY());
    }
}

const engine::Transform* SafePickAutoPlayer::NextTap(const game::PerfectMatchPopup& dialog) {
    if (dialog.OpenedCount() < game::PerfectMatchPopup::picks)
        return ClosedSafe(dialog);
    const engine::Button* collect = dialog.collectButton.Get();
    const engine::Button* all = dialog.allButton.Get();
    if (!CanPress(collect))
        return nullptr;
    // After the request nothing is tapped for adWaitSeconds, even though the collect button can be
    // pressed; from then on that button is the target.
    if (waitedForAd >= 0.0f)
        return waitedForAd < adWaitSeconds ? nullptr : &collect->transform();
    // The first game has games at 0 and collects; the second has 1 and asks for the advertisement
    // if it is ready. If it is not, the game collects as well.
    if (games % 2 == 1 && CanPress(all) && ads->IsRewardedReady()) {
        waitedForAd = 0.0f;
        return &all->transform();
    }
    return &collect->transform();
}

const engine::Transform* SafePickAutoPlayer::ClosedSafe(const game::PerfectMatchPopup& dialog) {
    std::vector<const game::SafeItem*> closed;
    for (const game::SafeItem* safe : dialog.SafeItems())
        if (!safe->IsOpen.Value() && CanPress(safe->button.Get()))
            closed.push_back(safe);
    if (closed.empty())
        return nullptr;
    const auto pick = engine().random().Range(0, static_cast<int>(closed.size()));
    return &closed[static_cast<std::size_t>(pick)]->transform();
}

void AddSafePickAutoPlayer(engine::Engine& engine) {
    engine::GameObject& object = engine.world().CreateObject("SafePickAutoPlayer");
    // Inactive until injected, because Update uses popupManager without a test.
    object.SetActive(false);
    object.AddComponent<SafePickAutoPlayer>();
    engine.Service<ProjectContext>().Inject(object);
    object.SetActive(true);
}

} // namespace app
