/*
 * Offers a prepared reward through two buttons that share one grant, so taking it one way rules
 * out the other. Each Init packs the actions, the grant and the dialog's lifetime into one shared
 * Handlers object, and the button listeners and a running advertisement hold on to it.
 */
#include "game/ui/popups/CongratulatePopup.h"

#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/managers/ads/MAds.h"
#include "game/ui/popups/RewardGrant.h"

#include <cassert>
#include <memory>

namespace game {

// What one `Init` offers; the buttons' listeners keep it alive until the next `Init` replaces them.
struct CongratulatePopup::Handlers {
    CongratulatePopup& dialog;
    std::weak_ptr<const void> alive; // the dialog's lifetime: the advertisement may end after the scene
    RewardGrant grant;
    std::function<void()> collectAction;
    std::function<void()> x10Action;

    void OnCollectClicked() {
        // Once wraps the action in the shared grant and the trailing call runs it at once; if the
        // x10 reward was taken first, nothing happens.
        grant.Once([this] {
            collectAction();
            dialog.Close(defaultDuration);
        })();
    }
    void OnX10Clicked(const std::shared_ptr<Handlers>& self) {
        if (grant.Spent())
            return;
        // No failure action: after a failed advertisement the plain reward can still be collected.
        dialog.ads->ShowRewarded([self] { self->OnX10Rewarded(); });
    }
    void OnX10Rewarded() {
        // Checked before the dialog or the actions are touched, as the reference to the dialog
        // dangles once its lifetime has ended.
        if (alive.expired())
            return;
        grant.Once([this] {
            x10Action();
            dialog.Close(defaultDuration);
        })();
    }
};

void CongratulatePopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    ads = &container.Resolve<MAds>();
}

void CongratulatePopup::Start() {
    assert(collectButton.Get() && x10Button.Get() && icon.Get() && rewardInfoText.Get() &&
           rewardX10Text.Get() && "CongratulatePopup: set every scene reference before the popup starts");
    Popup::Start();
}

void CongratulatePopup::Init(std::function<void()> collectAction, std::function<void()> x10Action,
                             const std::string& rewardText, const std::string& rewardX10,
                             const engine::Sprite& sprite) {
    assert(collectAction && x10Action && "CongratulatePopup::Init: pass both the collect and the x10 action");
    auto handlers = std::make_shared<Handlers>(
        Handlers{*this, Lifetime(), RewardGrant{}, std::move(collectAction), std::move(x10Action)});
    rewardInfoText.Get()->text = rewardText;
    rewardX10Text.Get()->text = rewardX10;
    engine::Button& collect = *collectButton.Get();
    // Listeners from an earlier Init would otherwise stay bound, and one tap would run the old
    // offer's action as well as the new one.
    collect.onClick.RemoveAllListeners();
    collect.onClick.AddListener([handlers] { handlers->OnCollectClicked(); });
    engine::Button& x10 = *x10Button.Get();
    x10.onClick.RemoveAllListeners();
    x10.onClick.AddListener([handlers] { handlers->OnX10Clicked(handlers); });
    icon.Get()->sprite = sprite;
}

} // namespace game
