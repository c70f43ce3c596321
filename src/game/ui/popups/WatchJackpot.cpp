/*
 * Shows a marker while a reached reward is uncollected, working it out afresh whenever the count
 * of watched advertisements changes or a collected flag is replaced. Opening or closing the dialog
 * only hides the marker, which then stays hidden until the next such change.
 */
#include "game/ui/popups/WatchJackpot.h"

#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "game/managers/MData.h"
#include "game/ui/WatchJackpotLine.h"

#include <cassert>

namespace game {

void WatchJackpot::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
}

void WatchJackpot::Start() {
    Popup::Start();
    assert(!lines.empty() && marker.Get() && mapIcon.Get() &&
           "WatchJackpot: set the steps, the marker and the map icon before the dialog starts");
    // Numbers the steps before the subscriptions below, because UpdateMarker compares each line's
    // index with the watch count.
    for (int i = 0; i < static_cast<int>(lines.size()); ++i)
        lines[static_cast<std::size_t>(i)].Get()->Init(i);
    marker.Get()->SetActive(false);
    data->NumberShowRewarded.Subscribe([this](int) { UpdateMarker(); }).AddTo(subscriptions);
    data->CollectWatchRewards.ObserveReplace()
        .Subscribe([this](const auto&) { UpdateMarker(); })
        .AddTo(subscriptions);
}

void WatchJackpot::UpdateMarker() {
    engine::GameObject* shown = marker.Get();
    if (!shown)
        return;
    const auto& collected = data->CollectWatchRewards;
    bool waiting = false;
    for (const auto& ref : lines) {
        const WatchJackpotLine* line = ref.Get();
        if (!line)
            continue;
        // A count of 3 means indices 0 to 2 are reached. An index beyond the collected list does
        // not count as waiting.
        const int i = line->Index();
        if (line->HasReward() && i < collected.Count() && !collected[i] &&
            i < data->NumberShowRewarded.Value())
            waiting = true;
    }
    shown->SetActive(waiting);
    // Tests the last entry of the list, not of `lines`; nothing here shows the icon again.
    if (collected.Count() > 0 && collected[collected.Count() - 1])
        if (engine::GameObject* icon = mapIcon.Get())
            icon->SetActive(false);
}

void WatchJackpot::Open(float duration) {
    Popup::Open(duration);
    if (engine::GameObject* shown = marker.Get())
        shown->SetActive(false);
}

void WatchJackpot::Close(float duration) {
    Popup::Close(duration);
    if (engine::GameObject* shown = marker.Get())
        shown->SetActive(false);
}

} // namespace game
