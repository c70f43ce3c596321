/*
 * Keeps the energy timer in step with the data model: subscriptions to the energy count and the
 * endless flag decide what is visible, while a repeating tween rewrites the text whether or not
 * the panel is shown. Both subscriptions and the tween are tied to the object's lifetime.
 */
#include "game/ui/EnergyView.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reactive/ObjectLifetime.h"
#include "engine/ui/TextLabel.h"
#include "game/managers/MData.h"

#include <fmt/format.h>

namespace game {

void EnergyView::Start() {
    ResourceView::Start();
    engine::GameObject& self = gameObject();
    engine::AddTo(data->EndlessEnergy.Subscribe([this](bool endless) { OnEndlessEnergyChanged(endless); }),
                  self);
    engine::AddTo(data->Energy.Subscribe([this](int energy) { RefreshTimerVisibility(energy); }), self);
    engine()
        .Tweens()
        .Every(
            timerSeconds, [this] { UpdateTimer(); }, true)
        .SetLink(self.Lifetime());
}

// The panel's visibility depends on two values, so this handler and the endless one each combine
// the new value they receive with the current value of the other.
void EnergyView::RefreshTimerVisibility(int energy) {
    ShowTimer(data->EndlessEnergy.Value() || energy < MData::refillLimit);
}

void EnergyView::OnEndlessEnergyChanged(bool endless) {
    if (engine::GameObject* infinity = infinityImage.Get())
        infinity->SetActive(endless);
    ShowTimer(endless || data->Energy.Value() < MData::refillLimit);
    if (engine::TextLabel* count = countText.Get())
        count->gameObject().SetActive(!endless);
}

std::string EnergyView::FormatTimer() const {
    const engine::DateTime now = engine().Clock().Now();
    if (data->EndlessEnergy.Value()) {
        // The difference runs from the first time to the second, hence now comes first here and
        // last below. 7384 seconds left read "02:03:04".
        const auto left = engine::TimeSpan::FromSeconds(
            MData::GetDifferenceInSeconds(now, data->TheTimeWhenTheEnergyRunsOut.Value()));
        return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
    }
    const double sincePoint = MData::GetDifferenceInSeconds(data->NumberOfMinutes.Value(), now);
    // The cast drops the fraction: 15.7 seconds since the last point become 15, which reads
    // "00:45s +1".
    return fmt::format("00:{:02}s +1", 60 - static_cast<int>(sincePoint));
}

void EnergyView::UpdateTimer() {
    if (engine::TextLabel* label = timeView.Get())
        label->text = FormatTimer();
}

void EnergyView::ShowTimer(bool shown) {
    if (engine::GameObject* panel = timeBody.Get())
        panel->SetActive(shown);
}

} // namespace game
