#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/render/Sprite.h"
#include "game/ui/popups/Popup.h"

#include <array>
#include <vector>

namespace engine {
class GameObject;
} // namespace engine

namespace game {

class DailyEnergyItem;
class MData;

// The daily energy calendar: one reward of endless-energy minutes per calendar day, in a cycle of seven
// days. Opening it while a reward is due unlocks the day's tile and, a real second later, offers the
// minutes in the congratulation dialog (ten times them for an advertisement). Opened only from the scene.
class DailyPopup : public Popup {
public:
    using Popup::Close;
    using Popup::Open;

    // The minutes of days 1 to 7.
    static constexpr std::array<int, 7> dailyMinutes = {10, 10, 10, 20, 20, 20, 60};
    // seconds, unscaled, from the opening to the offer; not cancelled by a close
    static constexpr float rewardDelaySeconds = 1.0f;

    // Set up by the scene:
    std::vector<engine::ObjectRef<DailyEnergyItem>> dailyEnergies; // day 1 first; seven of them
    engine::Sprite sprite;                        // the reward's icon in the congratulation dialog
    engine::ObjectRef<engine::GameObject> marker; // shown while a reward is due

    void Inject(engine::DiContainer& container) override;
    // The base open; then, when a reward is due, the day's tile unlocked and the offer after a real second.
    void Open(float duration) override;
    // A reward is due at the start of a cycle and on any local date other than the last reward's.
    bool RewardDue() const;

protected:
    void Start() override;

private:
    void OnDailyDayChanged(int day);
    void ShowReward();
    // What the offer for `day` grants when it is taken: `seconds` of endless energy, the date and the next
    // day. Nothing when that day was granted meanwhile, so an offer is taken at most once.
    void Grant(int day, int seconds);

    MData* data = nullptr;
    engine::DisposableBag subscriptions;
};

} // namespace game
