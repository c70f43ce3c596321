/*
 * Advances a saved level as bills are merged and shows a marker while the reward for that level
 * waits. Merges reach OnMoneyMerged, which writes the level; the level's own subscription then
 * updates the marker. Start prepares the saved data before the milestones and subscriptions use
 * it.
 */
#include "game/ui/popups/SpecialPreyPopup.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/managers/MData.h"
#include "game/ui/SpecialPreyItem.h"

#include <cassert>

namespace game {

void SpecialPreyPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
}

void SpecialPreyPopup::Start() {
    Popup::Start();
    assert(items.size() == milestoneCount && marker.Get() &&
           "SpecialPreyPopup: set the five milestones and the marker before the dialog starts");
    // Fills a short or empty save up to one claim flag per milestone, keeping flags already
    // stored.
    while (data->SpecialPreyRewards.Count() < milestoneCount)
        data->SpecialPreyRewards.Add(false);
    if (data->SpecialPreyLevel.Value() == 0)
        data->SpecialPreyLevel.SetValue(1);
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        items[static_cast<std::size_t>(i)].Get()->Init(i);
    marker.Get()->SetActive(false);
    data->SpecialPreyLevel.Subscribe([this](int level) { OnSpecialPreyLevelChanged(level); })
        .AddTo(subscriptions);
    data->MergeMoneyCommand.Subscribe([this](NominalType nominal) { OnMoneyMerged(nominal); })
        .AddTo(subscriptions);
}

void SpecialPreyPopup::OnSpecialPreyLevelChanged(int level) {
    engine::GameObject* shown = marker.Get();
    const auto& claims = data->SpecialPreyRewards;
    if (!shown || level <= 0)
        return;
    // Levels count from 1 and claims from 0: level 3 looks at claims[2].
    shown->SetActive(level <= claims.Count() && !claims[level - 1]);
}

void SpecialPreyPopup::OnMoneyMerged(NominalType nominal) {
    const int level = data->SpecialPreyLevel.Value();
    // Each bill counts only at its own level, so the order is fixed: a 10-note made at level 1
    // changes nothing. The first step goes from 1 straight to 3.
    if (nominal == NominalType::Bill5 && level == 1)
        data->SpecialPreyLevel.SetValue(3);
    else if (nominal == NominalType::Bill10 && level == 3)
        data->SpecialPreyLevel.SetValue(4);
    else if (nominal == NominalType::Bill50 && level == 4)
        data->SpecialPreyLevel.SetValue(5);
}

void SpecialPreyPopup::Close(float duration) {
    Popup::Close(duration);
    // The base Start can call this override before the marker has been asserted, hence the check.
    if (engine::GameObject* shown = marker.Get())
        shown->SetActive(false);
}

} // namespace game
