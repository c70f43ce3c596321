#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "game/ui/popups/Popup.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
} // namespace engine

namespace game {

class MAds;

// Shows a reward its caller has prepared: collect takes it as shown, x10 takes ten times it after a
// rewarded advertisement. Each `Init` sets up the buttons for its own two actions only; of them, one runs
// once.
class CongratulatePopup : public Popup {
public:
    // Set up by the scene before the popup starts:
    engine::ObjectRef<engine::Button> collectButton;
    engine::ObjectRef<engine::Button> x10Button;
    engine::ObjectRef<engine::Image> icon;
    engine::ObjectRef<engine::TextLabel> rewardInfoText;
    engine::ObjectRef<engine::TextLabel> rewardX10Text;
    engine::ObjectRef<engine::GameObject> infinity; // decoration

    void Inject(engine::DiContainer& container) override;

    // Called on the opened dialog. Collect runs `collectAction`, then closes; x10 shows an advertisement
    // and, once it is granted, runs `x10Action`, then closes. Both actions must be present.
    void Init(std::function<void()> collectAction, std::function<void()> x10Action,
              const std::string& rewardText, const std::string& rewardX10Text, const engine::Sprite& icon);

protected:
    void Start() override;

private:
    struct Handlers;

    MAds* ads = nullptr;
};

} // namespace game
