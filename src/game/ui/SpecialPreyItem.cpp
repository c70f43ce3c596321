/*
 * Derives a milestone's look from two saved values, the track's level and the list of claimed
 * rewards. Init subscribes to the level, and a click pays the reward, records the claim and
 * redraws. Injection must come before Init, and Init before any click can count.
 */
#include "game/ui/SpecialPreyItem.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/managers/MData.h"

#include <cassert>

namespace game {

void SpecialPreyItem::Inject(engine::DiContainer& container) {
    data = &container.Resolve<MData>();
}

void SpecialPreyItem::Init(int milestoneIndex) {
    assert(data && "SpecialPreyItem: inject the milestone (InjectGameObject) before Init");
    assert(lockImage.Get() && completeImage.Get() && backImage.Get() && button.Get() &&
           lightAnimation.Get() && "SpecialPreyItem: set every part of the milestone before Init");
    // Set before subscribing, because the redraw compares the level with it.
    index = milestoneIndex;
    data->SpecialPreyLevel.Subscribe([this](int level) { UpdateState(level); }).AddTo(subscriptions);
    button.Get()->onClick.AddListener([this] { OnCollectClicked(); });
}

bool SpecialPreyItem::IsClaimed() const {
    const auto& claims = data->SpecialPreyRewards;
    // A list too short to hold this index means unclaimed.
    return index < claims.Count() && claims[index];
}

void SpecialPreyItem::UpdateState(int level) {
    // Indexes start at 0, so the milestone with index 2 is reached at level 3.
    const bool reached = index < level;
    const bool claimed = IsClaimed();
    lockImage.Get()->SetActive(!reached);
    backImage.Get()->sprite = backSprites[claimed ? 1 : 0];
    lightAnimation.Get()->SetActive(reached && !claimed);
    completeImage.Get()->SetActive(claimed);
    button.Get()->SetInteractable(reached && !claimed);
}

// Leaves the saved claim alone; the next UpdateState overwrites the lock, the complete mark and
// the background, but not the label's colour.
void SpecialPreyItem::SetOpen(bool open) {
    lockImage.Get()->SetActive(!open);
    completeImage.Get()->SetActive(open);
    if (engine::TextLabel* label = text.Get())
        label->color = textColors[open ? 0 : 1];
    backImage.Get()->sprite = backSprites[open ? 0 : 1];
}

void SpecialPreyItem::OnCollectClicked() {
    // Checks the saved data again, so a payout does not depend on the button's state being up to
    // date.
    if (IsClaimed() || index >= data->SpecialPreyLevel.Value())
        return;
    data->Money.SetValue(data->Money.Value() + static_cast<float>(moneyReward));
    data->Energy.SetValue(data->Energy.Value() + energyReward);
    data->AddTemporaryEnergy(energyTimeReward);
    data->SpecialPreyRewards.Set(index, true);
    // Only the level is subscribed to, so a new claim needs this explicit redraw.
    UpdateState(data->SpecialPreyLevel.Value());
}

} // namespace game
