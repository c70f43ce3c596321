#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/reactive/DisposableBag.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class TextLabel;
class Toggle;
} // namespace engine

namespace game {

class MData;

// One step of the ad-watch jackpot track: reached by the (index + 1)-th rewarded advertisement, collected
// once with its button (a step without a reward is collected by itself the moment it is reached).
class WatchJackpotLine : public engine::Component {
public:
    // Set up by the scene:
    engine::ObjectRef<engine::Slider> slider; // full when reached, empty otherwise
    engine::ObjectRef<engine::TextLabel> numText;
    int rewardEnergy = 0;
    int rewardMinEnergy = 0; // minutes of endless energy
    engine::ObjectRef<engine::Button> collectButton;
    engine::ObjectRef<engine::GameObject> collectedEffect;
    engine::ObjectRef<engine::Toggle> numToggle; // on when reached

    int RewardEnergy() const { return rewardEnergy; }
    int RewardMinEnergy() const { return rewardMinEnergy; }
    bool HasReward() const { return rewardEnergy != 0 || rewardMinEnergy != 0; }
    int Index() const { return index; }

    void Inject(engine::DiContainer& container) override;
    // Takes the step's place in the track (from 0), makes sure the saved list has an entry for it, and
    // follows the count of watched advertisements from now on.
    void Init(int stepIndex);
    // Grants the step's energy and endless-energy minutes and marks it collected. Nothing for a step that is
    // not reached or already collected, so that a second tap never grants twice.
    void Collect();

private:
    void Refresh();
    bool IsReached() const;
    bool IsCollected() const;

    MData* data = nullptr;
    int index = 0;
    engine::DisposableBag subscriptions;
};

} // namespace game
