#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/math/Color.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/render/Sprite.h"

#include <array>

namespace engine {
class Button;
class GameObject;
class Image;
class TextLabel;
} // namespace engine

namespace game {

class MData;

// One milestone of the special-prey track: locked until the track's level passes its index, then claimable
// once for its money, energy and seconds of endless energy.
class SpecialPreyItem : public engine::Component {
public:
    // Set up by the scene:
    engine::ObjectRef<engine::GameObject> lockImage;     // shown until reached
    engine::ObjectRef<engine::GameObject> completeImage; // shown once claimed
    engine::ObjectRef<engine::Image> backImage;
    std::array<engine::Sprite, 2> backSprites;            // [0] while unclaimed, [1] once claimed
    std::array<engine::Color, 2> textColors;              // [0] open, [1] closed; used only by SetOpen
    engine::ObjectRef<engine::TextLabel> text;            // used only by SetOpen
    engine::ObjectRef<engine::Button> button;             // claims the milestone
    engine::ObjectRef<engine::GameObject> lightAnimation; // glows while reached and unclaimed
    int energyReward = 0;
    int moneyReward = 0;
    int energyTimeReward = 0; // seconds of endless energy

    void Inject(engine::DiContainer& container) override;
    // Takes the milestone's place (from 0) and follows the track's level from now on.
    void Init(int milestoneIndex);
    // Redraws the milestone for `level`.
    void UpdateState(int level);
    // Shows the milestone as open or closed; for a control's event, nothing in the game calls it.
    void SetOpen(bool open);

private:
    void OnCollectClicked();
    bool IsClaimed() const;

    MData* data = nullptr;
    int index = 0;
    engine::DisposableBag subscriptions;
};

} // namespace game
