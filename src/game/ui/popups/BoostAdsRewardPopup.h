#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "game/constants/BoostType.h"
#include "game/ui/popups/Popup.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class TextLabel;
} // namespace engine

namespace game {

class MAds;

// Offers boosts of one kind for a rewarded advertisement. The get button shows the advertisement; once it
// is granted the caller's action runs and the dialog closes, once per `Init`. A failed advertisement closes
// the dialog; the close button declines.
class BoostAdsRewardPopup : public Popup {
public:
    // Set up by the scene before the popup starts:
    engine::ObjectRef<engine::Image> iconImage;
    engine::ObjectRef<engine::Button> closeButton;
    engine::ObjectRef<engine::Button> getButton;
    engine::ObjectRef<engine::TextLabel> nameText;
    engine::ObjectRef<engine::TextLabel> descriptionText;
    engine::ObjectRef<engine::TextLabel> countText;

    void Inject(engine::DiContainer& container) override;

    // Called right after the caller has opened the dialog. Shows `icon`, `name`, `description` and "+count";
    // `boostType` changes nothing. `success` grants the boosts when the advertisement is granted.
    void Init(BoostType boostType, int count, const engine::Sprite& icon, const std::string& name,
              const std::string& description, std::function<void()> success);

protected:
    void Start() override;

private:
    MAds* ads = nullptr;
};

} // namespace game
