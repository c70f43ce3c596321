/*
 * Wires an offer to a rewarded advertisement. Start adds the lasting close listener, while each
 * Init fills in the texts and replaces the get button's listener with one built around a fresh
 * RewardGrant. The advertisement's outcome comes back through one of two callbacks, and both end
 * by closing the dialog.
 */
#include "game/ui/popups/BoostAdsRewardPopup.h"

#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/managers/ads/MAds.h"
#include "game/ui/popups/RewardGrant.h"

#include <cassert>
#include <fmt/format.h>

namespace game {

void BoostAdsRewardPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    ads = &container.Resolve<MAds>();
}

void BoostAdsRewardPopup::Start() {
    assert(iconImage.Get() && closeButton.Get() && getButton.Get() && nameText.Get() &&
           descriptionText.Get() && countText.Get() &&
           "BoostAdsRewardPopup: set every scene reference before the popup starts");
    Popup::Start();
    closeButton.Get()->onClick.AddListener([this] { Close(defaultDuration); });
}

void BoostAdsRewardPopup::Init(BoostType, int count, const engine::Sprite& icon, const std::string& name,
                               const std::string& description, std::function<void()> success) {
    countText.Get()->text = fmt::format("+{}", count);
    iconImage.Get()->sprite = icon;
    nameText.Get()->text = name;
    descriptionText.Get()->text = description;
    engine::Button& get = *getButton.Get();
    // Drops the previous offer's listener; otherwise one click would also run the earlier caller's
    // action.
    get.onClick.RemoveAllListeners();

    // The advertisement may end after the scene is gone; its reward and its failure exclude each other.
    const RewardGrant grant;
    std::function<void()> granted = [this, alive = Lifetime(), success = std::move(success)] {
        // Checked before anything else, since the caller's action and Close must not run once this
        // popup is gone.
        if (alive.expired())
            return;
        // An empty action is allowed; the dialog then just closes.
        if (success)
            success();
        Close(defaultDuration);
    };
    std::function<void()> failed = [this, alive = Lifetime()] {
        if (!alive.expired())
            Close(defaultDuration);
    };
    // The callbacks are wrapped once per Init and not per click, so several clicks before an
    // outcome still share one grant.
    get.onClick.AddListener(
        [this, grant, granted = grant.Once(std::move(granted)), failed = grant.Once(std::move(failed))] {
            // Once the grant is spent, a further click, say while the dialog closes, asks for no
            // advertisement.
            if (!grant.Spent())
                ads->ShowRewarded(granted, failed);
        });
}

} // namespace game
