/*
 * Runs the daily reward cycle from two stored values, the day index and the date of the last
 * grant. A change of the day redraws the tiles and the marker; opening the popup schedules the
 * offer, and Grant moves both values on, which leads back to the redraw.
 */
#include "game/ui/popups/DailyPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/DiContainer.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenSystem.h"
#include "game/managers/MData.h"
#include "game/managers/MPopup.h"
#include "game/ui/DailyEnergyItem.h"
#include "game/ui/popups/CongratulatePopup.h"

#include <cassert>
#include <string>

namespace game {

namespace {

constexpr int cycleDays = static_cast<int>(DailyPopup::dailyMinutes.size());

std::string Minutes(int minutes) {
    return "+" + std::to_string(minutes) + "m";
}

} // namespace

void DailyPopup::Inject(engine::DiContainer& container) {
    Popup::Inject(container);
    data = &container.Resolve<MData>();
}

void DailyPopup::Start() {
    Popup::Start();
    assert(dailyEnergies.size() == dailyMinutes.size() && marker.Get() &&
           "DailyPopup: set the seven day tiles and the marker before the calendar starts");
    marker.Get()->SetActive(false);
    data->DailyDay.Subscribe([this](int day) { OnDailyDayChanged(day); }).AddTo(subscriptions);
}

bool DailyPopup::RewardDue() const {
    return data->DailyDay.Value() == 0 ||
           data->DailyEnergyLastDay.Value().Date() != engine().Clock().Now().Date();
}

// Valid stored days are 0 to 6, plus 7, which stands for a finished cycle and wraps to 0. Anything
// else, such as 9, is logged and then treated like 7.
void DailyPopup::OnDailyDayChanged(int day) {
    if (day < 0 || day > cycleDays) {
        engine::Log::Error(
            "[DailyPopup]: the stored day {} is outside the cycle of {} days; a new cycle starts", day,
            cycleDays);
        day = cycleDays;
    }
    if (day == cycleDays) {
        // The return leaves the drawing to the notification that the new value 0 brings.
        data->DailyDay.SetValue(0);
        return;
    }
    for (int i = 0; i < static_cast<int>(dailyEnergies.size()); ++i) {
        DailyEnergyItem* tile = dailyEnergies[static_cast<std::size_t>(i)].Get();
        if (!tile)
            continue;
        tile->Init(i, dailyMinutes[static_cast<std::size_t>(i)]);
        // With day 3, tiles 0 to 2 are complete and unlocked and tiles 3 to 6 are locked. The due
        // tile is among the locked ones until Open unlocks it.
        tile->SetLock(i >= day);
        tile->SetComplete(i < day);
    }
    if (engine::GameObject* shown = marker.Get())
        shown->SetActive(RewardDue());
}

void DailyPopup::Open(float duration) {
    Popup::Open(duration);
    if (engine::GameObject* shown = marker.Get())
        shown->SetActive(false);
    if (!RewardDue())
        return;
    if (DailyEnergyItem* tile = dailyEnergies[static_cast<std::size_t>(data->DailyDay.Value())].Get())
        tile->SetLock(false);
    engine()
        .Tweens()
        .DelayedCall(
            rewardDelaySeconds, [this] { ShowReward(); }, true)
        .SetLink(Lifetime());
}

void DailyPopup::ShowReward() {
    // An offer made meanwhile may have been taken already.
    if (!RewardDue())
        return;
    const int day = data->DailyDay.Value();
    // Day 6 gives 60 minutes, so 3600 seconds: the dialog shows "+60m" and "+600m", and the x10
    // action grants 36000 seconds.
    const int seconds = dailyMinutes[static_cast<std::size_t>(day)] * 60;
    auto* congratulation = popupManager->Open<CongratulatePopup>(defaultDuration);
    // Without the dialog nothing is granted and the stored values stay as they are, so the reward
    // remains due.
    if (!congratulation)
        return;
    congratulation->Init([this, day, seconds] { Grant(day, seconds); },
                         [this, day, seconds] { Grant(day, seconds * 10); }, Minutes(seconds / 60),
                         Minutes(seconds / 60 * 10), sprite);
}

void DailyPopup::Grant(int day, int seconds) {
    // The day was captured when the offer was made; a mismatch means the cycle has moved on since.
    if (data->DailyDay.Value() != day || !RewardDue())
        return;
    data->AddTemporaryEnergy(seconds);
    // The date goes first because setting the day runs OnDailyDayChanged, which asks RewardDue for
    // the marker. With the old date still stored, the marker would light up again right after the
    // grant.
    data->DailyEnergyLastDay.SetValue(engine().Clock().Now());
    data->DailyDay.SetValue(day + 1);
}

} // namespace game
