/*
 * Shows one step of a reward track from two saved values, the number of advertisements watched and
 * a list of collected flags. Init claims a place in that list and subscribes to the number;
 * Refresh derives the whole look from both, and Collect pays, then refreshes.
 */
#include "game/ui/WatchJackpotLine.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/managers/MData.h"

#include <cassert>
#include <string>

namespace game {

void WatchJackpotLine::Inject(engine::DiContainer& container) {
    data = &container.Resolve<MData>();
}

void WatchJackpotLine::Init(int stepIndex) {
    assert(data && "WatchJackpotLine: inject the step (InjectGameObject) before Init");
    assert(slider.Get() && numText.Get() && collectButton.Get() && collectedEffect.Get() && numToggle.Get() &&
           "WatchJackpotLine: set every part of the step before Init");
    index = stepIndex;
    numText.Get()->text = std::to_string(index + 1);
    // Adds at most one entry, so steps have to be set up in order from 0: on an empty list, step 0
    // makes it one long and step 1 two. It comes before the subscription because Refresh may write
    // to this entry.
    if (data->CollectWatchRewards.Count() <= index)
        data->CollectWatchRewards.Add(false);
    data->NumberShowRewarded.Subscribe([this](int) { Refresh(); }).AddTo(subscriptions);
}

bool WatchJackpotLine::IsReached() const {
    // Step 0 is reached at a count of 1, step 4 at 5.
    return index < data->NumberShowRewarded.Value();
}

bool WatchJackpotLine::IsCollected() const {
    const auto& collected = data->CollectWatchRewards;
    return index < collected.Count() && collected[index];
}

void WatchJackpotLine::Refresh() {
    const bool reached = IsReached();
    slider.Get()->SetValue(reached ? 1.0f : 0.0f);
    numToggle.Get()->SetIsOn(reached);
    // Done before the button and the effect are set, so that the same pass already shows the step
    // as collected.
    if (!HasReward() && reached)
        data->CollectWatchRewards.Set(index, true);
    engine::Button& button = *collectButton.Get();
    button.gameObject().SetActive(!IsCollected() && HasReward());
    collectedEffect.Get()->SetActive(IsCollected());
    button.SetInteractable(reached && !IsCollected());
    // Refresh runs many times; without the removal each run would add another listener.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([this] { Collect(); });
}

void WatchJackpotLine::Collect() {
    if (!IsReached() || IsCollected())
        return;
    data->CollectWatchRewards.Set(index, true);
    data->Energy.SetValue(data->Energy.Value() + rewardEnergy);
    // Minutes become seconds: 5 adds 300.
    if (rewardMinEnergy != 0)
        data->AddTemporaryEnergy(rewardMinEnergy * 60);
    Refresh();
}

} // namespace game
